// Logs, every frame, the screen size scripts read and where the main camera
// draws the world origin it looks at: the centre of its pixel rectangle, so
// a run shows that the screen and the camera agree on one size.
using System.Globalization;
using NuvraEngine;

namespace NuvraSample
{
    public class SampleScreenProbe : MonoBehaviour
    {
        void Update()
        {
            GameObject holder = GameObject.Find("Main Camera");
            Camera camera = holder != null ? holder.GetComponent<Camera>() : null;
            if (camera == null)
                return;
            Vector3 centre = camera.WorldToScreenPoint(new Vector3(0.0f, 0.0f, 0.0f));
            Debug.Log("SampleScreenProbe screen " + Screen.width + "x" + Screen.height + " camera " +
                Mathf.RoundToInt(2.0f * centre.x) + "x" + Mathf.RoundToInt(2.0f * centre.y));
        }
    }
}
