// Drag movers and resize handles: the hosted checks aim the event camera's
// pointer by hand; the timeline drags a mover that only slides sideways.
using NuvraEngine;

namespace ToolkitTest
{
    public partial class InputScenarios
    {
        private UIDragMover mover;

        // Points the active pointer at a screen position of the UI camera.
        private static void Aim(Vector2 at)
        {
            if (UICamera.activePointer == null) UICamera.activePointer = new UICamera.MouseOrTouch();
            UICamera.activeCamera = UICamera.primaryCamera;
            UICamera.activePointer.position = at;
        }

        private void DragChecks()
        {
            // The scroll wheel does nothing without a push, and an old wheel
            // factor becomes one on the mover's axes.
            GameObject go = Plain("Wheel");
            UIDragMover wheel = go.AddComponent<UIDragMover>();
            wheel.target = go.transform;
            wheel.SendMessage("OnScroll", 1f);
            for (int i = 0; i < 3; ++i) wheel.SendMessage("LateUpdate");
            Check(go.transform.localPosition == new Vector3(4000f, 0f, 0f) && wheel.momentum == Vector3.zero,
                  "a wheel without a push leaves the target");
            wheel.enabled = false;
            wheel.legacyWheelFactor = 2f;
            wheel.axisFactors = new Vector3(1f, 0f, 0f);
            wheel.enabled = true;
            Check(wheel.wheelPush == new Vector3(2f, 0f, 0f) && wheel.legacyWheelFactor == 0f,
                  "an old wheel factor becomes a push along the mover's axes, not " + wheel.wheelPush);

            // A resize handle works from its drag start: two steps end where
            // one step to the same point does, and the sizes stay in range.
            UIAtlasSprite framed = Tile(root.gameObject, "Resized", "frame_white", 200);
            framed.cachedTransform.localPosition = new Vector3(3000f, 3000f, 0f);
            framed.SetDimensions(200, 150);
            UIResizeHandle handle = framed.gameObject.AddComponent<UIResizeHandle>();
            handle.target = framed;
            Camera cam = UICamera.primaryCamera;
            Vector2 start = cam.WorldToScreenPoint(framed.cachedTransform.position);
            int[,] sizes = new int[2, 2];
            for (int run = 0; run < 2; ++run)
            {
                framed.SetDimensions(200, 150);
                framed.cachedTransform.localPosition = new Vector3(3000f, 3000f, 0f);
                Aim(start);
                handle.SendMessage("OnDragStart");
                if (run == 0)
                {
                    Aim(start + new Vector2(5f, 7f));
                    handle.SendMessage("OnDrag", Vector2.zero);
                }
                Aim(start + new Vector2(20f, -10f));
                handle.SendMessage("OnDrag", Vector2.zero);
                handle.SendMessage("OnDragEnd");
                sizes[run, 0] = framed.width;
                sizes[run, 1] = framed.height;
            }
            Check(sizes[0, 0] == sizes[1, 0] && sizes[0, 1] == sizes[1, 1] && sizes[0, 0] > 200 && sizes[0, 1] > 150,
                  "a resize depends only on the movement since its start: " + sizes[0, 0] + "x" + sizes[0, 1] + " and " + sizes[1, 0] + "x" + sizes[1, 1]);
            framed.SetDimensions(200, 150);
            Aim(start);
            handle.SendMessage("OnDragStart");
            Aim(start + new Vector2(-400f, 400f));
            handle.SendMessage("OnDrag", Vector2.zero);
            handle.SendMessage("OnDragEnd");
            Check(framed.width == handle.minWidth && framed.height == handle.minHeight,
                  "a resize stops at the minimum sizes, not " + framed.width + "x" + framed.height);
            UICamera.activePointer = null;
            UICamera.activeCamera = null;
            NuvraEngine.Object.Destroy(framed.gameObject);
            NuvraEngine.Object.Destroy(go);
        }

        // The timeline drags this one diagonally; only its local x follows,
        // and the first drag step only finds the pointer.
        private void BuildMover()
        {
            UIAtlasSprite s = Tile(root.gameObject, "Mover", "btn_blue_normal", 60);
            s.cachedTransform.localPosition = new Vector3(-250f, -180f, 0f);
            mover = s.gameObject.AddComponent<UIDragMover>();
            mover.target = s.cachedTransform;
            mover.axisFactors = new Vector3(1f, 0f, 0f);
            mover.releaseMotion = UIDragMover.ReleaseMotion.Stop;
        }

        private void ReportMover()
        {
            Vector3 p = mover.target.localPosition;
            Say("mover at " + Mathf.RoundToInt(p.x) + "," + Mathf.RoundToInt(p.y) + "," + Mathf.RoundToInt(p.z));
        }
    }
}
