// Casts the ray through a screen point of the camera it sits on with
// Physics.RaycastAll and logs the names of what it hits, nearest first: for
// every touch that begins, and for a fixed list of taps at given frames (the
// same points the player test's timeline touches). It runs after the
// frame's updates, so moved widgets are where they are now.
using NuvraEngine;

namespace NuvraPhysicsTests
{
    public class TouchProbe : MonoBehaviour
    {
        // Frame, screen x, screen y (pixels from the bottom left).
        private static readonly int[] kTaps = { 5, 270, 480, 7, 321, 480, 9, 70, 480, 11, 420, 480, 12, 420, 480,
            15, 570, 480 };
        private Camera view;

        void Start()
        {
            view = GetComponent<Camera>();
        }

        void LateUpdate()
        {
            for (int i = 0; i + 2 < kTaps.Length; i += 3)
                if (kTaps[i] == Time.frameCount)
                    Probe("tap", new Vector2(kTaps[i + 1], kTaps[i + 2]));
            for (int i = 0; i < Input.touchCount; ++i)
            {
                Touch touch = Input.GetTouch(i);
                if (touch.phase == TouchStage.Began)
                    Probe("touch", touch.position);
            }
        }

        private void Probe(string kind, Vector2 point)
        {
            Vector3 near = view.ScreenToWorldPoint(new Vector3(point.x, point.y, 0.0f));
            Vector3 far = view.ScreenToWorldPoint(new Vector3(point.x, point.y, 1.0f));
            RaycastHit[] hits = Physics.RaycastAll(near, far - near);
            string names = "";
            foreach (RaycastHit hit in hits)
                names += (names.Length > 0 ? ", " : "") + hit.collider.gameObject.name;
            Debug.Log("TouchProbe " + kind + " frame " + Time.frameCount + " hits: " + (names.Length > 0 ? names : "nothing"));
        }
    }
}
