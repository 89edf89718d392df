// Scenario groups of the text entry field on the real player loop: its
// settings and presets, and (in the player that reports a desktop
// platform) the key path, the limit, cancel, the caret flash, the visible
// window and the caret and selection geometry.
using System.Collections;
using System.Collections.Generic;
using NuvraEngine.EventSystems;
using NuvraEngine.UI;

namespace NuvraEngine.UI.PlayerFixture
{
    public partial class UIScenarios
    {
        private IEnumerator TextEntryGroups(string group)
        {
            switch (group)
            {
                case "textfield": return TextFieldOnTouch();
                case "textkeys": return TextFieldKeys();
                case "desktop": return DesktopProcessor();
            }
            return null;
        }

        // A field with a text view child, enabled once both are set.
        private TextEntryField MakeField(string name, Transform parent, Vector2 size, TextEntryLineMode mode, string text)
        {
            GameObject go = Make(name, parent);
            go.SetActive(false);
            ((RectTransform)go.transform).sizeDelta = size;
            TextEntryField field = go.AddComponent<TextEntryField>();
            TextGraphic view = MakeText(name + "Text", go.transform, size, "");
            view.Placement = TextAnchor.UpperLeft;
            view.TextSize = 20;
            field.TextView = view;
            field.LineMode = mode;
            field.entryText = text;
            go.SetActive(true);
            return field;
        }

        private static Event Key(KeyCode code, char character, EventModifiers modifiers)
        {
            Event evt = new Event();
            evt.type = EventType.KeyDown;
            evt.keyCode = code;
            evt.character = character;
            evt.modifiers = modifiers;
            return evt;
        }

        private static Event Typed(char c)
        {
            return Key(KeyCode.None, c, 0);
        }

        private static string Bounds(List<UIVertex> vertices)
        {
            if (vertices.Count == 0)
                return "none";
            float minX = float.MaxValue, maxX = float.MinValue;
            foreach (UIVertex v in vertices)
            {
                minX = Mathf.Min(minX, v.position.x);
                maxX = Mathf.Max(maxX, v.position.x);
            }
            return vertices.Count + " vertices, x " + minX + ".." + maxX;
        }

        // ---- settings and presets, and the touch platform's road ----

        private IEnumerator TextFieldOnTouch()
        {
            Canvas canvas = MakeCanvas("FieldCanvas");
            TextEntryField field = MakeField("Field", canvas.transform, new Vector2(200f, 40f), TextEntryLineMode.OneLine, "");
            yield return null;
            Check("a new field: empty, mask *, flash 1.7, plain, one line, no limit",
                field.entryText == "" && field.MaskCharacter == '*' && field.CaretFlashRate == 1.7f &&
                    field.ContentKind == TextEntryContentKind.Plain && field.LineMode == TextEntryLineMode.OneLine &&
                    field.MaxLength == 0 && !field.IsEditing,
                field.entryText + " " + field.MaskCharacter + " " + field.CaretFlashRate + " " + field.ContentKind);
            Color tint = field.SelectionTint;
            Check("the selection tint is 168, 206, 255 at 192 of 255",
                tint.r == 0.65882355f && tint.g == 0.80784315f && tint.b == 1f && tint.a == 0.7529412f, "" + tint);

            field.ContentKind = TextEntryContentKind.Email;
            Check("the e-mail preset: one line, keyboard 7, the e-mail filter",
                field.LineMode == TextEntryLineMode.OneLine && (int)field.KeyboardKind == 7 &&
                    field.CharFilter == TextEntryCharFilter.Email, field.LineMode + " " + field.KeyboardKind + " " + field.CharFilter);
            field.CharFilter = TextEntryCharFilter.LettersDigits;
            Check("a filter set afterwards makes the content free and keeps the rest",
                field.ContentKind == TextEntryContentKind.Free && (int)field.KeyboardKind == 7 &&
                    field.LineMode == TextEntryLineMode.OneLine, field.ContentKind + " " + field.KeyboardKind);

            field.ContentKind = TextEntryContentKind.Plain;
            field.LineMode = TextEntryLineMode.ManyLinesEnterBreaks;
            field.ContentKind = TextEntryContentKind.PlainAutocorrect;
            Check("a plain preset keeps a many-line mode", field.LineMode == TextEntryLineMode.ManyLinesEnterBreaks &&
                field.InputKind == TextEntryInputKind.Autocorrect, field.LineMode + " " + field.InputKind);
            field.LineMode = TextEntryLineMode.OneLine;
            Check("a line mode change keeps an autocorrecting plain preset",
                field.ContentKind == TextEntryContentKind.PlainAutocorrect, "" + field.ContentKind);
            field.ContentKind = TextEntryContentKind.Email;
            field.LineMode = TextEntryLineMode.ManyLinesEnterFinishes;
            Check("a line mode change under the e-mail preset makes it free", field.ContentKind == TextEntryContentKind.Free,
                "" + field.ContentKind);
            field.ContentKind = TextEntryContentKind.MaskedDigits;
            Check("masked digits: hidden input, number pad, whole numbers",
                field.InputKind == TextEntryInputKind.Hidden && (int)field.KeyboardKind == 4 &&
                    field.CharFilter == TextEntryCharFilter.WholeNumber && field.LineMode == TextEntryLineMode.OneLine, "");

            int changes = 0;
            field.ChangedEvent.AddHandler(value => changes++);
            field.entryText = "1234";
            field.entryText = "1234";
            Check("setting the text it already has raises nothing", changes == 1, "" + changes);
            Check("a hidden field shows one mask character per character", field.TextView.Content == "****",
                field.TextView.Content);

            int platform = (int)Application.platform;
            field.HideKeyboardInputLine = false;
            bool storedOff = !field.HideKeyboardInputLine;
            field.HideKeyboardInputLine = true;
            Check("on this touch platform the stored input-line choice is read back",
                platform == 8 && storedOff && field.HideKeyboardInputLine && !TextEntryField.TakesKeyEvents, "" + platform);

            field.RunRebuildPhase(RebuildPhase.GraphicMain);
            field.RunRebuildPhase(RebuildPhase.LayoutFinish);
            Check("phases other than the late graphic one draw nothing", field.CaretRenderer == null, "caret made");

            TextEntryField bare = MakeField("Bare", canvas.transform, new Vector2(200f, 40f), TextEntryLineMode.OneLine, "");
            bare.TextView = null;
            bare.Activate();
            TextEntryField faceless = MakeField("Faceless", canvas.transform, new Vector2(200f, 40f), TextEntryLineMode.OneLine, "");
            faceless.TextView.Typeface = null;
            faceless.Activate();
            TextEntryField locked = MakeField("Locked", canvas.transform, new Vector2(200f, 40f), TextEntryLineMode.OneLine, "");
            locked.AcceptsInput = false;
            locked.Activate();
            Check("no text view, no font or no input: activation does nothing",
                !bare.IsEditing && !faceless.IsEditing && !locked.IsEditing, "");

            // The on-screen keyboard opens with the field's text; typed
            // characters do not go in on this platform.
            field.ContentKind = TextEntryContentKind.Plain;
            field.entryText = "ab";
            field.Activate();
            yield return null;
            field.AppendText("cd");
            Check("activation opens the on-screen keyboard with the text; appended text is the keyboard's business",
                field.IsEditing && TouchScreenKeyboard.visible && field.entryText == "ab",
                field.IsEditing + " " + TouchScreenKeyboard.visible + " '" + field.entryText + "'");
            field.HandleDeselect(null);
            Check("deselection ends the edit and closes the keyboard", !field.IsEditing, "");

            // The keyboard's own input line shown: the field draws nothing.
            TextEntryField lined = MakeField("Lined", canvas.transform, new Vector2(200f, 40f), TextEntryLineMode.OneLine, "x");
            lined.HideKeyboardInputLine = false;
            lined.Activate();
            yield return null;
            yield return null;
            Check("with the keyboard's input line shown no caret object is made", lined.IsEditing && lined.CaretRenderer == null,
                lined.IsEditing + " " + lined.CaretRenderer);
            lined.Deactivate();
            yield return null;
        }

        // ---- the desktop's key road ----

        private IEnumerator TextFieldKeys()
        {
            Canvas canvas = MakeCanvas("KeysCanvas");
            Check("this player reports a desktop platform", TextEntryField.TakesKeyEvents && (int)Application.platform == 13,
                "" + (int)Application.platform);
            TextEntryField field = MakeField("Field", canvas.transform, new Vector2(300f, 40f), TextEntryLineMode.OneLine, "hello");
            field.HideKeyboardInputLine = false;
            Check("off the touch platforms the field always draws its own caret", field.HideKeyboardInputLine, "false");
            Check("the copy buffer reads empty before anything was copied", TextEntryField.clipboardText == "",
                "'" + TextEntryField.clipboardText + "'");
            var changed = new List<string>();
            var finished = new List<string>();
            field.ChangedEvent.AddHandler(value => changed.Add(value));
            field.FinishedEvent.AddHandler(value => finished.Add(value));

            field.Activate();
            Check("activation selects the whole text", field.IsEditing && field.SelectedText == "hello", "'" + field.SelectedText + "'");
            field.Activate();
            Check("activating again changes nothing", field.SelectedText == "hello", "'" + field.SelectedText + "'");

            field.entryText = "hi";
            Check("a shorter text moves a stored position past its end to the end", field.AnchorIndex == 2 && field.CaretIndex == 2,
                field.AnchorIndex + " " + field.CaretIndex);
            field.entryText = "hello";
            field.SelectEntireText();

            // The limit is checked against the text after the selection went.
            field.MaxLength = 5;
            changed.Clear();
            field.HandleKeyEvent(Typed('x'));
            Check("at the limit a typed character replaces a selection, with two change events",
                field.entryText == "x" && changed.Count == 2, field.entryText + " " + changed.Count);
            field.entryText = "world";
            field.JumpToEnd(false);
            changed.Clear();
            field.HandleKeyEvent(Typed('y'));
            Check("at the limit without a selection a typed character is ignored", field.entryText == "world" && changed.Count == 0,
                field.entryText + " " + changed.Count);
            field.entryText = "abcdefg";
            field.JumpToEnd(false);
            field.StepLeft(true, false);
            changed.Clear();
            field.HandleKeyEvent(Typed('q'));
            Check("over the limit a one-character selection is deleted and nothing typed", field.entryText == "abcdef" &&
                changed.Count == 1, field.entryText + " " + changed.Count);
            // A pasted pair of surrogates goes in whole or not at all.
            field.MaxLength = 3;
            field.entryText = "ab";
            field.JumpToEnd(false);
            field.AppendText("\ud83d\ude00");
            string refused = field.entryText;
            field.MaxLength = 4;
            field.AppendText("\ud83d\ude00");
            Check("a character outside the basic plane that does not fit whole is not pasted by halves",
                refused == "ab" && field.entryText == "ab\ud83d\ude00", refused.Length + " " + field.entryText.Length);
            field.MaxLength = 0;

            field.entryText = "ab";
            field.JumpToEnd(false);
            field.HandleKeyEvent(Key(KeyCode.Backspace, '\b', 0));
            field.HandleKeyEvent(Key(KeyCode.Home, '\0', 0));
            changed.Clear();
            field.HandleKeyEvent(Key(KeyCode.Backspace, '\b', 0));
            field.HandleKeyEvent(Key(KeyCode.End, '\0', 0));
            field.HandleKeyEvent(Key(KeyCode.Delete, (char)127, 0));
            Check("backspace takes one; at the start it and delete at the end change nothing",
                field.entryText == "a" && changed.Count == 0, field.entryText + " " + changed.Count);
            field.HandleKeyEvent(Key(KeyCode.Tab, '\t', 0));
            Check("tab in a one-line field is ignored", field.entryText == "a", field.entryText);
            field.HandleKeyEvent(Key(KeyCode.A, 'a', EventModifiers.Control));
            Check("control and a selects everything", field.SelectedText == "a", field.SelectedText);

            TextEntryField.clipboardText = "p\nq";
            field.HandleKeyEvent(Key(KeyCode.V, 'v', EventModifiers.Control));
            Check("a paste drops the line break and replaces the selection", field.entryText == "pq", field.entryText);
            field.JumpToStart(false);
            field.StepRight(true, false);
            field.HandleKeyEvent(Key(KeyCode.X, 'x', EventModifiers.Control));
            Check("cut copies the selection and removes it", field.entryText == "q" && TextEntryField.clipboardText == "p",
                field.entryText + " " + TextEntryField.clipboardText);

            // Cancel: the text of the edit's start comes back with the event.
            field.Deactivate();
            field.entryText = "kept";
            field.Activate();
            finished.Clear();
            field.HandleKeyEvent(Typed('z'));
            KeyPressOutcome outcome = field.HandleKeyEvent(Key(KeyCode.Escape, (char)27, 0));
            if (outcome == KeyPressOutcome.Finish)
                field.Deactivate();
            Check("escape ends the edit, restores the text and raises it finished with both positions at 0",
                outcome == KeyPressOutcome.Finish && field.WasCancelled && field.entryText == "kept" && finished.Count == 1 &&
                    finished[0] == "kept" && field.AnchorIndex == 0 && field.CaretIndex == 0,
                outcome + " " + field.entryText + " " + finished.Count);
            Check("return in a one-line field finishes", field.HandleKeyEvent(Key(KeyCode.Return, '\n', 0)) == KeyPressOutcome.Finish,
                "continue");

            // The flash: a rate of 0 keeps the caret on; 1.7 turns it off
            // after 1 / 1.7 s.
            field.CaretFlashRate = 0f;
            field.Activate();
            bool steady = true;
            for (int i = 0; i < 30; ++i)
            {
                yield return null;
                steady &= field.CaretShown;
            }
            Check("a flash rate of 0 shows a steady caret", steady, "went off");
            field.Deactivate();
            field.CaretFlashRate = 1.7f;
            field.Activate();
            float start = Time.unscaledTime;
            float off = -1f;
            for (int i = 0; i < 40 && off < 0f; ++i)
            {
                yield return null;
                if (!field.CaretShown)
                    off = Time.unscaledTime - start;
            }
            Check("at 1.7 the caret goes off after 1 / 1.7 s of unscaled time", off > 0.58f && off < 0.66f, "" + off);
            field.Deactivate();

            // The window of a one-line text wider than the field.
            TextEntryField wide = MakeField("Wide", canvas.transform, new Vector2(100f, 40f), TextEntryLineMode.OneLine,
                "WWWWWWWWWWWWWWWWWWWW");
            wide.Activate();
            wide.JumpToEnd(false);
            yield return null;
            int endStart = wide.WindowStart;
            string endShown = wide.TextView.Content;
            var vertices = new List<UIVertex>();
            wide.FillCaretGeometry(vertices);
            Rect r = wide.TextView.GetRectTransform().rect;
            float caretX = vertices.Count == 4 ? vertices[0].position.x : float.NaN;
            Check("at the end the window shows the last characters that fit", endStart > 0 &&
                endShown.Length == 20 - endStart, endStart + " '" + endShown + "'");
            Check("the caret at the end of the shown text stays inside the right edge", vertices.Count == 4 &&
                caretX <= r.xMax + 0.5f && caretX > r.xMax - 20f, Bounds(vertices) + " xMax " + r.xMax);
            wide.JumpToStart(false);
            yield return null;
            Check("back at 0 the window starts at the text's start", wide.WindowStart == 0, "" + wide.WindowStart);

            // Selections over lines: one rectangle per line.
            TextEntryField lines = MakeField("Lines", canvas.transform, new Vector2(300f, 200f),
                TextEntryLineMode.ManyLinesEnterBreaks, "one\ntwo\nsix");
            lines.Activate();
            yield return null;
            vertices.Clear();
            lines.FillCaretGeometry(vertices);
            Check("a selection over three lines draws three rectangles", vertices.Count == 12, Bounds(vertices));
            lines.JumpToStart(false);
            for (int i = 0; i < 4; ++i)
                lines.StepRight(true, false);
            yield return null;
            vertices.Clear();
            lines.FillCaretGeometry(vertices);
            Check("a selection ending at a line's first character leaves that line out", vertices.Count == 4, Bounds(vertices));
            lines.JumpToStart(false);
            for (int i = 0; i < 5; ++i)
                lines.StepRight(false, false);
            lines.LineUp(false, true);
            int up = lines.CaretIndex;
            lines.LineDown(false, true);
            // The target is the first character at or right of the origin's
            // x: from "w" (after the narrow "t") up to "n"; from "n" (after
            // the wide "o") down past "w" to "o".
            Check("line up and down go to the first character at or right of the column: 5 up to 1, down to 6",
                up == 1 && lines.CaretIndex == 6, up + " " + lines.CaretIndex);
            lines.JumpToEnd(false);
            lines.HandleKeyEvent(Key(KeyCode.Return, '\n', 0));
            Check("return in a line-breaking field inserts a line feed", lines.entryText == "one\ntwo\nsix\n",
                lines.entryText.Replace("\n", "|"));
            lines.Deactivate();

            // The caret object: made once, beside the text, first in order.
            Transform caret = field.TextView.transform.parent.GetChild(0);
            Check("the caret object is the text view's first sibling, named after the field",
                field.CaretRenderer != null && caret == field.CaretRenderer.transform && caret.name == "Field Input Caret",
                caret.name);
            CanvasRenderer made = field.CaretRenderer;
            field.Activate();
            yield return null;
            Check("a later edit reuses it", field.CaretRenderer == made, "a new caret");
            field.Deactivate();

            // A submit on an idle field activates it at its next update.
            var data = new BaseEventData(null);
            field.HandleSubmit(data);
            Check("a submit does not activate at once", !field.IsEditing, "editing");
            field.HandleUpdateSelected(data);
            Check("the next update activates and leaves the event unused", field.IsEditing && !data.used, "" + data.used);
            field.Deactivate();

            // A point in the middle of a character maps to the next index.
            field.entryText = "WWW";
            yield return null;
            TextGenerator drawn = field.TextView.DrawGenerator;
            float ppu = field.TextView.GlyphPixelsPerUnit;
            UICharInfo second = drawn.characters[1];
            float middle = (second.cursorPos.x + second.charWidth * 0.5f) / ppu;
            float lineY = field.TextView.GetRectTransform().rect.yMax - 2f;
            int atMiddle = field.IndexAtLocalPoint(new Vector2(middle, lineY));
            int leftHalf = field.IndexAtLocalPoint(new Vector2(middle - 2f, lineY));
            Check("the middle of a character maps to the next index, its left half to it", atMiddle == 2 && leftHalf == 1,
                atMiddle + " " + leftHalf);

            // Screen points to the text's space: straight on an overlay, along
            // the camera's ray on a camera canvas.
            Vector2 centre = new Vector2(Screen.width / 2f, Screen.height / 2f);
            TextEntryField centred = MakeField("Centred", canvas.transform, new Vector2(200f, 40f), TextEntryLineMode.OneLine, "c");
            Vector2 onOverlay = centred.ScreenPointToTextLocal(centre + new Vector2(30f, 10f));
            GameObject eye = Make("FieldEye", null);
            Camera camera = eye.AddComponent<Camera>();
            Canvas cameraCanvas = MakeCanvas("FieldCameraCanvas");
            cameraCanvas.renderMode = RenderMode.ScreenSpaceCamera;
            cameraCanvas.worldCamera = camera;
            TextEntryField framed = MakeField("Framed", cameraCanvas.transform, new Vector2(200f, 40f), TextEntryLineMode.OneLine, "f");
            yield return null;
            yield return null;
            Vector2 onCamera = framed.ScreenPointToTextLocal(centre + new Vector2(30f, 10f));
            Check("a screen point maps into the text's space on an overlay and through the camera on a camera canvas",
                (onOverlay - new Vector2(30f, 10f)).length < 0.5f && (onCamera - new Vector2(30f, 10f)).length < 0.5f,
                onOverlay + " " + onCamera);

            field.AcceptsInput = false;
            field.Activate();
            field.AcceptsInput = true;
            field.Activate();
            finished.Clear();
            field.AcceptsInput = false;
            field.Deactivate();
            Check("deactivating a field that takes no input raises nothing", !field.IsEditing && finished.Count == 0,
                "" + finished.Count);
            yield return null;
        }
    }
}
