// Turns the mouse (on the device, the touch that stands in for it) into the
// mouse messages of scripts: entering, hovering, leaving, pressing,
// dragging and releasing over what lies under the mouse. The player loop
// calls DoSendMouseEvents once a frame, by name, when the build uses these
// messages. There are three kinds of target, each with its own slot in the
// hit records: 0 a GUI element, 1 a 3D collider, 2 a 2D collider.
using System;

namespace NuvraEngine
{
    internal static class SendMouseEvents
    {
        // What the mouse is over in one slot, and through which camera.
        private struct MouseHit
        {
            public GameObject target;
            public Camera camera;

            // A destroyed target or camera counts as none.
            public bool IsValid()
            {
                return target != null && camera != null;
            }

            public static bool Compare(MouseHit a, MouseHit b)
            {
                return a.target == b.target && a.camera == b.camera;
            }

            public void SendMessage(string name)
            {
                target.SendMessage(name, null, SendMessageOptions.DontRequireReceiver);
            }
        }

        internal const string kMouseEnter = "OnMouseEnter";
        internal const string kMouseOver = "OnMouseOver";
        internal const string kMouseExit = "OnMouseExit";
        internal const string kMouseDown = "OnMouseDown";
        internal const string kMouseDrag = "OnMouseDrag";
        internal const string kMouseUpAsButton = "OnMouseUpAsButton";
        internal const string kMouseUp = "OnMouseUp";

        private const int kSlotCount = 3;

        // Per slot: what was under the mouse last frame, what the left button
        // went down on (until it comes up), and what is under it this frame.
        private static readonly MouseHit[] lastHits = new MouseHit[kSlotCount];
        private static readonly MouseHit[] pressedHits = new MouseHit[kSlotCount];
        private static readonly MouseHit[] currentHits = new MouseHit[kSlotCount];
        // The one result the 2D ray query of a camera writes.
        private static readonly RaycastHit2D[] hit2DBuffer = new RaycastHit2D[1];
        // Every camera, reused from frame to frame; made when first needed.
        private static Camera[] cameraBuffer;

        // mouseUsed: the immediate-mode GUI used a mouse button this frame;
        // skipRTCameras: cameras that render into a texture see nothing.
        private static void DoSendMouseEvents(int mouseUsed, int skipRTCameras)
        {
            for (int slot = 0; slot < kSlotCount; ++slot)
                currentHits[slot] = new MouseHit();
            if (mouseUsed == 0)
                FindHits(Input.mousePosition, skipRTCameras != 0);
            // Sent with empty hits too, so that hovering ends and a press is
            // released while the GUI holds the mouse.
            for (int slot = 0; slot < kSlotCount; ++slot)
                SendEvents(slot, currentHits[slot]);
        }

        // Fills currentHits through the cameras, in list order, the last
        // camera that touches a slot winning: a GUI layer without a hit, and
        // a clearing camera without a collider hit, erase what an earlier
        // camera found.
        private static void FindHits(Vector3 mousePosition, bool skipRTCameras)
        {
            int count = Camera.allCamerasCount;
            if (cameraBuffer == null || cameraBuffer.Length != count)
                cameraBuffer = new Camera[count];
            int filled = Camera.GetAllCameras(cameraBuffer);
            for (int i = 0; i < filled; ++i)
            {
                Camera camera = cameraBuffer[i];
                if (camera == null)
                    continue;
                if (skipRTCameras && camera.targetTexture != null)
                    continue;
                if (!camera.pixelRect.Contains(mousePosition))
                    continue;

                GUILayer layer = camera.GetComponent<GUILayer>();
                if (layer != null)
                {
                    GUIElement element = layer.HitTest(mousePosition);
                    if (element != null)
                    {
                        currentHits[0].target = element.gameObject;
                        currentHits[0].camera = camera;
                    }
                    else
                    {
                        currentHits[0] = new MouseHit();
                    }
                }

                if (camera.eventMask == 0)
                    continue;

                Ray ray = camera.ScreenPointToRay(mousePosition);
                float directionZ = ray.direction.z;
                float distance = Mathf.Approximately(0.0f, directionZ)
                    ? float.PositiveInfinity
                    : Mathf.Abs((camera.farClipPlane - camera.nearClipPlane) / directionZ);
                // Objects on the Ignore Raycast layer are never hit.
                int layerMask = camera.cullingMask & camera.eventMask & ~(1 << 2);
                bool clears = camera.clearFlags == CameraClearFlags.Skybox
                    || camera.clearFlags == CameraClearFlags.SolidColor;

                RaycastHit hit;
                if (Physics.Raycast(ray, out hit, distance + 1.0f, layerMask))
                {
                    Rigidbody body = hit.rigidbody;
                    currentHits[1].target = body != null ? body.gameObject : hit.collider.gameObject;
                    currentHits[1].camera = camera;
                }
                else if (clears)
                {
                    currentHits[1] = new MouseHit();
                }

                // The 2D query reaches the planes themselves, without the +1.
                if (Physics2D.GetRayIntersectionNonAlloc(ray, hit2DBuffer, distance, layerMask) == 1)
                {
                    Rigidbody2D body2D = hit2DBuffer[0].rigidbody;
                    currentHits[2].target = body2D != null ? body2D.gameObject : hit2DBuffer[0].collider.gameObject;
                    currentHits[2].camera = camera;
                }
                else if (clears)
                {
                    currentHits[2] = new MouseHit();
                }
            }
        }

        private static void SendEvents(int slot, MouseHit hit)
        {
            bool down = Input.GetMouseButtonDown(0);
            bool held = Input.GetMouseButton(0);
            if (down)
            {
                if (hit.IsValid())
                {
                    pressedHits[slot] = hit;
                    pressedHits[slot].SendMessage(kMouseDown);
                }
            }
            else if (held)
            {
                if (pressedHits[slot].IsValid())
                    pressedHits[slot].SendMessage(kMouseDrag);
            }
            else if (pressedHits[slot].IsValid())
            {
                if (MouseHit.Compare(hit, pressedHits[slot]))
                    pressedHits[slot].SendMessage(kMouseUpAsButton);
                pressedHits[slot].SendMessage(kMouseUp);
                pressedHits[slot] = new MouseHit();
            }

            if (MouseHit.Compare(hit, lastHits[slot]))
            {
                if (hit.IsValid())
                    hit.SendMessage(kMouseOver);
            }
            else
            {
                if (lastHits[slot].IsValid())
                    lastHits[slot].SendMessage(kMouseExit);
                if (hit.IsValid())
                {
                    hit.SendMessage(kMouseEnter);
                    hit.SendMessage(kMouseOver);
                }
            }
            lastHits[slot] = hit;
        }
    }
}
