// Hosted checks of the controls: each builds its objects under the UI root,
// drives them by sending the toolkit's event messages with the event
// camera's statics set (or by their public operations), and removes them.
using System.Collections;
using System.Collections.Generic;
using System.Reflection;
using NuvraEngine;

namespace ToolkitTest
{
    // A wrapping list that counts the items that jumped.
    public class CountingWrapList : UIWrapList
    {
        public readonly List<int> jumped = new List<int>();
        protected override void UpdateItem(Transform item, int index) { jumped.Add(index); }
        protected override void Start() { }
    }

    public static class ControlsChecks
    {
        private static ControlsScenarios host;
        private static UISpriteSheet sheet;
        private static UIPanel root;

        public static IEnumerator Run(ControlsScenarios driver, UIPanel uiRoot, UISpriteSheet spriteSheet)
        {
            host = driver;
            sheet = spriteSheet;
            root = uiRoot;
            List<GameObject> made = new List<GameObject>();

            // Toggles need their Start, so they are built a frame ahead.
            List<string> reports = new List<string>();
            UICheckToggle[] radio = new UICheckToggle[3];
            for (int i = 0; i < 3; ++i)
            {
                radio[i] = Toggle("Radio" + i, 3, i == 1, reports, made);
            }
            UICheckToggle loose = Toggle("Loose", 0, false, reports, made);
            yield return null;
            ToggleChecks(radio, loose, reports);

            ButtonChecks(made);
            MeterChecks(made);
            LabelHookChecks(made);
            LayoutChecks(made);
            ScrollChecks(made);
            RecyclingChecks(made);
            AnimatorChecks(made);
            SoundChecks();
            yield return null;

            for (int i = 0; i < made.Count; ++i) Object.Destroy(made[i]);
            UICamera.activePointer = null;
            host.Finish("hosted");
        }

        private static void Check(bool ok, string what) { host.Count(ok, what); }

        private static GameObject Child(GameObject parent, string name, List<GameObject> made)
        {
            GameObject go = UIToolkitUtil.AddChild(parent, false);
            go.name = name;
            if (made != null) made.Add(go);
            return go;
        }

        private static UIAtlasSprite Sprite(GameObject parent, string name, int w, int h)
        {
            UIAtlasSprite s = UIToolkitUtil.CreateAtlasSprite(parent, sheet, "white");
            s.name = name;
            s.SetDimensions(w, h);
            s.alpha = 0f;
            return s;
        }

        private static UICheckToggle Toggle(string name, int group, bool on, List<string> reports, List<GameObject> made)
        {
            UIAtlasSprite box = Sprite(root.gameObject, name, 20, 20);
            made.Add(box.gameObject);
            UICheckToggle t = box.gameObject.AddComponent<UICheckToggle>();
            t.group = group;
            t.initiallyChecked = on;
            t.instantTransition = true;
            UIEventCallback.Add(t.changeCallbacks, delegate
            {
                reports.Add(UICheckToggle.current.name + "=" + UICheckToggle.current.value);
            });
            return t;
        }

        private static void ToggleChecks(UICheckToggle[] radio, UICheckToggle loose, List<string> reports)
        {
            reports.Sort();
            Check(string.Join(" ", reports.ToArray()) == "Loose=False Radio0=False Radio1=True Radio2=False",
                  "every toggle reports its start state once: " + string.Join(" ", reports.ToArray()));
            reports.Clear();

            radio[1].gameObject.SendMessage("OnClick");
            Check(radio[1].value && reports.Count == 0, "clicking the checked toggle of a group leaves it checked, unreported");

            bool earlierUnchecked = false;
            UIEventCallback.Add(radio[2].changeCallbacks, delegate
            {
                if (UICheckToggle.current == radio[2]) earlierUnchecked = !radio[1].value;
                loose.value = true;
            });
            radio[2].gameObject.SendMessage("OnClick");
            Check(radio[2].value && !radio[1].value && earlierUnchecked,
                  "checking another unchecks the first before its own callbacks run");
            Check(string.Join(" ", reports.ToArray()) == "Radio1=False Radio2=True",
                  "each toggle of the change reports once: " + string.Join(" ", reports.ToArray()));
            Check(loose.value && reports.Count == 2, "a callback that sets another toggle changes it without its report");
            Check(UICheckToggle.GetCheckedInGroup(3) == radio[2] && UICheckToggle.GetCheckedInGroup(9) == null,
                  "the checked toggle of a group is found; an empty group has none");
        }

        private static void ButtonChecks(List<GameObject> made)
        {
            UIAtlasSprite sprite = Sprite(root.gameObject, "HostedButton", 40, 20);
            made.Add(sprite.gameObject);
            sprite.alpha = 1f;
            sprite.color = Color.white;
            UIToolkitUtil.AttachWidgetCollider(sprite.gameObject);
            UIPushButton button = sprite.gameObject.AddComponent<UIPushButton>();
            button.duration = 0.2f;
            button.hoverColor = new Color(0f, 1f, 0f, 1f);
            button.pressedColor = new Color(1f, 0f, 0f, 1f);
            button.disabledColor = new Color(0.5f, 0.5f, 0.5f, 1f);

            button.isEnabled = false;
            Check(button.state == UIStateTint.TintState.Disabled && sprite.color == button.disabledColor,
                  "a button switched off shows its disabled colour at once");
            button.isEnabled = true;
            Check(button.state == UIStateTint.TintState.Normal && sprite.color == Color.white,
                  "leaving Disabled is instant too");

            button.SetState(UIStateTint.TintState.Hover, false);
            UIColorAnimator fade = sprite.GetComponent<UIColorAnimator>();
            Check(fade != null && fade.enabled && fade.durationSeconds == 0.2f, "a hover fades over the duration");
            fade.enabled = false;
            button.SetState(UIStateTint.TintState.Hover, false);
            Check(!fade.enabled, "asking for the state already shown starts no fade");

            UICamera.activeScheme = UICamera.PointerScheme.Touch;
            UICamera.activePointer = new UICamera.MouseOrTouch { currentTarget = sprite.gameObject, pressedTarget = sprite.gameObject };
            sprite.gameObject.SendMessage("OnPress", true);
            Check(button.state == UIStateTint.TintState.Pressed, "a press shows Pressed");
            button.normalColor = new Color(0f, 0f, 1f, 1f);
            Check(sprite.color == button.pressedColor, "setting the normal colour while pressed shows the pressed colour at once");
            sprite.gameObject.SendMessage("OnPress", false);
            Check(button.state == UIStateTint.TintState.Normal, "under touch a release over the button returns it to Normal");

            int clicks = 0;
            bool throwNow = true;
            UIEventCallback.Add(button.clickCallbacks, delegate
            {
                clicks++;
                if (throwNow) throw new System.InvalidOperationException("handler failure");
            });
            MethodInfo onClick = typeof(UIPushButton).GetMethod("OnClick", BindingFlags.Instance | BindingFlags.NonPublic);
            bool propagated = false;
            try { onClick.Invoke(button, null); }
            catch (TargetInvocationException e) { propagated = e.InnerException is System.InvalidOperationException; }
            throwNow = false;
            Check(propagated && UIPushButton.current == null, "a throwing click handler propagates and clears current");
            onClick.Invoke(button, null);
            Check(clicks == 2, "the next click still runs");
        }

        private static void MeterChecks(List<GameObject> made)
        {
            UIAtlasSprite fg = Sprite(root.gameObject, "MeterFg", 100, 10);
            made.Add(fg.gameObject);
            UIProgressMeter meter = fg.gameObject.AddComponent<UIProgressMeter>();
            meter.foregroundWidget = fg;
            int reports = 0;
            UIEventCallback.Add(meter.changeCallbacks, delegate { reports++; });
            meter.stepCount = 5;
            meter.value = 0.3f;
            Check(meter.value == 0.25f && reports == 1, "five steps show 0.3 as 0.25");
            meter.value = 0.32f;
            Check(reports == 1, "a change inside one step reports nothing");
            meter.value = 0.4f;
            Check(meter.value == 0.5f && reports == 2, "a change to the next step reports");
            meter.stepCount = 0;
            meter.value = 1.5f;
            Check(meter.value == 1f, "values are clamped");
            meter.direction = MeterDirection.RightToLeft;
            meter.value = 0.25f;
            Check(fg.drawRegion == new Vector4(0.75f, 0f, 1f, 1f), "an inverted meter shows the region from 0.75: " + fg.drawRegion);

            UIAtlasSprite other = Sprite(root.gameObject, "MeterOther", 100, 10);
            made.Add(other.gameObject);
            UIProgressMeter second = other.gameObject.AddComponent<UIProgressMeter>();
            int secondReports = 0;
            UIEventCallback.Add(second.changeCallbacks, delegate { secondReports++; });
            UIEventCallback.Add(meter.changeCallbacks, delegate { second.value = 0.1f; });
            meter.value = 0.6f;
            Check(second.value == 0.1f && secondReports == 0 && UIProgressMeter.current == null,
                  "a meter changed inside another's callbacks updates without its own report");

            UISliderMeter slider = other.gameObject.AddComponent<UISliderMeter>();
            slider.foregroundWidget = other;
            slider.value = 0f;
            slider.stepCount = 5;
            other.gameObject.SendMessage("OnKey", KeyCode.RightArrow);
            Check(slider.value == 0.25f, "an arrow steps a five-step slider by 0.25");
            slider.stepCount = 0;
            other.gameObject.SendMessage("OnKey", KeyCode.LeftArrow);
            Check(Mathf.Abs(slider.value - 0.125f) < 1e-6f, "and a continuous one by 0.125");

            GameObject barObject = Child(root.gameObject, "HostedBar", made);
            UIAtlasSprite barFg = Sprite(barObject, "BarFg", 100, 10);
            UIScrollMeter bar = barObject.AddComponent<UIScrollMeter>();
            bar.foregroundWidget = barFg;
            bar.barSize = 0.2f;
            bar.value = 0f;
            bar.UpdateVisuals();
            Vector4 r0 = barFg.drawRegion;
            bar.value = 1f;
            Vector4 r1 = barFg.drawRegion;
            bar.value = 0.5f;
            Vector4 rh = barFg.drawRegion;
            Check(Near(r0, new Vector4(0f, 0f, 0.2f, 1f)) && Near(r1, new Vector4(0.8f, 0f, 1f, 1f)) && Near(rh, new Vector4(0.4f, 0f, 0.6f, 1f)),
                  "a bar of 0.2 slides from (0, 0.2) to (0.8, 1)");
            bar.barSize = 1.3f;
            Check(bar.barSize == 1f, "the bar size is clamped");
        }

        private static UITextLabel HookLabel(string name, string hook, List<UIEventCallback> callbacks, List<GameObject> made)
        {
            UITextLabel l = UIToolkitUtil.CreateWidget<UITextLabel>(root.gameObject);
            l.name = name;
            made.Add(l.gameObject);
            if (hook != null) UIEventCallback.AddEntry(callbacks, new UIEventCallback(l, hook));
            return l;
        }

        // Labels hooked by name to a meter's and an option popup's change
        // callbacks show the value of whichever is reporting.
        private static void LabelHookChecks(List<GameObject> made)
        {
            UIAtlasSprite fg = Sprite(root.gameObject, "HookedMeter", 100, 10);
            made.Add(fg.gameObject);
            UIProgressMeter meter = fg.gameObject.AddComponent<UIProgressMeter>();
            meter.foregroundWidget = fg;
            UITextLabel number = HookLabel("Number", "SetCurrentProgress", meter.changeCallbacks, made);
            UITextLabel percent = HookLabel("Percent", "SetCurrentPercent", meter.changeCallbacks, made);
            meter.value = 0.3f;
            Check(number.text == "0.30" && percent.text == "30%", "a meter at 0.3 shows 0.30 and 30%: " + number.text + " " + percent.text);
            meter.value = 0.125f;
            Check(percent.text == "12%", "12.5 % rounds to the even 12 %, not " + percent.text);
            meter.value = 0.625f;
            Check(percent.text == "62%", "62.5 % rounds to the even 62 %, not " + percent.text);
            number.SetCurrentProgress();
            percent.SetCurrentPercent();
            number.SetCurrentSelection();
            Check(number.text != null && number.text.StartsWith("0.6") && percent.text == "62%",
                  "with no control reporting the hooks leave the text alone");

            UILanguageTable.UsePairTable("Hosted", new Dictionary<string, string> { { "opt.high", "High" } });
            UIOptionPopup popup = Child(root.gameObject, "Popup", made).AddComponent<UIOptionPopup>();
            popup.items.AddRange(new[] { "opt.low", "opt.high" });
            popup.isLocalized = true;
            UITextLabel choice = HookLabel("Choice", "SetCurrentSelection", popup.changeCallbacks, made);
            popup.value = "opt.high";
            Check(choice.text == "High" && UIOptionPopup.current == null, "a text-key choice shows translated: " + choice.text);
            popup.value = "opt.low";
            Check(choice.text == "opt.low", "a key without a text shows the key: " + choice.text);
            UILanguageTable.UsePairTable("Other", new Dictionary<string, string> { { "opt.low", "Bas" } });
            Check(choice.text == "Bas", "a language change reports the choice again, translated: " + choice.text);
            popup.value = null;
            Check(popup.value == null && choice.text == "Bas", "no choice reports nothing");

            UIOptionPopup plain = Child(root.gameObject, "PlainPopup", made).AddComponent<UIOptionPopup>();
            UITextLabel raw = HookLabel("Raw", "SetCurrentSelection", plain.changeCallbacks, made);
            UIOptionPopup seenInside = null;
            UIEventCallback.Add(popup.changeCallbacks, delegate
            {
                plain.value = "opt.low";
                seenInside = UIOptionPopup.current;
            });
            popup.value = "opt.low";
            Check(raw.text == "opt.low" && seenInside == popup && UIOptionPopup.current == null,
                  "a popup changed inside another's callbacks reports, then the first is current again");
        }

        private static bool Near(Vector4 a, Vector4 b)
        {
            return Mathf.Abs(a.x - b.x) < 1e-5f && Mathf.Abs(a.y - b.y) < 1e-5f && Mathf.Abs(a.z - b.z) < 1e-5f && Mathf.Abs(a.w - b.w) < 1e-5f;
        }

        private static void LayoutChecks(List<GameObject> made)
        {
            GameObject grid = Child(root.gameObject, "HostedGrid", made);
            for (int i = 0; i < 5; ++i) Child(grid, "Cell" + i, null);
            UIChildLayout layout = grid.AddComponent<UIChildLayout>();
            layout.maxPerLine = 2;
            layout.cellWidth = 100f;
            layout.cellHeight = 50f;
            typeof(UIChildLayout).GetField("isInitialized", BindingFlags.Instance | BindingFlags.NonPublic).SetValue(layout, true);
            layout.Reposition();
            Check(Positions(grid.transform) == "0,0 100,0 0,-50 100,-50 0,-100", "the grid fills rows of two: " + Positions(grid.transform));
            layout.layoutPivot = UIWidget.Pivot.Center;
            layout.Reposition();
            Check(Positions(grid.transform).StartsWith("-50,50 "), "a centre pivot moves the first cell to -50,50: " + Positions(grid.transform));

            GameObject table = Child(root.gameObject, "HostedTable", made);
            for (int i = 0; i < 5; ++i)
            {
                GameObject cell = Child(table, "Cell" + i, null);
                Sprite(cell, "Box" + i, 20, 10);
            }
            UITableLayout tl = table.AddComponent<UITableLayout>();
            tl.columnCount = 2;
            typeof(UITableLayout).GetField("initDone", BindingFlags.Instance | BindingFlags.NonPublic).SetValue(tl, true);
            tl.Reposition();
            Check(Positions(table.transform) == "10,-5 30,-5 10,-15 30,-15 10,-25", "the table lays rows of two cells: " + Positions(table.transform));
            table.transform.GetChild(1).localScale = new Vector3(2f, 2f, 1f);
            tl.Reposition();
            Check(Positions(table.transform).StartsWith("10,-10 40,-10 "), "a scaled cell takes twice its bounds: " + Positions(table.transform));

            UIAtlasSprite tall = Sprite(root.gameObject, "Tall", 40, 100);
            made.Add(tall.gameObject);
            UIHeightAnimator h = UIHeightAnimator.Begin(tall, 1f, 101);
            h.SampleAt(0.4f, false);
            int at04 = tall.height;
            h.SampleAt(0.5f, false);
            int at05 = tall.height;
            h.SampleAt(0.6f, false);
            int at06 = tall.height;
            h.from = 101;
            h.to = 102;
            h.SampleAt(0.5f, false);
            Check(at04 == 100 && at05 == 100 && at06 == 101 && tall.height == 102,
                  "heights round halves to even: " + at04 + " " + at05 + " " + at06 + " " + tall.height);
            h.enabled = false;
        }

        private class FinishReceiver : MonoBehaviour
        {
            public int messages;
            private void OnFaded(UIPropertyAnimator sender) { messages++; }
        }

        private static void AnimatorChecks(List<GameObject> made)
        {
            UIAtlasSprite faded = Sprite(root.gameObject, "Faded", 20, 20);
            made.Add(faded.gameObject);
            faded.alpha = 1f;
            UIAlphaAnimator instant = UIAlphaAnimator.Begin(faded.gameObject, 0f, 0.25f);
            Check(faded.alpha == 0.25f && !instant.enabled, "a fade of no duration lands at once and stops");

            faded.alpha = 1f;
            UIAlphaAnimator fade = UIAlphaAnimator.Begin(faded.gameObject, 0.5f, 0f);
            FinishReceiver receiver = faded.gameObject.AddComponent<FinishReceiver>();
            fade.finishReceiver = faded.gameObject;
            fade.finishMessage = "OnFaded";
            int finished = 0, nested = 0;
            UIAlphaAnimator inner = UIAlphaAnimator.Begin(Child(root.gameObject, "Inner", made), 0.1f, 0f);
            inner.AddFinishCallback(delegate { nested++; });
            fade.AddFinishCallback(delegate
            {
                finished++;
                Check(UIPropertyAnimator.finishingAnimator == fade, "the finishing animator is published");
                inner.Advance(20f, 0f);
                inner.Advance(21f, 1f);
            });
            fade.Advance(10f, 0f);
            fade.Advance(10.25f, 0.25f);
            Check(Mathf.Abs(faded.alpha - 0.5f) < 1e-4f && fade.enabled, "halfway through the fade the alpha is 0.5");
            fade.Advance(10.6f, 0.35f);
            Check(faded.alpha == 0f && !fade.enabled && finished == 1 && receiver.messages == 1 &&
                  UIPropertyAnimator.finishingAnimator == null,
                  "the end is applied, the animator stops and reports once by callback and message");
            Check(!inner.enabled && nested == 0, "an animator finishing inside another's report ends unreported");
            Check(fade.finishCallbacks.Count == 1, "a lasting finish callback stays for the next run");

            GameObject springy = Child(root.gameObject, "Springy", made);
            springy.transform.localPosition = new Vector3(5f, 5f, 0f);
            UISpringToTarget spring = UISpringToTarget.Begin(springy, new Vector3(5f, 5f, 0f), 10f);
            UISpringToTarget during = null;
            spring.onFinished = delegate { during = UISpringToTarget.current; };
            spring.Step(0.016f);
            Check(during == spring && UISpringToTarget.current == null && !spring.enabled,
                  "a spring started where it stands arrives at once, reporting itself as current");

            UIAtlasSprite both = Sprite(root.gameObject, "Both", 20, 20);
            made.Add(both.gameObject);
            UIPanel ownPanel = both.gameObject.AddComponent<UIPanel>();
            UIAnimatedAlpha pushed = both.gameObject.AddComponent<UIAnimatedAlpha>();
            pushed.widget = both;
            pushed.panel = ownPanel;
            pushed.alpha = 0.4f;
            pushed.SendMessage("Update");
            Check(Mathf.Abs(both.alpha - 0.4f) < 1e-5f && Mathf.Abs(ownPanel.alpha - 0.4f) < 1e-5f,
                  "an animated alpha reaches the widget and the panel on its object");
        }

        // UI sounds play on the listener's object at the stored level; with
        // no listener in the scene one is added to a camera.
        private static void SoundChecks()
        {
            Check(UIToolkitUtil.soundLevel == 1f, "a fresh home plays UI sounds at level 1");
            Check(UIToolkitUtil.PlayClip(null) == null, "no clip plays nothing");
            AudioClip clip = AudioClip.Create("blip", 4410, 1, 44100, false, false);
            AudioSource source = UIToolkitUtil.PlayClip(clip, 0.5f, 1.25f);
            AudioListener listener = source != null ? source.GetComponent<AudioListener>() : null;
            Check(source != null && listener != null && source.GetComponent<Camera>() != null && source.pitch == 1.25f,
                  "a clip plays on a listener added to the camera, at the asked pitch");
            UIToolkitUtil.soundLevel = 0.01f;
            Check(UIToolkitUtil.PlayClip(clip, 1f) == null && PlayerPrefs.GetFloat(UIToolkitUtil.SoundLevelKey, 1f) == 0.01f,
                  "a level that makes the clip inaudible plays nothing and is kept in the preferences");
            UIToolkitUtil.soundLevel = 1f;
            byte[] saved = { 7, 8, 9 };
            Check(UIToolkitUtil.SaveBytes("controls.bin", saved) && UIToolkitUtil.LoadBytes("controls.bin").Length == 3 &&
                  !UIToolkitUtil.SaveBytes("../controls.bin", saved) && UIToolkitUtil.LoadBytes("missing.bin") == null,
                  "small files go under the persistent data folder and nowhere else");
        }

        private static string Positions(Transform parent)
        {
            List<string> parts = new List<string>();
            for (int i = 0; i < parent.childCount; ++i)
            {
                Vector3 p = parent.GetChild(i).localPosition;
                parts.Add(p.x + "," + p.y);
            }
            return string.Join(" ", parts.ToArray());
        }

        private static float Field(UIDragScroller sv, string name)
        {
            return (float)typeof(UIDragScroller).GetField(name, BindingFlags.Instance | BindingFlags.NonPublic).GetValue(sv);
        }

        private static UIDragScroller View(string name, Vector4 clip, UIPanelClipMode mode, UIDragScroller.ScrollAxes axes,
                                           List<GameObject> made)
        {
            GameObject viewObject = Child(root.gameObject, name, made);
            UIPanel panel = viewObject.AddComponent<UIPanel>();
            panel.clipMode = mode;
            panel.clipRegion = clip;
            if (mode == UIPanelClipMode.ShaderClip) panel.edgeSoftness = new Vector2(4f, 4f);
            UIDragScroller view = viewObject.AddComponent<UIDragScroller>();
            view.scrollAxes = axes;
            return view;
        }

        // A press and one 20-pixel drag upwards; how far the view moved.
        private static float DragBy20(UIDragScroller view)
        {
            Camera cam = root.GetComponentInChildren<Camera>();
            Transform t = view.transform;
            float before = t.localPosition.y;
            UICamera.activeCamera = cam;
            UICamera.activePointerId = 1;
            UICamera.lastHitWorldPoint = t.position;
            Vector3 sp = cam.WorldToScreenPoint(t.position);
            UICamera.activePointer = new UICamera.MouseOrTouch { position = new Vector2(sp.x, sp.y) };
            view.PointerPressed(true);
            UICamera.activePointer.position = new Vector2(sp.x, sp.y + 20f);
            view.PointerDragged();
            float moved = t.localPosition.y - before;
            view.enabled = false;
            return moved;
        }

        private static void DragChecks(List<GameObject> made)
        {
            float scale = UIScreenRoot.ScaleForObject(root.gameObject);
            UIDragScroller inView = View("DragInView", new Vector4(0f, 0f, 100f, 100f), UIPanelClipMode.RegionOnly,
                                         UIDragScroller.ScrollAxes.VerticalOnly, made);
            Sprite(inView.gameObject, "Tall", 100, 300);
            float full = DragBy20(inView);

            UIDragScroller pastEnd = View("DragPastEnd", new Vector4(0f, 0f, 100f, 100f), UIPanelClipMode.RegionOnly,
                                          UIDragScroller.ScrollAxes.VerticalOnly, made);
            UIAtlasSprite high = Sprite(pastEnd.gameObject, "High", 100, 300);
            high.cachedTransform.localPosition = new Vector3(0f, 105f, 0f);
            float resisted = DragBy20(pastEnd);
            Check(Mathf.Abs(full - 20f * scale) < 0.05f && Mathf.Abs(resisted - 10f * scale) < 0.05f,
                  "a drag moves with the pointer, and half as far while the content is out of view: " + full + " " + resisted);
            UICamera.activePointer = null;
        }

        // Content exactly as wide as the view's inner area, 10 to the right:
        // the bar reads the fitting case (value 1, bar almost whole).
        private static void BarChecks(List<GameObject> made)
        {
            UIDragScroller view = View("BarView", new Vector4(0f, 0f, 200f, 100f), UIPanelClipMode.ShaderClip,
                                       UIDragScroller.ScrollAxes.HorizontalOnly, made);
            UIAtlasSprite wide = Sprite(view.gameObject, "Wide", 192, 50);
            wide.cachedTransform.localPosition = new Vector3(10f, 0f, 0f);
            GameObject barObject = Child(root.gameObject, "BarOfView", made);
            UIScrollMeter bar = barObject.AddComponent<UIScrollMeter>();
            view.horizontalBar = bar;
            view.RefreshBars(true);
            Check(bar.value == 1f && bar.barSize > 0.999f && bar.barSize < 1f,
                  "content as wide as the view takes the fitting branch: " + bar.value + " " + bar.barSize);
            view.enabled = false;
        }

        // A recycling list of ten values in a view 100 high: its build makes
        // items down to half a view past the bottom and slides them out from
        // the first; scrolled 60 on, the top item is parked and comes back
        // as the next value's, so no object is made.
        private static void RecyclingChecks(List<GameObject> made)
        {
            GameObject viewObject = Child(root.gameObject, "HostedRecycling", made);
            UIPanel panel = viewObject.AddComponent<UIPanel>();
            panel.clipMode = UIPanelClipMode.RegionOnly;
            panel.clipRegion = new Vector4(0f, 0f, 300f, 100f);
            UIDragScroller scroller = viewObject.AddComponent<UIDragScroller>();
            scroller.scrollAxes = UIDragScroller.ScrollAxes.VerticalOnly;
            RecyclingListView list = viewObject.AddComponent<RecyclingListView>();
            list.container = Child(viewObject, "Items", null);
            int madeItems = 0;
            list.SetFactory(delegate(object value, GameObject reusable)
            {
                GameObject item = reusable;
                if (item == null)
                {
                    madeItems++;
                    item = Sprite(root.gameObject, "Row", 280, 40).gameObject;
                }
                item.name = (string)value;
                return item;
            });
            list.Prepare();
            Check(!list.horizontal, "a vertical scroller makes a vertical list");
            for (int i = 0; i < 10; i++) list.AddLast("value" + i);
            list.Build();
            List<string> places = new List<string>();
            foreach (RecyclingListNode<GameObject> n in list.list.shown)
                places.Add(n.item.name + "@" + n.y + (n.item.transform.parent == list.container.transform ? "" : " elsewhere"));
            Check(string.Join(" ", places.ToArray()) == "value0@20 value1@-20 value2@-60 value3@-100",
                  "the build lays four rows under the container from its origin down: " + string.Join(" ", places.ToArray()));
            UISpringToTarget slide = list.list.shown.Last.Value.item.GetComponent<UISpringToTarget>();
            Check(slide != null && Mathf.Abs(slide.target.y + 100f) < 1e-3f && Mathf.Abs(list.list.shown.Last.Value.item.transform.localPosition.y - 20f) < 1e-3f,
                  "the last row starts on the first and slides to its place");
            GameObject top = list.list.shown.First.Value.item;
            panel.clipOffset = new Vector2(0f, -60f);
            list.UpdateOnce();
            Check(list.list.shown.Last.Value.item == top && top.name == "value4" && top.activeSelf && madeItems == 4,
                  "scrolled 60 on, the top row is parked and shows the next value: " + top.name + ", " + madeItems + " made");
            list.Clear();
            Check(list.Count() == 0 && list.list.shown.Count == 0, "a clear forgets the values and the rows");
        }

        private static void ScrollChecks(List<GameObject> made)
        {
            GameObject viewObject = Child(root.gameObject, "HostedView", made);
            UIPanel panel = viewObject.AddComponent<UIPanel>();
            panel.clipMode = UIPanelClipMode.RegionOnly;
            panel.clipRegion = new Vector4(0f, 0f, 100f, 100f);
            UIDragScroller view = viewObject.AddComponent<UIDragScroller>();
            view.scrollAxes = UIDragScroller.ScrollAxes.VerticalOnly;
            UIAtlasSprite content = Sprite(viewObject, "Content", 100, 300);

            view.WheelScrolled(1f);
            view.WheelScrolled(1f);
            view.WheelScrolled(-1f);
            Check(Field(view, "wheelAmount") == -0.25f, "a wheel step against the pending amount drops it first");

            int finished = 0;
            view.onScrollFinished = delegate { finished++; };
            content.cachedTransform.localPosition = new Vector3(0f, -100.3f, 0f);
            view.MarkBoundsDirty();
            Check(!view.RestrictToView(true), "a constrain offset of 0.3 is below the threshold");
            content.cachedTransform.localPosition = new Vector3(0f, -100.4f, 0f);
            view.MarkBoundsDirty();
            Check(view.RestrictToView(true) && Mathf.Abs(Mathf.Abs(viewObject.transform.localPosition.y) - 0.4f) < 1e-3f,
                  "one of 0.4 moves the view at once: " + viewObject.transform.localPosition.y);
            view.PointerPressed(true);
            view.PointerPressed(false);
            Check(finished == 1, "a release reports the end of scrolling once");

            DragChecks(made);
            BarChecks(made);

            // The spring mover shifts the clip offset exactly against each step.
            Vector3 startPos = viewObject.transform.localPosition;
            Vector2 startOffset = panel.clipOffset;
            UISpringMover mover = UISpringMover.Begin(viewObject, new Vector3(0f, 60f, 0f), 10f);
            mover.panel = panel;
            bool opposite = true;
            for (int i = 0; i < 5; ++i)
            {
                mover.Advance(0.016f);
                Vector3 p = viewObject.transform.localPosition;
                Vector2 o = panel.clipOffset;
                opposite &= Mathf.Abs((p.y - startPos.y) + (o.y - startOffset.y)) < 1e-3f;
            }
            Check(opposite && viewObject.transform.localPosition.y > startPos.y, "the clip offset moves opposite to each step");
            mover.enabled = false;
            // However many steps the frames cut a slide into, the clip window
            // ends where it stood: the offset at the target is the same.
            string ends = "";
            foreach (float[] steps in new[] { new[] { 0.016f }, new[] { 0.001f, 0.007f, 0.002f, 0.033f } })
            {
                viewObject.transform.localPosition = new Vector3(0f, 0.3f, 0f);
                panel.clipOffset = new Vector2(0f, 4.1f);
                UISpringMover slide = UISpringMover.Begin(viewObject, new Vector3(0f, 60.7f, 0f), 10f);
                slide.panel = panel;
                for (int i = 0; slide.enabled && i < 5000; ++i) slide.Advance(steps[i % steps.Length]);
                ends += (ends.Length > 0 ? " and " : "") + panel.clipOffset.y.ToString("R");
                Check(!slide.enabled && panel.clipOffset.y == (4.1f + 0.3f) - 60.7f,
                      "a slide's clip offset ends where its clip window stood: " + ends);
            }
            GameObject bare = Child(root.gameObject, "Bare", made);
            UISpringMover loose = UISpringMover.Begin(bare, new Vector3(10f, 0f, 0f), 10f);
            loose.Advance(0.5f);
            Check(bare.transform.localPosition.x > 9f, "a mover without a panel moves the transform only");
            loose.enabled = false;

            // Centring after a drag end: the nearest child is sprung to the centre.
            GameObject pageObject = Child(root.gameObject, "HostedPages", made);
            UIPanel pagePanel = pageObject.AddComponent<UIPanel>();
            pagePanel.clipMode = UIPanelClipMode.RegionOnly;
            pagePanel.clipRegion = new Vector4(0f, 0f, 100f, 100f);
            UIDragScroller pages = pageObject.AddComponent<UIDragScroller>();
            pages.scrollAxes = UIDragScroller.ScrollAxes.HorizontalOnly;
            GameObject strip = Child(pageObject, "Strip", null);
            for (int i = 0; i < 3; ++i)
            {
                UIAtlasSprite page = Sprite(strip, "Page" + i, 100, 100);
                page.cachedTransform.localPosition = new Vector3(100f * i - 30f, 0f, 0f);
            }
            UICenterOnItem centre = strip.AddComponent<UICenterOnItem>();
            pages.PointerPressed(true);
            pages.PointerPressed(false);
            UISpringMover pageMover = pageObject.GetComponent<UISpringMover>();
            Check(centre.centredChild != null && centre.centredChild.name == "Page0" && pageMover != null &&
                  pageMover.enabled && Mathf.Abs(pageMover.target.x - 30f) < 1e-3f,
                  "a drag end springs the nearest page to the centre: " + (pageMover != null ? pageMover.target.x.ToString() : "none"));
            if (pageMover != null) pageMover.enabled = false;
            // Moves too small to redraw the clip still move the clip window's
            // offset with the content, or the window would creep away.
            Vector3 heldAt = pageObject.transform.localPosition;
            Vector2 heldOffset = pagePanel.clipOffset;
            for (int i = 0; i < 500; ++i) pages.MoveBy(new Vector3(0.0004f, 0f, 0f));
            float creep = (pageObject.transform.localPosition.x - heldAt.x) + (pagePanel.clipOffset.x - heldOffset.x);
            Check(pageObject.transform.localPosition.x - heldAt.x > 0.19f && Mathf.Abs(creep) < 1e-3f,
                  "a scroller's small moves keep its clip window still: it crept by " + creep);

            // A wrapping list of five items of 100: those past half the ring jump.
            GameObject ringView = Child(root.gameObject, "HostedRing", made);
            UIPanel ringPanel = ringView.AddComponent<UIPanel>();
            ringPanel.clipMode = UIPanelClipMode.RegionOnly;
            ringPanel.clipRegion = new Vector4(0f, 0f, 100f, 300f);
            UIDragScroller ringScroll = ringView.AddComponent<UIDragScroller>();
            ringScroll.scrollAxes = UIDragScroller.ScrollAxes.VerticalOnly;
            GameObject ring = Child(ringView, "Ring", null);
            for (int i = 0; i < 5; ++i)
            {
                GameObject item = Child(ring, "Ring" + i, null);
                item.transform.localPosition = new Vector3(0f, -100f * i, 0f);
            }
            CountingWrapList wrap = ring.AddComponent<CountingWrapList>();
            wrap.cullOutOfView = false;
            wrap.SortByPosition();
            wrap.WrapItems();
            Check(string.Join(",", wrap.jumped.ConvertAll(i => i.ToString()).ToArray()) == "3,4" &&
                  ring.transform.GetChild(3).localPosition.y == 200f && ring.transform.GetChild(2).localPosition.y == -200f,
                  "items beyond 250 from the centre jump by 500: " + Positions(ring.transform));
        }
    }
}
