// The controls in the real player. At its second update the driver builds a
// UI root with a push button whose caption counts its clicks, a radio group
// of three toggles, a slider with a value label, a meter at 0.25 and a scroll view
// over a grid of 30 items with its scroll bar; the run's input timeline
// (controls.txt) taps, drags and flicks them. Before that, hosted checks
// drive controls by sending the event messages with the event camera's
// statics set. Lines go to the log with the prefix "controls "; a failed
// check logs "controls check failed: ...".
using System.Collections.Generic;
using NuvraEngine;

namespace ToolkitTest
{
    public class ControlsScenarios : MonoBehaviour
    {
        private int step;
        private int checks;
        private int failures;

        private UISpriteSheet sheet;
        private UIPanel root;
        private UITextLabel clickLabel;
        private UITextLabel sliderLabel;
        private UIDragScroller scroller;
        private UIPanel listPanel;
        private int clicks;
        private Vector2 lastOffset = new Vector2(float.NaN, float.NaN);
        private int restingFrames;

        public static void Say(string text) { Debug.Log("controls " + text); }

        private void Check(bool ok, string what)
        {
            checks++;
            if (ok) return;
            failures++;
            Say("check failed: " + what);
        }

        private void Update()
        {
            step++;
            if (step == 2)
            {
                GameObject holder = Resources.Load("Atlases/common") as GameObject;
                sheet = holder != null ? holder.GetComponent<UISpriteSheet>() : null;
                Check(sheet != null, "the common sheet loads");
                if (sheet == null) return;
                root = UIToolkitUtil.BuildUIRoot(false);
                StandInController();
                Build();
                StartCoroutine(ControlsChecks.Run(this, root, sheet));
            }
            if (step > 2 && listPanel != null) ReportRest();
        }

        // The list's clip offset once it has stood still for three frames.
        private void ReportRest()
        {
            Vector2 offset = listPanel.clipOffset;
            if (offset.x == lastOffset.x && offset.y == lastOffset.y)
            {
                if (++restingFrames == 3)
                    Say("list at rest at " + offset.x + "," + offset.y + " frame " + Time.frameCount);
            }
            else
            {
                restingFrames = 0;
                lastOffset = offset;
            }
        }

        // The game's controller with what its start-up gives the UI, the
        // UI font; its object stays inactive, so nothing else of the game's
        // start-up runs here.
        internal static void StandInController()
        {
            GameObject holder = new GameObject("GameController");
            holder.SetActive(false);
            GameController controller = holder.AddComponent<GameController>();
            GameController.instance = controller;
            controller.LoadUiFont();
        }

        public void Count(bool ok, string what) { Check(ok, what); }

        public void Finish(string part)
        {
            Say(part + " checks: " + checks + ", " + failures + " failed");
        }

        private UIAtlasSprite Sprite(GameObject parent, string sprite, string name, int w, int h, float x, float y, int depth)
        {
            UIAtlasSprite s = UIToolkitUtil.CreateAtlasSprite(parent, sheet, sprite);
            s.name = name;
            s.type = UIImageBase.Type.Sliced;
            s.SetDimensions(w, h);
            s.depth = depth;
            s.cachedTransform.localPosition = new Vector3(x, y, 0f);
            return s;
        }

        private void Build()
        {
            // A button that counts its clicks; no fade, so each state shows
            // in the frame it is entered.
            UIAtlasSprite buttonSprite = Sprite(root.gameObject, "btn_blue_normal", "Button", 200, 60, 0f, 420f, 10);
            UIToolkitUtil.AttachWidgetCollider(buttonSprite.gameObject);
            UIPushButton button = buttonSprite.gameObject.AddComponent<UIPushButton>();
            button.pressedSpriteName = "btn_blue_pressed";
            button.hoverSpriteName = "btn_blue_hover";
            button.disabledSpriteName = "btn_blue_disabled";
            button.duration = 0f;
            // Its caption is saved on a stand-in engine font without glyphs;
            // enabled, it takes the game controller's UI font.
            GameObject captionObject = UIToolkitUtil.AddChild(buttonSprite.gameObject, false);
            captionObject.name = "Caption";
            captionObject.SetActive(false);
            clickLabel = captionObject.AddComponent<UITextLabel>();
            clickLabel.trueTypeFont = new Font("CaptionStandIn");
            clickLabel.fontSize = 24;
            clickLabel.overflowMode = UITextLabel.Overflow.GrowBoth;
            clickLabel.effect = UITextLabel.Effect.Outline;
            clickLabel.effectColor = new Color(0.05f, 0.1f, 0.3f, 1f);
            clickLabel.depth = 11;
            clickLabel.text = "0";
            captionObject.SetActive(true);
            UIEventCallback.Add(button.clickCallbacks, delegate
            {
                clicks++;
                clickLabel.text = clicks.ToString();
                Say("button clicks " + clicks + " label " + clickLabel.text + " sender " + UIPushButton.current.name);
            });

            // Three toggles of one radio group, the first checked at start.
            for (int i = 0; i < 3; ++i)
            {
                UIAtlasSprite box = Sprite(root.gameObject, "frame_white", "Toggle" + i, 60, 60, -150f + 150f * i, 330f, 12);
                UIToolkitUtil.AttachWidgetCollider(box.gameObject);
                UIAtlasSprite mark = Sprite(box.gameObject, "check", "Mark" + i, 40, 40, 0f, 0f, 13);
                mark.type = UIImageBase.Type.Simple;
                UICheckToggle toggle = box.gameObject.AddComponent<UICheckToggle>();
                toggle.markWidget = mark;
                toggle.group = 1;
                toggle.initiallyChecked = i == 0;
                UIEventCallback.Add(toggle.changeCallbacks, delegate
                {
                    Say("toggle " + UICheckToggle.current.name + " " + UICheckToggle.current.value);
                });
            }

            // A slider over a 400-wide background with a value label.
            UIAtlasSprite track = Sprite(root.gameObject, "bar_back", "SliderBack", 400, 20, 0f, 250f, 14);
            UIToolkitUtil.AttachWidgetCollider(track.gameObject);
            UIAtlasSprite fill = Sprite(root.gameObject, "bar_hp", "SliderFill", 400, 20, 0f, 250f, 15);
            UISliderMeter slider = track.gameObject.AddComponent<UISliderMeter>();
            slider.backgroundWidget = track;
            slider.foregroundWidget = fill;
            slider.value = 0f;
            // Its value shows right of the track in the sheet's bitmap font,
            // set by the label's own hook, found by name.
            sliderLabel = UIToolkitUtil.CreateWidget<UITextLabel>(root.gameObject);
            sliderLabel.name = "SliderValue";
            sliderLabel.bitmapFont = sheet.GetComponent<UIFontAsset>();
            sliderLabel.overflowMode = UITextLabel.Overflow.GrowBoth;
            sliderLabel.pivot = UIWidget.Pivot.Left;
            sliderLabel.depth = 18;
            sliderLabel.cachedTransform.localPosition = new Vector3(215f, 250f, 0f);
            UIEventCallback.AddEntry(slider.changeCallbacks, new UIEventCallback(sliderLabel, "SetCurrentProgress"));
            slider.dragFinishedHandler = delegate { Say("slider released at " + sliderLabel.text); };

            // A meter that stays at a quarter.
            UIAtlasSprite meterBack = Sprite(root.gameObject, "bar_back", "MeterBack", 400, 20, 0f, 200f, 16);
            UIAtlasSprite meterFill = Sprite(root.gameObject, "bar_exp", "MeterFill", 400, 20, 0f, 200f, 17);
            UIProgressMeter meter = meterBack.gameObject.AddComponent<UIProgressMeter>();
            meter.backgroundWidget = meterBack;
            meter.foregroundWidget = meterFill;
            meter.value = 0.25f;

            // A vertical scroll view over a grid of 30 items, three a row,
            // with a scroll bar whose bar has its own collider.
            GameObject holder = UIToolkitUtil.AddChild(root.gameObject, false);
            holder.name = "ListHolder";
            holder.transform.localPosition = new Vector3(0f, -150f, 0f);
            GameObject listObject = UIToolkitUtil.AddChild(holder, false);
            listObject.name = "List";
            listPanel = listObject.AddComponent<UIPanel>();
            listPanel.depth = 5;
            listPanel.clipMode = UIPanelClipMode.ShaderClip;
            listPanel.clipRegion = new Vector4(0f, 0f, 320f, 300f);
            listPanel.edgeSoftness = new Vector2(4f, 4f);
            scroller = listObject.AddComponent<UIDragScroller>();
            scroller.scrollAxes = UIDragScroller.ScrollAxes.VerticalOnly;
            scroller.onScrollFinished = delegate { Say("scroll finished"); };

            GameObject grid = UIToolkitUtil.AddChild(listObject, false);
            grid.name = "Grid";
            grid.transform.localPosition = new Vector3(-100f, 125f, 0f);
            for (int i = 0; i < 30; ++i)
            {
                UIAtlasSprite item = Sprite(grid, i % 2 == 0 ? "btn_green_normal" : "btn_red_normal", "Item" + i, 90, 40, 0f, 0f, 20 + i);
                UIToolkitUtil.AttachWidgetCollider(item.gameObject);
                item.gameObject.AddComponent<UIDragScrollForwarder>();
                item.gameObject.AddComponent<UICentreOnTap>();
            }
            UIChildLayout layout = grid.AddComponent<UIChildLayout>();
            layout.maxPerLine = 3;
            layout.cellWidth = 100f;
            layout.cellHeight = 50f;

            UIAtlasSprite barBack = Sprite(holder, "bar_back", "ScrollBack", 16, 300, 180f, 0f, 30);
            GameObject barObject = UIToolkitUtil.AddChild(holder, false);
            barObject.name = "ScrollBar";
            barObject.transform.localPosition = new Vector3(180f, 0f, 0f);
            UIAtlasSprite barFill = Sprite(barObject, "bar_exp", "ScrollThumb", 16, 300, 0f, 0f, 31);
            UIToolkitUtil.AttachWidgetCollider(barFill.gameObject);
            UIScrollMeter bar = barObject.AddComponent<UIScrollMeter>();
            bar.backgroundWidget = barBack;
            bar.foregroundWidget = barFill;
            bar.direction = MeterDirection.TopToBottom;
            scroller.verticalBar = bar;
            scroller.barVisibility = UIDragScroller.ScrollBarVisibility.AlwaysShown;
            StartCoroutine(ResetListAfterLayout());
            Say("controls stage built");
        }

        private System.Collections.IEnumerator ResetListAfterLayout()
        {
            yield return null;
            Check(clickLabel.trueTypeFont != null && clickLabel.trueTypeFont == GameController.instance.uiFont &&
                  clickLabel.bitmapFont == null, "the enabled caption took the controller's font");
            yield return null;
            scroller.ResetPosition();
            Say("list reset at " + listPanel.clipOffset.x + "," + listPanel.clipOffset.y);
        }
    }
}
