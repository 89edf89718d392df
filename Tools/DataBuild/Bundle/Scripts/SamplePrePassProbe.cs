// The turning cube over a floor that wears the cube's lit material, lit by
// the scene's directional light (turned to shine from the right), drawn by
// a camera that asks for the pre-pass lighting path; and a sphere
// beside it that only the forward path can draw.
using NuvraEngine;

namespace NuvraSample
{
    public class SamplePrePassProbe : MonoBehaviour
    {
        // Adds a red point light in front of the cube, over the floor.
        public bool pointLight = false;
        // Asks the camera for HDR.
        public bool hdr = false;
        // Gives the directional light shadows at 0.8 strength, at the quality
        // level named (2 "Simple": hard shadows; higher levels: soft ones).
        public bool shadows = false;
        public int shadowQuality = 2;
        // Puts the cube on layer 8 and has the directional light leave that
        // layer out.
        public bool leaveCubeOut = false;
        // Draws the floor with the lit shader's forward passes only, so the
        // forward path draws it over the pre-pass.
        public bool forwardFloor = false;
        // Gives the floor dual lightmaps (near: indirect light only, far:
        // all baked light) and turns the directional light off, so the floor
        // shows its baked light alone.
        public bool lightmappedFloor = false;
        // The lightmaps' mode for the lightmapped floor (0 single, 1 dual).
        public int lightmapsMode = 1;
        // The quality level's shadow distance, when above 0: with dual
        // lightmaps it is also where a baked light gives way to the far
        // lightmap on the lightmapped floor.
        public float shadowDistance = 0f;

        void Start()
        {
            GameObject lamp = GameObject.Find("Directional Light");
            Light light = lamp != null ? lamp.GetComponent<Light>() : null;
            if (light != null)
            {
                lamp.transform.rotation = Quaternion.LookRotation(new Vector3(-0.75f, -0.6f, 0.25f));
                light.shadows = LightShadows.None;
                if (shadows)
                {
                    QualitySettings.SetQualityLevel(shadowQuality);
                    light.shadows = shadowQuality > 2 ? LightShadows.Soft : LightShadows.Hard;
                    light.shadowStrength = 0.8f;
                }
            }
            if (shadowDistance > 0f)
                QualitySettings.shadowDistance = shadowDistance;
            GameObject cube = GameObject.Find("Cube");
            if (leaveCubeOut && cube != null && light != null)
            {
                cube.layer = 8;
                light.cullingMask = ~(1 << 8);
            }
            GameObject floor = GameObject.CreatePrimitive(PrimitiveType.Plane);
            floor.transform.position = new Vector3(0f, -1f, 0f);
            floor.transform.localScale = new Vector3(0.5f, 1f, 0.5f);
            if (cube != null)
                floor.GetComponent<Renderer>().sharedMaterial = cube.GetComponent<Renderer>().sharedMaterial;
            if (forwardFloor && cube != null)
            {
                Material forward = new Material("Shader \"Test/LitTextureForwardOnly\" { SubShader { "
                    + "Tags { \"RenderType\" = \"Opaque\" } UsePass \"Test/LitTexture/FORWARD\" "
                    + "UsePass \"Test/LitTexture/FORWARDADD\" } }");
                forward.mainTexture = cube.GetComponent<Renderer>().sharedMaterial.mainTexture;
                floor.GetComponent<Renderer>().sharedMaterial = forward;
            }
            if (lightmappedFloor)
            {
                if (light != null)
                    light.intensity = 0f;
                LightmapData data = new LightmapData();
                data.lightmap = Filled(new Color(1f, 0f, 0f, 1f));
                data.indirectLightmap = Filled(new Color(64f / 255f, 128f / 255f, 32f / 255f, 1f));
                LightmapSettings.lightmaps = new LightmapData[] { data };
                LightmapSettings.lightmapsMode = (LightmapsMode)lightmapsMode;
                floor.GetComponent<Renderer>().lightmapIndex = 0;
            }
            // A sphere in its default material, which this bundle's built-in
            // resources lack: it draws with the error shader, which has no
            // pre-pass subshader, so the forward path draws it over the
            // pre-pass.
            GameObject sphere = GameObject.CreatePrimitive(PrimitiveType.Sphere);
            sphere.transform.position = new Vector3(1.2f, -0.5f, -1.2f);
            sphere.transform.localScale = new Vector3(0.8f, 0.8f, 0.8f);
            if (pointLight)
            {
                GameObject bulb = new GameObject("Red Point Light");
                bulb.transform.position = new Vector3(-1.2f, -0.4f, -1.5f);
                Light red = bulb.AddComponent<Light>();
                red.type = LightType.Point;
                red.range = 3f;
                red.color = new Color(1f, 0.2f, 0.2f, 1f);
            }
            GameObject holder = GameObject.Find("Main Camera");
            Camera camera = holder != null ? holder.GetComponent<Camera>() : null;
            if (camera != null)
            {
                camera.renderingPath = RenderingPath.DeferredLighting;
                camera.hdr = hdr;
            }
            // The lights the level's data marks as baked.
            string baked = "";
            foreach (Object found in Object.FindObjectsOfType(typeof(Light)))
                if (((Light)found).alreadyLightmapped)
                    baked += " baked " + found.name;
            Debug.Log("SamplePrePassProbe asked " + (camera != null ? camera.renderingPath.ToString() : "none")
                + " draws " + (camera != null ? camera.actualRenderingPath.ToString() : "none")
                + (hdr ? " hdr" : "") + (light != null && shadows ? " shadows " + light.shadows : "")
                + (leaveCubeOut && light != null ? " mask " + light.cullingMask : "")
                + (forwardFloor ? " forward floor " + floor.GetComponent<Renderer>().sharedMaterial.shader.name : "")
                + (lightmappedFloor ? " lightmap " + floor.GetComponent<Renderer>().lightmapIndex + " of "
                    + LightmapSettings.lightmaps.Length + " " + LightmapSettings.lightmapsMode : "")
                + (shadowDistance > 0f ? " shadow distance " + QualitySettings.shadowDistance : "") + baked);
        }

        static Texture2D Filled(Color colour)
        {
            Texture2D texture = new Texture2D(4, 4);
            Color[] pixels = new Color[16];
            for (int i = 0; i < pixels.Length; ++i)
                pixels[i] = colour;
            texture.SetPixels(pixels);
            texture.Apply();
            return texture;
        }
    }
}
