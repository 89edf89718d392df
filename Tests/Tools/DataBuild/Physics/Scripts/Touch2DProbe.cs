// In the 2D level: turns a screen point into the world point under it and
// logs the names Physics2D.OverlapPointAll gives there, in order: for a fixed
// list of taps (frames counted from the level's start) and for every touch
// that begins.
using NuvraEngine;

namespace NuvraPhysicsTests
{
    public class Touch2DProbe : MonoBehaviour
    {
        // Frame, screen x, screen y (pixels from the bottom left): both
        // widgets, one pixel left of "Front", "Back" alone.
        private static readonly int[] kTaps = { 3, 120, 680, 4, 69, 680, 5, 180, 740 };
        private Camera view;
        private int frame;

        void Start()
        {
            view = GetComponent<Camera>();
        }

        void LateUpdate()
        {
            ++frame;
            for (int i = 0; i + 2 < kTaps.Length; i += 3)
                if (kTaps[i] == frame)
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
            Vector3 world = view.ScreenToWorldPoint(new Vector3(point.x, point.y, 10.0f));
            Collider2D[] found = Physics2D.OverlapPointAll(new Vector2(world.x, world.y));
            string names = "";
            foreach (Collider2D collider in found)
                names += (names.Length > 0 ? ", " : "") + collider.gameObject.name;
            Debug.Log("Touch2DProbe " + kind + " frame " + frame + " at " + point.x + "," + point.y + " overlaps: " +
                      (names.Length > 0 ? names : "nothing"));
        }
    }
}
