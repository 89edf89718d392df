// Reads the quad's procedural material through the scripting API: its
// inputs, the generated pixels, an input dropped for want of a rebuild, and
// the pixels after "mix" changes and the material rebuilds.
using NuvraEngine;

namespace NuvraProceduralTests
{
    public class QuadProbe : MonoBehaviour
    {
        int frame;

        static string Pixel(Color32 c) { return c.r + "," + c.g + "," + c.b + "," + c.a; }

        void Report(ProceduralMaterial material, string when)
        {
            ProceduralTexture texture = material.GetGeneratedTexture("Quad_Diffuse");
            Color32[] pixels = texture.GetPixels32(0, 0, 8, 8);
            Debug.Log("procedural " + when + ": generated " + texture.HasBeenGenerated() + ", mix " +
                material.GetProceduralFloat("mix") + ", (0,0) " + Pixel(pixels[0]) + ", (2,0) " + Pixel(pixels[2]) +
                ", (5,0) " + Pixel(pixels[5]) + ", (5,6) " + Pixel(pixels[6 * 8 + 5]));
        }

        // The remaining members, on values whose results the package fixes.
        void ProbeMembers(ProceduralMaterial material)
        {
            material.SetProceduralVector("$outputsize", new Vector4(3, 3, 0, 0));
            Vector4 size = material.GetProceduralVector("$outputsize");
            Color none = material.GetProceduralColor("missing");
            Debug.Log("procedural members: size " + size.x + "," + size.y + ", missing colour " + none.r + "," + none.a +
                ", has mix " + material.HasProceduralProperty("mix") + ", has missing " + material.HasProceduralProperty("missing") +
                ", bool mix " + material.GetProceduralBoolean("mix") + ", enum mix " + material.GetProceduralEnum("mix") +
                ", texture " + (material.GetProceduralTexture("mix") == null));
            material.CacheProceduralProperty("mix", true);
            bool cached = material.IsProceduralPropertyCached("mix");
            material.ClearCache();
            material.animationUpdateRate = 100;
            ProceduralMaterial.substanceProcessorUsage = ProceduralProcessorUsage.Half;
            Debug.Log("procedural cache: cached " + cached + ", after clear " + material.IsProceduralPropertyCached("mix") +
                ", rate " + material.animationUpdateRate + ", usage " + ProceduralMaterial.substanceProcessorUsage +
                ", behaviour " + material.loadingBehavior + ", cached data " + material.isCachedDataAvailable);
            Texture[] outputs = material.GetGeneratedTextures();
            ProceduralTexture output = (ProceduralTexture)outputs[0];
            Debug.Log("procedural output: count " + outputs.Length + ", type " + output.GetProceduralOutputType() +
                ", owner " + (output.GetProceduralMaterial() == material) + ", alpha " + output.hasAlpha + ", format " +
                output.format + ", width " + output.width);
            material.SetProceduralFloat("mix", 0.5f);
            material.RebuildTexturesImmediately();
            Debug.Log("procedural immediate: processing " + material.isProcessing + ", mix " + material.GetProceduralFloat("mix"));
            ProceduralMaterial.StopRebuilds();
        }

        void Update()
        {
            frame++;
            ProceduralMaterial material = GetComponent<Renderer>().sharedMaterial as ProceduralMaterial;
            if (material == null)
            {
                if (frame == 1)
                    Debug.Log("procedural material missing!");
                return;
            }
            if (frame == 1)
            {
                foreach (ProceduralPropertyDescription d in material.GetProceduralPropertyDescriptions())
                    Debug.Log("procedural input " + d.name + " type " + d.type + " range " + d.hasRange + " " +
                        d.minimum + ".." + d.maximum + " group '" + d.group + "'");
                Debug.Log("procedural flags: readable " + material.isReadable + ", load-time " +
                    material.isLoadTimeGenerated + ", cache size " + material.cacheSize + ", supported " +
                    ProceduralMaterial.isSupported);
            }
            if (frame == 5)
            {
                Report(material, "loaded");
                material.SetProceduralFloat("mix", 0.75f);
            }
            if (frame == 7)
            {
                Report(material, "without rebuild");
                material.SetProceduralFloat("mix", 0.5f);
                material.RebuildTextures();
            }
            if (frame == 12)
                Report(material, "rebuilt");
            if (frame == 14)
                ProbeMembers(material);
            if (frame == 13)
            {
                string preset = material.preset;
                Debug.Log("procedural preset has mix " + preset.Contains("identifier=\"mix\" uid=\"12\" type=\"0\" value=\"0.500000\""));
            }
        }
    }
}
