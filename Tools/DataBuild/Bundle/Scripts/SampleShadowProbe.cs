// A floor under the turning cube, lit by the scene's directional light
// (turned to shine from the right) with hard shadows at the "Simple" quality level, so the cube throws its shadow
// onto the floor. The floor wears the cube's own lit material.
using System.Globalization;
using NuvraEngine;

namespace NuvraSample
{
    public class SampleShadowProbe : MonoBehaviour
    {
        void Start()
        {
            QualitySettings.SetQualityLevel(2);
            GameObject lamp = GameObject.Find("Directional Light");
            Light light = lamp != null ? lamp.GetComponent<Light>() : null;
            if (light != null)
            {
                // From the right and a little in front, so the shadow falls
                // to the left of the cube where the camera sees it.
                lamp.transform.rotation = Quaternion.LookRotation(new Vector3(-0.75f, -0.6f, 0.25f));
                light.shadows = LightShadows.Hard;
                light.shadowStrength = 0.8f;
            }
            GameObject cube = GameObject.Find("Cube");
            GameObject floor = GameObject.CreatePrimitive(PrimitiveType.Plane);
            floor.transform.position = new Vector3(0f, -1f, 0f);
            floor.transform.localScale = new Vector3(0.5f, 1f, 0.5f);
            if (cube != null)
                floor.GetComponent<Renderer>().sharedMaterial = cube.GetComponent<Renderer>().sharedMaterial;
            Debug.Log("SampleShadowProbe supportsShadows " + SystemInfo.supportsShadows + " shadows "
                + QualitySettings.shadowDistance.ToString("0.0", CultureInfo.InvariantCulture) + " light "
                + (light != null ? light.shadows.ToString() : "none"));
        }
    }
}
