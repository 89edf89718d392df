// Touches through the event camera in the real player. Once the scenarios
// are done (their fifth update) the driver hides their widgets and builds a
// button with a fitted collider, a list of buttons in a clipped panel and
// two filled images, texture widgets and engine sprites; the
// run's input timeline taps, double-taps and drags them. Every toolkit event
// a receiver gets is logged as "toolkit event <name> <object> ...". The
// second tap comes with the mouse on as well, as on a computer with a touch
// screen; once each finger has lifted, the camera's hovered object is
// logged as "toolkit hover after a lift: unchanged" when it is still the
// one from before the touch (the pointer table leaves one), else by name.
using NuvraEngine;

namespace ToolkitTest
{
    public class ToolkitEvents : MonoBehaviour
    {
        private const int BuildStep = 7;
        private int step;
        private int touchesBegun;
        private bool lifted;
        private GameObject hoveredBefore;

        public static UIPanel list;

        private static void Say(string text) { Debug.Log("toolkit " + text); }

        private void Update()
        {
            step++;
            if (step == BuildStep) Build();
            if (step == BuildStep + 2) ToolkitTextureChecks.CheckBatches();
            if (step == BuildStep + 4) ToolkitSpriteAssetChecks.CheckLater();
            if (step < BuildStep) return;
            for (int i = 0; i < Input.touchCount; ++i)
            {
                Touch t = Input.GetTouch(i);
                if (t.phase == TouchStage.Began)
                {
                    Say("touch " + t.touchId + " began at " + t.position.x + "," + t.position.y + " on a " + Screen.width +
                        "x" + Screen.height + " screen");
                    // The mouse is on from the second tap until the third
                    // touch begins: the engine's mouse then follows the finger.
                    ++touchesBegun;
                    if (!lifted) hoveredBefore = UICamera.hoverTarget;
                    if (touchesBegun == 2 || touchesBegun == 3) UICamera.primaryEventCamera.mouseInput = touchesBegun == 2;
                }
                if (t.phase == TouchStage.Ended || t.phase == TouchStage.Cancelled) lifted = true;
            }
        }

        // After every camera's frame without a finger.
        private void LateUpdate()
        {
            if (!lifted || Input.touchCount > 0) return;
            lifted = false;
            GameObject hovered = UICamera.hoverTarget;
            Say("hover after a lift: " + (hovered == hoveredBefore ? "unchanged" : hovered != null ? hovered.name : "none"));
        }

        private void OnApplicationPause(bool paused)
        {
            if (step >= BuildStep) Say("application " + (paused ? "paused" : "resumed") + " with " + UICamera.heldPointerCount + " pointer(s) held");
        }

        private static UIAtlasSprite Place(UIPanel on, UISpriteSheet from, string name, string objectName, int w, int h,
                                           float x, float y)
        {
            UIAtlasSprite s = UIToolkitUtil.CreateAtlasSprite(on.gameObject, from, name);
            s.name = objectName;
            s.type = UIImageBase.Type.Sliced;
            s.SetDimensions(w, h);
            s.cachedTransform.localPosition = new Vector3(x, y, 0f);
            UIToolkitUtil.AttachWidgetCollider(s.gameObject);
            s.gameObject.AddComponent<ToolkitEventLog>();
            return s;
        }

        private void Build()
        {
            GameObject holder = Resources.Load("Atlases/common") as GameObject;
            UISpriteSheet sheet = holder != null ? holder.GetComponent<UISpriteSheet>() : null;
            if (sheet == null)
            {
                Say("check failed: the events stage has no sheet");
                return;
            }
            UIWidget[] old = UIToolkitUtil.FindAllOfType<UIWidget>();
            for (int i = 0; i < old.Length; ++i) old[i].enabled = false;

            UIPanel root = UIToolkitUtil.BuildUIRoot(false);
            UIAtlasSprite button = Place(root, sheet, "btn_blue_normal", "Button", 200, 60, 0f, -300f);
            button.depth = 50;

            GameObject listObject = UIToolkitUtil.AddChild(root.gameObject, false);
            listObject.name = "List";
            list = listObject.AddComponent<UIPanel>();
            list.depth = 5;
            list.clipMode = UIPanelClipMode.ShaderClip;
            list.clipRegion = new Vector4(0f, 100f, 220f, 150f);
            list.edgeSoftness = new Vector2(4f, 4f);
            for (int i = 0; i < 6; ++i)
            {
                UIAtlasSprite item = Place(list, sheet, "btn_blue_normal", "Item" + i, 200, 40, 0f, 200f - 50f * i);
                item.depth = 60 + i;
                item.gameObject.AddComponent<ToolkitListDragger>();
            }
            // A bar filled to 60% from the left and a star swept by three
            // quarters of a turn around its centre.
            UIAtlasSprite bar = UIToolkitUtil.CreateAtlasSprite(root.gameObject, sheet, "white");
            bar.type = UIImageBase.Type.Filled;
            bar.fillDirection = UIImageBase.FillDirection.Horizontal;
            bar.fillAmount = 0.6f;
            bar.color = new Color(0.2f, 0.8f, 0.2f, 1f);
            bar.SetDimensions(300, 24);
            bar.cachedTransform.localPosition = new Vector3(0f, -150f, 0f);
            UIAtlasSprite sweep = UIToolkitUtil.CreateAtlasSprite(root.gameObject, sheet, "star");
            sweep.type = UIImageBase.Type.Filled;
            sweep.fillDirection = UIImageBase.FillDirection.Radial360;
            sweep.fillAmount = 0.75f;
            sweep.SetDimensions(96, 96);
            sweep.cachedTransform.localPosition = new Vector3(0f, -60f, 0f);
            Say("events stage built: " + UICamera.registeredCameras.size + " event camera(s)");
            ToolkitPointerTable.Run();
            ToolkitResizeChecks.Run(root, sheet);
            ToolkitTextureChecks.Run(root);
            ToolkitSpriteAssetChecks.Run(root);
            root.gameObject.AddComponent<ToolkitCullChecks>().sheet = sheet;
            root.gameObject.AddComponent<ToolkitFrameCostChecks>().sheet = sheet;
            root.gameObject.AddComponent<ToolkitPlacementChecks>().sheet = sheet;
            root.gameObject.AddComponent<ToolkitRaycastTable>().sheet = sheet;
            root.gameObject.AddComponent<ToolkitEndedTouchCheck>();
        }
    }

    // Logs every toolkit event its object receives.
    public class ToolkitEventLog : MonoBehaviour
    {
        private static void Say(string what)
        {
            Debug.Log("toolkit event " + what + " frame " + Time.frameCount + " time " +
                      UIUnscaledClock.now.ToString("0.000", System.Globalization.CultureInfo.InvariantCulture));
        }

        private void OnHover(bool on) { Say("OnHover " + name + " " + on); }
        private void OnPress(bool down) { Say("OnPress " + name + " " + down); }
        private void OnClick() { Say("OnClick " + name); }
        private void OnDoubleClick() { Say("OnDoubleClick " + name); }
        private void OnKey(KeyCode key) { Say("OnKey " + name + " " + (int)key); }
        private void OnSelect(bool selected) { Say("OnSelect " + name + " " + selected); }
        private void OnDragStart() { Say("OnDragStart " + name); }
        private void OnDrag(Vector2 delta) { Say("OnDrag " + name + " " + delta.x + "," + delta.y); }
        private void OnDragOver(GameObject dragged) { Say("OnDragOver " + name + " " + (dragged != null ? dragged.name : "none")); }
        private void OnDragOut(GameObject dragged) { Say("OnDragOut " + name + " " + (dragged != null ? dragged.name : "none")); }
        private void OnDragEnd() { Say("OnDragEnd " + name); }
        private void OnDrop(GameObject dragged) { Say("OnDrop " + name + " " + (dragged != null ? dragged.name : "none")); }
    }

    // Scrolls the clipped list with the drag: the panel moves with the finger
    // and its clip offset the other way, so the visible area stays put.
    public class ToolkitListDragger : MonoBehaviour
    {
        private void OnDrag(Vector2 delta)
        {
            UIPanel p = ToolkitEvents.list;
            if (p == null) return;
            float dy = delta.y * UIScreenRoot.ScaleForObject(p.gameObject);
            p.cachedTransform.localPosition += new Vector3(0f, dy, 0f);
            p.clipOffset -= new Vector2(0f, dy);
            Debug.Log("toolkit list offset " + p.clipOffset.x + "," + p.clipOffset.y);
        }
    }
}
