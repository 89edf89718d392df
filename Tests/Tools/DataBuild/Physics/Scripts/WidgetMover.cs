// Moves its widget between x = 1 and x = 2.5 every frame and logs where it
// now stands, so a touch at x = 1 hits it only in every other frame.
using NuvraEngine;

namespace NuvraPhysicsTests
{
    public class WidgetMover : MonoBehaviour
    {
        void Update()
        {
            float x = Time.frameCount % 2 == 0 ? 1.0f : 2.5f;
            transform.localPosition = new Vector3(x, 0.0f, 0.0f);
            Debug.Log("WidgetMover frame " + Time.frameCount + " at " + x.ToString("0.0", System.Globalization.CultureInfo.InvariantCulture));
        }
    }
}
