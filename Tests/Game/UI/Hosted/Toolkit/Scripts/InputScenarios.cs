// Text inputs in the real player. At its second update the driver builds a
// UI root with a name input from the shared prefab (name validation, submit
// logged), a password
// input holding "secret" and, off to the side, a scratch input its hosted
// checks select and type into through the input's own operations and
// keyboard events. The run's input timeline (input.txt) taps the name input,
// types "jOHN sMITH" and presses return. Lines go to the log with the prefix
// "input "; a failed check logs "input check failed: ...".
using System.Collections;
using NuvraEngine;

namespace ToolkitTest
{
    // Counts the clicks and the named calls its object receives.
    public class ClickCounter : MonoBehaviour
    {
        public int clicks;
        public int calls;

        private void OnClick() { clicks++; }
        private void Called(GameObject sender) { calls++; }
    }

    public partial class InputScenarios : MonoBehaviour
    {
        private const string SavedKey = "input.scratch";

        private int step;
        private int checks;
        private int failures;
        private UISpriteSheet sheet;
        private UIFontAsset font;
        private UIPanel root;
        private UITextInput nameInput;
        private UITextInput passwordInput;
        private int submits;
        private GameObject lastSelection;
        private UIOptionPopup popup;
        private bool popupWasOpen;
        private UITextLabel typed;
        private int typedFirstFrame = -1;
        private int triggerReports;
        private UITextLabel[] localisedLabels = new UITextLabel[2];

        private static void Say(string text) { Debug.Log("input " + text); }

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
            if (step != 2) return;
            GameObject holder = Resources.Load("Atlases/common") as GameObject;
            sheet = holder != null ? holder.GetComponent<UISpriteSheet>() : null;
            font = holder != null ? holder.GetComponent<UIFontAsset>() : null;
            Check(sheet != null && font != null, "the common sheet and its font load");
            if (sheet == null || font == null) return;
            root = UIToolkitUtil.BuildUIRoot(false);
            // The name input is the shared prefab; the others are built here.
            GameObject prefab = Resources.Load("Toolkit/textInput") as GameObject;
            Check(prefab != null && prefab.GetComponent<UITextInput>() != null, "the shared text input prefab loads");
            if (prefab == null) return;
            GameObject placed = UIToolkitUtil.AddChild(root.gameObject, prefab);
            placed.name = "NameInput";
            placed.transform.localPosition = new Vector3(0f, 300f, 0f);
            nameInput = placed.GetComponent<UITextInput>();
            Check(nameInput.label != null && nameInput.label.maxLines == 1 && nameInput.label.bitmapFont == font,
                  "the prefab's input shows a single-line label in the sheet's font");
            nameInput.label.color = new Color(0.7f, 0.7f, 0.7f, 1f);
            nameInput.defaultText = "Your name";
            nameInput.validation = UITextInput.Validation.Name;
            nameInput.characterLimit = 16;
            UIEventCallback.Add(nameInput.onSubmit, delegate
            {
                Say("submitted \"" + UITextInput.current.value + "\" by " + UITextInput.current.name);
            });
            passwordInput = Field("PasswordInput", 0f, 220f, "Password");
            passwordInput.inputType = UITextInput.InputType.Password;
            passwordInput.value = "secret";
            StartCoroutine(HostedChecks());
        }

        private UITextInput Field(string name, float x, float y, string placeholder)
        {
            UIAtlasSprite back = UIToolkitUtil.CreateAtlasSprite(root.gameObject, sheet, "frame_white");
            back.name = name;
            back.type = UIImageBase.Type.Sliced;
            back.SetDimensions(300, 40);
            back.depth = 10;
            back.cachedTransform.localPosition = new Vector3(x, y, 0f);
            UIToolkitUtil.AttachWidgetCollider(back.gameObject);
            UITextLabel label = UIToolkitUtil.CreateWidget<UITextLabel>(back.gameObject);
            label.name = "Label";
            label.bitmapFont = font;
            label.fontSize = 16;
            label.pivot = UIWidget.Pivot.Left;
            label.overflowMode = UITextLabel.Overflow.Truncate;
            label.maxLines = 1;
            label.SetDimensions(280, 20);
            label.color = new Color(0.7f, 0.7f, 0.7f, 1f);
            label.depth = 11;
            label.cachedTransform.localPosition = new Vector3(-140f, 0f, 0f);
            label.text = placeholder;
            UITextInput input = back.gameObject.AddComponent<UITextInput>();
            input.label = label;
            input.activeTextColor = Color.white;
            input.caretColor = new Color(1f, 1f, 1f, 1f);
            return input;
        }

        private static IEnumerator Frames(int n)
        {
            for (int i = 0; i < n; ++i) yield return null;
        }

        private static void Type(UITextInput input, string text)
        {
            foreach (char c in text) input.Insert(c.ToString());
        }

        private IEnumerator HostedChecks()
        {
            yield return null;
            Camera cam = UICamera.primaryCamera;
            Vector3 at = cam.WorldToScreenPoint(nameInput.transform.position);
            Say("name input on screen at " + Mathf.RoundToInt(at.x) + "," + Mathf.RoundToInt(Screen.height - at.y) +
                " of " + Screen.width + "x" + Screen.height);
            Check(passwordInput.label.text == "******", "a password shows one mask per character, not " + passwordInput.label.text);

            // The player's keyboard is the on-screen one: the scratch input
            // hides its field, so that caret and selection stay the input's.
            UITextInput scratch = Field("Scratch", 2000f, 0f, "scratch");
            scratch.hideInput = true;
            yield return null;
            scratch.isSelected = true;
            yield return StartCoroutine(Frames(2));
            Check(UITextInput.selectedInput == scratch && UICamera.textInputFocused && UITextInput.keyboard != null,
                  "selecting the object focuses its input and opens the keyboard");

            // Characters typed one by one through each rule.
            string[,] cases =
            {
                { "Integer", "-12-3", "-123" },
                { "Float", "-1.5.2", "-1.52" },
                { "Name", "jOHN sMITH", "John Smith" },
                { "Username", "Ab_C9", "abc9" },
                { "Alphanumeric", "a-b c9", "abc9" },
            };
            for (int i = 0; i < cases.GetLength(0); ++i)
            {
                scratch.validation = (UITextInput.Validation)System.Enum.Parse(typeof(UITextInput.Validation), cases[i, 0]);
                scratch.value = "";
                Type(scratch, cases[i, 1]);
                Check(scratch.value == cases[i, 2], cases[i, 0] + " of " + cases[i, 1] + " gives " + scratch.value);
            }
            scratch.validation = UITextInput.Validation.None;

            // The limit cuts typing and pasting; text right of the caret stays.
            scratch.characterLimit = 5;
            scratch.value = "";
            scratch.Insert("abcdefg");
            Check(scratch.value == "abcde", "limit 5 keeps abcde of abcdefg, not " + scratch.value);
            scratch.value = "";
            UIToolkitUtil.systemClipboard = "pasted text";
            scratch.ProcessEvent(Event.KeyboardEvent("^v"));
            Check(scratch.value == "paste", "a paste is cut at the limit, not " + scratch.value);
            scratch.characterLimit = 0;
            scratch.value = "abcdefg";
            scratch.characterLimit = 5;
            scratch.selectionStart = 2;
            scratch.selectionEnd = 2;
            scratch.Insert("x");
            Check(scratch.value == "abcdefg", "text right of the caret stays past the limit, not " + scratch.value);
            scratch.characterLimit = 0;

            // Shift extends the selection, a plain arrow collapses it.
            scratch.value = "abcd";
            scratch.ProcessEvent(Event.KeyboardEvent("#left"));
            scratch.ProcessEvent(Event.KeyboardEvent("#left"));
            Check(scratch.selectionStart == 4 && scratch.selectionEnd == 2,
                  "shift-left twice selects 4..2, not " + scratch.selectionStart + ".." + scratch.selectionEnd);
            scratch.ProcessEvent(Event.KeyboardEvent("^c"));
            Check(UIToolkitUtil.systemClipboard == "cd", "copying the selection gives cd, not " + UIToolkitUtil.systemClipboard);
            scratch.ProcessEvent(Event.KeyboardEvent("left"));
            Check(scratch.selectionStart == 1 && scratch.selectionEnd == 1, "left without shift collapses the selection at 1");
            scratch.ProcessEvent(Event.KeyboardEvent("backspace"));
            scratch.ProcessEvent(Event.KeyboardEvent("delete"));
            Check(scratch.value == "cd", "backspace and delete around the caret leave cd, not " + scratch.value);

            // Return: a single-line input submits, a multi-line one breaks the line.
            int submitsBefore = submits;
            UIEventCallback.Add(scratch.onSubmit, delegate { submits++; });
            scratch.ProcessEvent(Event.KeyboardEvent("return"));
            Check(submits == submitsBefore + 1 && scratch.value == "cd", "return on a single line submits");
            // (Back to one line within the frame: a multi-line label shows the
            // keyboard's own field.)
            scratch.label.overflowMode = UITextLabel.Overflow.GrowHeight;
            scratch.label.maxLines = 0;
            scratch.ProcessEvent(Event.KeyboardEvent("return"));
            Check(submits == submitsBefore + 1 && scratch.value == "\ncd", "return on a multi-line input breaks the line at the caret");
            scratch.label.overflowMode = UITextLabel.Overflow.Truncate;
            scratch.label.maxLines = 1;

            // The caret and the selection are widgets over the label.
            scratch.value = "caret";
            scratch.ProcessEvent(Event.KeyboardEvent("#home"));
            Check(scratch.caret != null && scratch.caret.geometry.hasVertices, "the caret has its quad");
            Transform highlight = scratch.label.transform.Find(UITextInput.highlightName);
            Check(highlight != null && highlight.GetComponent<UITextureImage>().enabled, "a selection shows its highlight");

            // The hidden keyboard field: what follows its placeholder is
            // typed, an emptied field is one backspace.
            scratch.ProcessEvent(Event.KeyboardEvent("end"));
            UITextInput.keyboard.text = UITextInput.keyboardPlaceholder + "s";
            yield return null;
            Check(scratch.value == "carets" && UITextInput.keyboard.text == UITextInput.keyboardPlaceholder,
                  "text after the hidden field's placeholder is typed: " + scratch.value);
            UITextInput.keyboard.text = "";
            yield return null;
            Check(scratch.value == "caret", "an emptied hidden field is one backspace, not " + scratch.value);

            scratch.isSelected = false;
            yield return StartCoroutine(Frames(2));
            Check(UITextInput.selectedInput == null && scratch.label.text == "caret", "deselected, the label shows the value");
            Check(UITextInput.keyboard == null && !TouchScreenKeyboard.visible, "deselected, the keyboard is down");

            // A field left by switching its object off (its window closing)
            // takes the keyboard down with it.
            scratch.isSelected = true;
            yield return StartCoroutine(Frames(2));
            Check(UITextInput.keyboard != null && TouchScreenKeyboard.visible, "selected again, the keyboard is up");
            scratch.gameObject.SetActive(false);
            Check(UITextInput.keyboard == null && !TouchScreenKeyboard.visible, "a field whose object is switched off takes the keyboard down");
            scratch.gameObject.SetActive(true);
            scratch.isSelected = false;
            yield return null;

            // Kept while not selected; an empty value deletes the key.
            scratch.savedAs = SavedKey;
            scratch.value = "kept";
            Check(PlayerPrefs.GetString(SavedKey, "") == "kept", "a value set while not selected is kept");
            scratch.value = "";
            Check(!PlayerPrefs.HasKey(SavedKey) && scratch.label.text == "scratch", "an empty value deletes the key and shows the default");

            // A bitmap font without "*" masks with the fallback.
            GameObject fo = new GameObject("NoStar");
            UIFontAsset noStar = fo.AddComponent<UIFontAsset>();
            noStar.bitmapData = new UIBitmapFontData();
            noStar.bitmapData.GetGlyph('a', true).advance = 8;
            scratch.savedAs = null;
            scratch.label.bitmapFont = noStar;
            scratch.inputType = UITextInput.InputType.Password;
            scratch.value = "abc";
            Check(scratch.label.text == UITextInput.passwordMaskFallback + UITextInput.passwordMaskFallback + UITextInput.passwordMaskFallback,
                  "a font without the mask glyph uses the fallback");
            scratch.inputType = UITextInput.InputType.Standard;
            scratch.label.bitmapFont = font;

            // A localised label of an input changes its default text only.
            UILocalizedText localised = scratch.label.gameObject.AddComponent<UILocalizedText>();
            localised.key = "a_key_without_text";
            scratch.value = "typed";
            yield return null;
            Check(scratch.defaultText == "a_key_without_text" && scratch.value == "typed",
                  "a localised input label sets the default text, not the value");
            NuvraEngine.Object.Destroy(scratch.gameObject);
            ResponderChecks();
            PressEffectChecks();
            SpriteStateChecks();
            LegacyFocusChecks();
            yield return StartCoroutine(FitterChecks());
            yield return StartCoroutine(AnchorChecks());
            yield return StartCoroutine(FlipbookChecks());
            yield return StartCoroutine(ViewportChecks());
            yield return StartCoroutine(AnimatorTriggerChecks());
            CarryChecks();
            DragChecks();
            BindingChecks();
            PanChecks();
            yield return StartCoroutine(TextBoxChecks());
            FocusChecks();
            BuildShortcuts();
            PopupChecks();
            popup = Popup("Popup", 0f, -100f);
            UIEventCallback.Add(popup.changeCallbacks, delegate { Say("popup value " + UIOptionPopup.current.value); });
            // Its choice is kept for the next run in the same home.
            popup.gameObject.AddComponent<UIPrefsBinding>();
            // The language chooser and two labels in the active language.
            UIOptionPopup languages = Popup("LanguagePopup", 0f, -250f);
            languages.gameObject.AddComponent<UILanguagePopup>();
            string[] keys = { "greeting", "farewell" };
            for (int i = 0; i < keys.Length; ++i)
            {
                UITextLabel l = UIToolkitUtil.CreateWidget<UITextLabel>(root.gameObject);
                l.name = "Localised" + i;
                l.bitmapFont = font;
                l.overflowMode = UITextLabel.Overflow.GrowBoth;
                l.depth = 40;
                l.cachedTransform.localPosition = new Vector3(-80f + 160f * i, -330f, 0f);
                l.gameObject.AddComponent<UILocalizedText>().key = keys[i];
                localisedLabels[i] = l;
            }
            Say("hosted checks: " + checks + ", " + failures + " failed");
        }

        private UIDirectionalFocus Stop(string name, float x, float y)
        {
            GameObject go = UIToolkitUtil.AddChild(root.gameObject, false);
            go.name = name;
            go.transform.localPosition = new Vector3(x, y, 0f);
            return go.AddComponent<UIDirectionalFocus>();
        }

        private GameObject Plain(string name)
        {
            GameObject go = UIToolkitUtil.AddChild(root.gameObject, false);
            go.name = name;
            go.transform.localPosition = new Vector3(4000f, 0f, 0f);
            return go;
        }

        // Relays that point back at themselves stop; hooks do not nest.
        private void ResponderChecks()
        {
            GameObject a = Plain("RelayA"), b = Plain("RelayB");
            ClickCounter ca = a.AddComponent<ClickCounter>(), cb = b.AddComponent<ClickCounter>();
            UIEventForwarder self = a.AddComponent<UIEventForwarder>();
            self.forwardClick = true;
            self.target = a;
            a.SendMessage("OnClick");
            Check(ca.clicks == 1, "a forwarder aimed at its own object relays nothing");
            self.target = b;
            UIEventForwarder back = b.AddComponent<UIEventForwarder>();
            back.forwardClick = true;
            back.target = a;
            ca.clicks = 0;
            a.SendMessage("OnClick");
            Check(ca.clicks + cb.clicks == 1 + UIRelayDepth.MaxDepth && ca.clicks == 5,
                  "two forwarders aimed at each other stop after 8 relays, not " + (ca.clicks + cb.clicks));
            NuvraEngine.Object.DestroyImmediate(back);
            NuvraEngine.Object.DestroyImmediate(self);
            UIMessageSender sender = b.AddComponent<UIMessageSender>();
            sender.methodName = "OnClick";
            ca.clicks = cb.clicks = 0;
            b.SendMessage("OnClick");
            Check(cb.clicks == 1 + UIRelayDepth.MaxDepth, "a sender calling its own event on its own object stops after 8, not " + cb.clicks);
            NuvraEngine.Object.DestroyImmediate(sender);

            UIMessageSender quiet = a.AddComponent<UIMessageSender>();
            quiet.target = b;
            a.SendMessage("OnClick");
            Check(cb.calls == 0, "a sender without a method name never sends");
            quiet.methodName = "Called";
            quiet.wholeHierarchy = true;
            Plain("Child").transform.parent = b.transform;
            b.transform.Find("Child").gameObject.AddComponent<ClickCounter>();
            a.SendMessage("OnClick");
            Check(cb.calls == 1 && b.transform.Find("Child").GetComponent<ClickCounter>().calls == 1,
                  "a sender to the whole hierarchy reaches the target and its child");

            UIEventHooks first = a.AddComponent<UIEventHooks>(), second = b.AddComponent<UIEventHooks>();
            int secondRuns = 0;
            UIEventCallback.Add(second.clickHooks, delegate { secondRuns++; });
            UIEventCallback.Add(first.clickHooks, delegate { b.SendMessage("OnClick"); });
            a.SendMessage("OnClick");
            Check(secondRuns == 0 && UIEventHooks.current == null, "hooks started by other hooks do not run");
            b.SendMessage("OnClick");
            Check(secondRuns == 1, "hooks run on their own event");

            UIClickActivator activator = a.AddComponent<UIClickActivator>();
            activator.target = b;
            activator.activeState = false;
            a.SendMessage("OnClick");
            Check(!b.activeSelf, "a click activator switches its target off");
            NuvraEngine.Object.Destroy(a);
            NuvraEngine.Object.Destroy(b);
        }

        // Hover, press and release scale a control and bring it back.
        private void PressEffectChecks()
        {
            GameObject go = Plain("Pressed");
            UIPressScale scale = go.AddComponent<UIPressScale>();
            scale.duration = 0f;
            go.SendMessage("OnHover", true);
            Check(go.transform.localScale == new Vector3(1.1f, 1.1f, 1.1f), "hovered, a control grows to 1.1");
            go.SendMessage("OnPress", true);
            Check(go.transform.localScale == new Vector3(1.05f, 1.05f, 1.05f), "pressed, it is at 1.05");
            go.SendMessage("OnPress", false);
            Check(go.transform.localScale == Vector3.one, "released while not hovered, it is back at rest");
            go.SendMessage("OnSelect", true);
            Check(go.transform.localScale == Vector3.one, "selected under touch input it stays at rest");
            UIPressOffset offset = go.AddComponent<UIPressOffset>();
            offset.duration = 0f;
            scale.enabled = false;
            go.SendMessage("OnPress", true);
            Check(go.transform.localPosition == new Vector3(4002f, -2f, 0f) && go.transform.localScale == Vector3.one,
                  "the offset moves it by (2, -2) and a disabled scale ignores the press");
            NuvraEngine.Object.Destroy(go);
        }

        private UISizeFitter Fitter(GameObject source, UISizeFitter.UIFitMode mode)
        {
            UIAtlasSprite s = UIToolkitUtil.CreateAtlasSprite(root.gameObject, sheet, "frame_white");
            s.SetDimensions(50, 30);
            s.cachedTransform.localPosition = new Vector3(5000f, 0f, 0f);
            UISizeFitter f = s.gameObject.AddComponent<UISizeFitter>();
            f.sizeSource = source;
            f.fitMode = mode;
            f.referenceSize = new Vector2(100f, 100f);
            return f;
        }

        // Sprites fitted to a clipped panel and to a 200 x 100 widget.
        private IEnumerator FitterChecks()
        {
            GameObject po = UIToolkitUtil.AddChild(root.gameObject, false);
            UIPanel clipped = po.AddComponent<UIPanel>();
            clipped.clipMode = UIPanelClipMode.ShaderClip;
            clipped.clipRegion = new Vector4(0f, 0f, 300f, 200f);
            UIAtlasSprite wide = UIToolkitUtil.CreateAtlasSprite(root.gameObject, sheet, "frame_white");
            wide.SetDimensions(200, 100);
            wide.cachedTransform.localPosition = new Vector3(5000f, 0f, 0f);
            UISizeFitter inPanel = Fitter(po, UISizeFitter.UIFitMode.Both);
            inPanel.inset = new Vector2(10f, 10f);
            UISizeFitter cover = Fitter(wide.gameObject, UISizeFitter.UIFitMode.Cover);
            UISizeFitter contain = Fitter(wide.gameObject, UISizeFitter.UIFitMode.Contain);
            UISizeFitter across = Fitter(wide.gameObject, UISizeFitter.UIFitMode.Horizontal);
            yield return null;
            UIWidget a = inPanel.GetComponent<UIWidget>(), b = cover.GetComponent<UIWidget>();
            UIWidget c = contain.GetComponent<UIWidget>(), d = across.GetComponent<UIWidget>();
            Check(a.width == 290 && a.height == 190 && a.cachedTransform.localScale == Vector3.one,
                  "a sprite fitted to a 300 x 200 panel with a 10 inset is 290 x 190, not " + a.width + " x " + a.height);
            Check(b.width == 200 && b.height == 200, "cover of 100 x 100 on 200 x 100 is 200 x 200, not " + b.width + " x " + b.height);
            Check(c.width == 100 && c.height == 100, "contain of 100 x 100 on 200 x 100 is 100 x 100, not " + c.width + " x " + c.height);
            Check(d.width == 200 && d.height == 30, "horizontal fitting keeps the height: " + d.width + " x " + d.height);
            Check(!inPanel.enabled && !cover.enabled, "a run-once fitter disables itself after its fit");
            foreach (Component o in new Component[] { inPanel, cover, contain, across, wide, clipped })
                NuvraEngine.Object.Destroy(o.gameObject);
        }

        // Anchors to the whole screen of the unclipped root, to a widget's
        // side, and to nothing.
        private IEnumerator AnchorChecks()
        {
            GameObject corner = Plain("Corner");
            UISideAnchor toScreen = corner.AddComponent<UISideAnchor>();
            toScreen.container = root.gameObject;
            toScreen.side = UISideAnchor.Side.TopRight;
            UIAtlasSprite wide = UIToolkitUtil.CreateAtlasSprite(root.gameObject, sheet, "frame_white");
            wide.SetDimensions(200, 100);
            wide.cachedTransform.localPosition = new Vector3(5000f, 0f, 0f);
            GameObject middle = Plain("Middle");
            UISideAnchor toWidget = middle.AddComponent<UISideAnchor>();
            toWidget.container = wide.gameObject;
            toWidget.side = UISideAnchor.Side.Right;
            toWidget.relativeOffset = new Vector2(-0.5f, 0f);
            GameObject alone = Plain("Alone");
            alone.layer = 30;
            UISideAnchor toNothing = alone.AddComponent<UISideAnchor>();
            yield return null;
            UIScreenRoot sr = root.GetComponent<UIScreenRoot>();
            float half = sr != null ? sr.effectiveHeight * 0.5f : Screen.height * 0.5f;
            float halfWidth = Screen.width * half / Screen.height;
            Vector3 at = corner.transform.localPosition;
            Check(Mathf.Abs(at.x - halfWidth) < 0.01f && Mathf.Abs(at.y - half) < 0.01f && !toScreen.enabled,
                  "a top-right anchor on the unclipped root sits at the screen's corner " + halfWidth + "," + half + ", not " + at);
            Check(middle.transform.localPosition.x == 5000f && middle.transform.localPosition.y == 0f,
                  "half the width back from a widget's right side is its centre, not " + middle.transform.localPosition);
            Check(toNothing.enabled && alone.transform.localPosition == new Vector3(4000f, 0f, 0f),
                  "an anchor with nothing to anchor to stays where it is and enabled");
            foreach (GameObject o in new[] { corner, middle, alone, wide.gameObject }) NuvraEngine.Object.Destroy(o);
        }

        // Frames by prefix in text order, played once on the 30-frame clock.
        private IEnumerator FlipbookChecks()
        {
            // The common sheet holds the walking figure's frames.
            GameObject so = Plain("Frames");
            UIAtlasSprite sprite = UIToolkitUtil.CreateAtlasSprite(so, sheet, "idle");
            UISpriteFlipbook book = sprite.gameObject.AddComponent<UISpriteFlipbook>();
            book.snapSize = false;
            book.framePrefix = "walk_";
            Check(string.Join(",", new System.Collections.Generic.List<string>(book.frames).ToArray()) == "walk_1,walk_10,walk_2",
                  "the frames are walk_1, walk_10, walk_2 in text order");
            book.looping = false;
            book.frameRate = 30;
            book.Restart();
            yield return StartCoroutine(Frames(5));
            Check(!book.running && sprite.spriteName == "walk_2", "played once, it stops on its last frame: " + sprite.spriteName);
            book.framePrefix = "idle";
            book.Restart();
            yield return StartCoroutine(Frames(2));
            Check(book.frameCount == 1 && sprite.spriteName == "idle" && book.running, "a single frame never changes");
            NuvraEngine.Object.Destroy(so);
        }

        // One sprite per state of a button with a collider.
        private void SpriteStateChecks()
        {
            UIAtlasSprite look = UIToolkitUtil.CreateAtlasSprite(root.gameObject, sheet, "btn_blue_normal");
            look.cachedTransform.localPosition = new Vector3(5000f, 0f, 0f);
            UIToolkitUtil.AttachWidgetCollider(look.gameObject);
            UISpriteStateButton b = look.gameObject.AddComponent<UISpriteStateButton>();
            b.snapSizeToPixels = false;
            b.normalSpriteName = "btn_blue_normal";
            b.hoverSpriteName = "no_such_sprite";
            b.pressedSpriteName = "btn_blue_pressed";
            b.disabledSpriteName = "btn_blue_disabled";
            look.SendMessage("OnHover", true);
            Check(look.spriteName == "btn_blue_normal", "a sprite missing from the sheet leaves the sprite in place");
            look.SendMessage("OnPress", true);
            Check(look.spriteName == "btn_blue_pressed", "pressed, the button shows its pressed sprite");
            b.isEnabled = false;
            Check(look.spriteName == "btn_blue_disabled", "disabled, it shows its disabled sprite at once");
            look.SendMessage("OnPress", false);
            Check(look.spriteName == "btn_blue_disabled", "released while disabled, it stays disabled");
            NuvraEngine.Object.Destroy(look.gameObject);

            GameObject quiet = Plain("QuietButton");
            quiet.AddComponent<UIPushButton>();
            UISoundTrigger onButton = quiet.AddComponent<UISoundTrigger>();
            UISoundTrigger alone = Plain("Sound").AddComponent<UISoundTrigger>();
            Check(!onButton.canPlay && alone.canPlay, "a sound trigger on a disabled button stays silent, alone it plays");
            NuvraEngine.Object.Destroy(quiet);
            NuvraEngine.Object.Destroy(alone.gameObject);
        }

        // Markers at screen points (64, 480) and (192, 192) of the 640 x 960
        // screen: the viewport (0.1, 0.2, 0.2, 0.3) and an orthographic size
        // of 0.3 for a full size of 1.
        private IEnumerator ViewportChecks()
        {
            Camera ui = UICamera.primaryCamera;
            GameObject tl = Plain("TopLeftMarker"), br = Plain("BottomRightMarker");
            tl.transform.position = ui.ScreenToWorldPoint(new Vector3(64f, 480f, 0f));
            br.transform.position = ui.ScreenToWorldPoint(new Vector3(192f, 192f, 0f));
            GameObject co = new GameObject("Embedded");
            Camera cam = co.AddComponent<Camera>();
            cam.enabled = false;
            cam.orthographic = true;
            UICameraViewport vp = co.AddComponent<UICameraViewport>();
            vp.sourceCamera = ui;
            vp.topLeftCorner = tl.transform;
            yield return StartCoroutine(Frames(2));
            Check(cam.rect.width == 1f && cam.rect.height == 1f, "with one marker missing the viewport stays");
            vp.bottomRightCorner = br.transform;
            yield return null;
            Rect r = cam.rect;
            Check(Mathf.Abs(r.x - 0.1f) < 1e-4f && Mathf.Abs(r.y - 0.2f) < 1e-4f && Mathf.Abs(r.width - 0.2f) < 1e-4f &&
                  Mathf.Abs(r.height - 0.3f) < 1e-4f && Mathf.Abs(cam.orthographicSize - 0.3f) < 1e-4f,
                  "the markers give the viewport 0.1, 0.2, 0.2, 0.3 and size 0.3, not " + r + " " + cam.orthographicSize);
            foreach (GameObject o in new[] { tl, br, co }) NuvraEngine.Object.Destroy(o);
        }

        // A click plays both animators of the target and reports once, when
        // the slower has finished (checked at the end of the run); a group
        // that matches none reports never.
        private IEnumerator AnimatorTriggerChecks()
        {
            GameObject target = Plain("Animated");
            UIScaleAnimator grow = target.AddComponent<UIScaleAnimator>();
            grow.to = new Vector3(2f, 2f, 1f);
            grow.durationSeconds = 0.05f;
            UIPositionAnimator move = target.AddComponent<UIPositionAnimator>();
            move.from = target.transform.localPosition;
            move.to = move.from + new Vector3(10f, 0f, 0f);
            move.durationSeconds = 2f;
            grow.enabled = move.enabled = false;
            GameObject button = Plain("TriggerButton");
            UIPropertyAnimatorTrigger t = button.AddComponent<UIPropertyAnimatorTrigger>();
            t.animatorTarget = target;
            UIEventCallback.Add(t.finishedCallbacks, delegate { triggerReports++; });
            UIPropertyAnimatorTrigger none = button.AddComponent<UIPropertyAnimatorTrigger>();
            none.animatorTarget = target;
            none.animatorGroup = 5;
            UIEventCallback.Add(none.finishedCallbacks, delegate { triggerReports += 100; });
            yield return null;
            button.SendMessage("OnClick");
            yield return StartCoroutine(Frames(3));
            Check(triggerReports == 0 && !grow.enabled && move.enabled, "no report while the slower animator still runs");
        }

        // Older neighbour references become the current fields once.
        private void LegacyFocusChecks()
        {
            UIDirectionalFocus right = Stop("OldRight", 3100f, 0f);
            UIDirectionalFocus up = Stop("OldUp", 3000f, 100f);
            UIDirectionalFocus gone = Stop("Gone", 2900f, 0f);
            NuvraEngine.Object.DestroyImmediate(gone.gameObject);
            GameObject go = UIToolkitUtil.AddChild(root.gameObject, false);
            go.SetActive(false);
            UILegacyFocus legacy = go.AddComponent<UILegacyFocus>();
            legacy.legacyRight = right;
            legacy.legacyUp = up;
            legacy.upTarget = right.gameObject;
            legacy.legacyLeft = gone;
            go.SetActive(true);
            Check(legacy.rightTarget == right.gameObject && legacy.legacyRight == null, "an old neighbour becomes the field");
            Check(legacy.upTarget == right.gameObject && legacy.legacyUp == up, "a field already set is kept, and its old reference");
            Check(legacy.leftTarget == null, "a destroyed old neighbour is ignored");
            foreach (Object o in new Object[] { go, right.gameObject, up.gameObject }) NuvraEngine.Object.Destroy(o);
        }

        // Directional focus among stops far off the screen.
        private void FocusChecks()
        {
            UIDirectionalFocus from = Stop("From", 3000f, 0f);
            UIDirectionalFocus upper = Stop("Upper", 3100f, 50f);
            UIDirectionalFocus lower = Stop("Lower", 3100f, -50f);
            Check(from.GetRight() == lower.gameObject, "of two stops at the same distance the later one is taken");
            UIDirectionalFocus near = Stop("Near", 3030f, 0f);
            near.gameObject.AddComponent<UIPushButton>();
            Check(from.GetRight() == lower.gameObject, "a stop whose button is disabled is skipped");
            upper.gameObject.SetActive(false);
            lower.gameObject.SetActive(false);
            near.gameObject.SetActive(false);
            UIDirectionalFocus off = Stop("Off", 3000f + 10f * (float)System.Math.Cos(50.0 * System.Math.PI / 180.0), 10f * (float)System.Math.Sin(50.0 * System.Math.PI / 180.0));
            Check(from.GetRight() == null && from.GetUp() == off.gameObject,
                  "a stop 50 degrees off the right is never reached by it, but 40 degrees off the up is");
            off.gameObject.SetActive(false);
            UIDirectionalFocus left = Stop("Left", 2900f, 0f);
            UIDirectionalFocus below = Stop("Below", 3000f, -100f);
            from.constraint = UIDirectionalFocus.FocusConstraint.ExplicitOnly;
            Check(from.GetLeft() == null, "only explicit neighbours: no left neighbour, no move");
            from.leftTarget = left.gameObject;
            Check(from.GetLeft() == left.gameObject, "only explicit neighbours: the left neighbour");
            from.constraint = UIDirectionalFocus.FocusConstraint.None;
            from.leftTarget = null;
            // Tab prefers right, then down.
            from.SendMessage("OnKey", KeyCode.Tab);
            Check(UICamera.pendingSelection == below.gameObject, "tab with nothing to the right goes down");
            foreach (UIDirectionalFocus f in new[] { from, upper, lower, near, off, left, below })
                NuvraEngine.Object.Destroy(f.gameObject);
        }

        // Two buttons bound to the key B, one of them only with Control, and
        // two stops the arrow keys move between; the timeline presses them.
        private void BuildShortcuts()
        {
            // The event camera of a phone leaves keys alone; this one has a
            // keyboard attached.
            UICamera.primaryEventCamera.keyboardInput = true;
            string[] names = { "Shortcut", "ControlShortcut" };
            for (int i = 0; i < 2; ++i)
            {
                UIAtlasSprite s = UIToolkitUtil.CreateAtlasSprite(root.gameObject, sheet, "btn_blue_normal");
                s.name = names[i];
                s.SetDimensions(140, 50);
                s.depth = 20;
                s.cachedTransform.localPosition = new Vector3(-80f + 160f * i, 100f, 0f);
                UIToolkitUtil.AttachWidgetCollider(s.gameObject);
                UIPushButton b = s.gameObject.AddComponent<UIPushButton>();
                b.duration = 0f;
                UIKeyShortcut k = s.gameObject.AddComponent<UIKeyShortcut>();
                k.keyCode = KeyCode.B;
                k.modifier = i == 0 ? UIKeyShortcut.ShortcutModifier.None : UIKeyShortcut.ShortcutModifier.Control;
                UIEventCallback.Add(b.clickCallbacks, delegate { Say("shortcut clicked " + UIPushButton.current.name); });
                UIDirectionalFocus f = s.gameObject.AddComponent<UIDirectionalFocus>();
                f.selectOnEnable = false;
            }
        }

        private UIOptionPopup Popup(string name, float x, float y)
        {
            UIAtlasSprite back = UIToolkitUtil.CreateAtlasSprite(root.gameObject, sheet, "frame_gold");
            back.name = name;
            back.type = UIImageBase.Type.Sliced;
            back.SetDimensions(200, 40);
            back.depth = 30;
            back.cachedTransform.localPosition = new Vector3(x, y, 0f);
            UIToolkitUtil.AttachWidgetCollider(back.gameObject);
            UIOptionPopup p = back.gameObject.AddComponent<UIOptionPopup>();
            p.spriteSheet = sheet;
            p.bitmapFont = font;
            p.backgroundSpriteName = "frame_white";
            p.highlightSpriteName = "bar_back";
            p.textColor = Color.white;
            p.items.AddRange(new[] { "First", "Second", "Third" });
            return p;
        }

        // The popup's list and keys on one off the screen, opened by hand.
        private void PopupChecks()
        {
            UIOptionPopup p = Popup("CheckedPopup", 3000f, 0f);
            p.isAnimated = false;
            int reports = 0;
            UIEventCallback.Add(p.changeCallbacks, delegate { reports++; });
            p.SendMessage("Start");
            Check(p.value == "First" && reports == 1, "a popup starts on its first item, reported once");
            p.Open();
            Check(p.isOpen, "a click opens the list");
            Transform list = p.transform.parent.Find("Drop-down List");
            Check(list != null && list.Find("0") != null && list.Find("2") != null &&
                  list.Find("1").GetComponent<UITextLabel>().text == "Second", "the list has one label per item, named 0, 1, 2");
            p.SendMessage("OnKey", KeyCode.UpArrow);
            Check(p.value == "First" && reports == 1, "up on the first item changes nothing");
            p.SendMessage("OnKey", KeyCode.DownArrow);
            p.SendMessage("OnKey", KeyCode.DownArrow);
            p.SendMessage("OnKey", KeyCode.DownArrow);
            Check(p.value == "Third" && reports == 3, "down moves to the last item and stops there, not " + p.value + " " + reports);
            p.value = null;
            Check(reports == 3, "a null value reports nothing");
            UIEventCallback.Add(p.changeCallbacks, delegate { if (UIOptionPopup.current.value == "Second") UIOptionPopup.current.value = "First"; });
            p.value = "Second";
            Check(p.value == "First" && reports == 4, "a change from its own callbacks is kept, not reported again");
            p.SendMessage("OnKey", KeyCode.Escape);
            Check(!p.isOpen, "escape closes the list");
            p.items.Clear();
            p.Open();
            Check(!p.isOpen, "a popup without items does not open");
            NuvraEngine.Object.Destroy(p.gameObject);
        }

        // "Hi. Go" at ten characters a second on the 30-frame clock, with a
        // fifth of a second more after the full stop: H, i, the stop, then
        // the space nine frames later, G and o three frames apart.
        private void StartTypewriter()
        {
            typed = UIToolkitUtil.CreateWidget<UITextLabel>(root.gameObject);
            typed.name = "Typed";
            typed.bitmapFont = font;
            typed.overflowMode = UITextLabel.Overflow.GrowBoth;
            typed.depth = 40;
            typed.cachedTransform.localPosition = new Vector3(0f, -400f, 0f);
            typed.text = "Hi. Go";
            TypewriterEffect effect = typed.gameObject.AddComponent<TypewriterEffect>();
            effect.revealRate = 10;
            effect.sentencePause = 0.2f;
            UIEventCallback.Add(effect.doneCallbacks, delegate
            {
                Say("typewriter showed \"" + typed.text + "\" in " + (Time.frameCount - typedFirstFrame) + " frames after its first letter, running " +
                    TypewriterEffect.current.isRunning);
            });
            typed.text = "";
            typed.text = "Hi. Go";
        }

        private void LateUpdate()
        {
            if (popup != null && popup.isOpen != popupWasOpen)
            {
                popupWasOpen = popup.isOpen;
                Say("popup " + (popupWasOpen ? "opened" : "closed") + " with " + popup.value);
            }
            if (step > 40 && UICamera.selection != lastSelection)
            {
                lastSelection = UICamera.selection;
                Say("selected " + (lastSelection != null ? lastSelection.name : "nothing"));
            }
            if (step == 82)
            {
                // Two lines of the on-screen debug log, drawn at the top left.
                UIDebugLog.Log("debug log", 2, 0.5f);
                UIDebugLog.LogLine("second line");
                Say("debug log holds " + string.Join(" | ", new System.Collections.Generic.List<string>(UIDebugLog.heldLines).ToArray()));
            }
            if (step == 100) StartTypewriter();
            if (typed != null && typedFirstFrame < 0 && typed.text == "H") typedFirstFrame = Time.frameCount;
            if (step == 112)
            {
                BuildCarry();
                BuildMover();
                BuildChat();
                BuildTip();
                SharedPopupCheck();
                StartCoroutine(ClipTriggerChecks());
                if (tip != null) BuildFadeLabel();
            }
            if (step == 132 && carried != null)
            {
                ReportCarry();
                ReportMover();
            }
            if (step == 114)
            {
                Fill(chat, 1, 12);
                if (tip != null) TipChecks();
            }
            if (step == 136 && tip != null) UIHoverTip.ShowText("Hover tip");
            if (step == 137 && tip != null) ReportTip();
            if (step == 139)
            {
                ReportChat();
                if (fadeLabel != null) ReportFadeLabel();
            }
            if (step == 135) Say("animator trigger reports " + triggerReports);
            if (step == 115)
                Say("language " + UILanguageTable.activeLanguage + " labels " + localisedLabels[0].text + " / " + localisedLabels[1].text);
            if (step == 80 && nameInput != null)
                Say("name label \"" + nameInput.label.text + "\" value \"" + nameInput.value + "\" selected " + nameInput.isSelected);
        }
    }
}
