// Camera panners, driven through a forwarder on a widget as the event camera
// would; the panned camera draws nothing.
using NuvraEngine;

namespace ToolkitTest
{
    public partial class InputScenarios
    {
        private void PanChecks()
        {
            GameObject content = Plain("PanContent");
            GameObject co = new GameObject("PanCamera");
            co.SetActive(false);
            Camera cam = co.AddComponent<Camera>();
            cam.enabled = false;
            UICameraPanner panner = co.AddComponent<UICameraPanner>();
            panner.boundsRoot = content.transform;
            panner.releaseMotion = UIDragMover.ReleaseMotion.Coast;
            panner.wheelFactor = 1f;
            co.SetActive(true);
            GameObject touched = Plain("PanSurface");
            UIPanForwarder forwarder = touched.AddComponent<UIPanForwarder>();
            forwarder.panner = panner;

            // The first drag step of a press is skipped; the next moves the
            // camera against the finger.
            Vector3 start = co.transform.localPosition;
            touched.SendMessage("OnPress", true);
            touched.SendMessage("OnDrag", new Vector2(10f, 5f));
            Check(co.transform.localPosition == start, "the first drag step of a press does not move the camera");
            touched.SendMessage("OnDrag", new Vector2(10f, 5f));
            Check(co.transform.localPosition == start + new Vector3(-10f, -5f, 0f),
                  "the next step moves the camera against the finger, to " + co.transform.localPosition);
            touched.SendMessage("OnPress", false);

            // The wheel turned the other way cancels what is pending.
            touched.SendMessage("OnScroll", 1f);
            touched.SendMessage("OnScroll", -0.5f);
            Check(panner.wheelScroll == -0.5f, "a wheel turn the other way cancels the pending one, leaving " + panner.wheelScroll);

            // A root without children never constrains.
            Check(panner.ComputeViewCorrection() == Vector3.zero, "an empty bounds root gives no correction");

            // Without a root the panner switches itself off.
            GameObject lone = new GameObject("LonePanner");
            lone.AddComponent<Camera>().enabled = false;
            UICameraPanner off = lone.AddComponent<UICameraPanner>();
            Check(!off.enabled, "a panner without a bounds root disables itself");
            NuvraEngine.Object.Destroy(lone);
            NuvraEngine.Object.Destroy(co);
            NuvraEngine.Object.Destroy(touched);
            NuvraEngine.Object.Destroy(content);
        }
    }
}
