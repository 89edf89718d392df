// A floor under the turning cube and a spot light to its left aimed down
// past it (a point light in the same place when the probe's game object is
// named "PointShadowProbe"), with hard shadows at the "Simple" quality
// level; the scene's directional light is switched off, so the floor beside
// the cube is lit by the light's additive pass and the floor behind the cube
// keeps the ambient.
using NuvraEngine;

namespace NuvraSample
{
    public class SampleSpotShadowProbe : MonoBehaviour
    {
        void Start()
        {
            QualitySettings.SetQualityLevel(2);
            GameObject sun = GameObject.Find("Directional Light");
            if (sun != null)
                sun.GetComponent<Light>().enabled = false;
            GameObject cube = GameObject.Find("Cube");
            GameObject floor = GameObject.CreatePrimitive(PrimitiveType.Plane);
            floor.transform.position = new Vector3(0f, -1f, 0f);
            floor.transform.localScale = new Vector3(0.5f, 1f, 0.5f);
            if (cube != null)
                floor.GetComponent<Renderer>().sharedMaterial = cube.GetComponent<Renderer>().sharedMaterial;
            GameObject lamp = new GameObject("Spot");
            lamp.transform.position = new Vector3(-2.2f, 2.2f, -0.6f);
            lamp.transform.rotation = Quaternion.LookRotation(new Vector3(1f, -1f, 0.3f));
            Light spot = lamp.AddComponent<Light>();
            spot.type = gameObject.name == "PointShadowProbe" ? LightType.Point : LightType.Spot;
            spot.range = 12f;
            spot.spotAngle = 80f;
            spot.shadows = LightShadows.Hard;
            spot.shadowStrength = 1f;
            Debug.Log("SampleSpotShadowProbe light " + spot.type + " shadows " + spot.shadows);
        }
    }
}
