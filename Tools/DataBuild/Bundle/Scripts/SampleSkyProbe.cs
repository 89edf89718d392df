// Makes the main camera clear with the sky and logs the scene's render
// settings as the level stored them, already when it awakes (the level's
// settings are in place before its objects wake). A Skybox beside the probe
// hands its material to a Skybox added to the camera, which then wins over
// the scene's.
using NuvraEngine;

namespace NuvraSample
{
    public class SampleSkyProbe : MonoBehaviour
    {
        void Awake()
        {
            Material scene = RenderSettings.skybox;
            Debug.Log("SampleSkyProbe awake sky " + (scene != null ? scene.name : "none") + " mode " + (int)RenderSettings.fogMode
                + " ambient " + RenderSettings.ambientLight.r.ToString("0.00", System.Globalization.CultureInfo.InvariantCulture));
        }

        void Start()
        {
            Camera camera = Camera.allCameras[0];
            camera.clearFlags = CameraClearFlags.Skybox;
            Material scene = RenderSettings.skybox;
            Debug.Log("SampleSkyProbe scene sky " + (scene != null ? scene.name : "none") + " fog " + RenderSettings.fog
                + " mode " + (int)RenderSettings.fogMode + " density " + RenderSettings.fogDensity.ToString("0.00", System.Globalization.CultureInfo.InvariantCulture)
                + " ambient " + RenderSettings.ambientLight.r.ToString("0.00", System.Globalization.CultureInfo.InvariantCulture));
            Skybox own = GetComponent<Skybox>();
            if (own != null)
            {
                Skybox onCamera = camera.gameObject.AddComponent<Skybox>();
                onCamera.material = own.material;
                Debug.Log("SampleSkyProbe camera sky " + onCamera.material.name);
            }
        }
    }
}
