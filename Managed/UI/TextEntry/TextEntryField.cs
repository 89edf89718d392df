// The package's editable text: a one-line or many-line field that is
// focused by a touch, a click or the selection, takes typed text (the
// engine's key events, or the on-screen keyboard where the platform has
// one, or an input-method composition), and shows it through a text graphic
// with a hint while empty, a flashing caret and a tinted selection drawn by a
// hidden caret object beside the text.
using System;
using System.Collections.Generic;
using NuvraEngine.EventSystems;
using NuvraEngine.Events;

namespace NuvraEngine.UI
{
    public class TextEntryField : InteractiveControl, IPointerClickHandler, IBeginDragHandler, IDragHandler,
        IEndDragHandler, IUpdateSelectedHandler, ISubmitHandler, ICanvasElement
    {
        // Appended to the field's own name for its caret object.
        private const string kCaretSuffix = " Input Caret";

        private static TouchScreenKeyboard sharedKeyboard;
        // The field that opened the shared keyboard: only its text is the
        // keyboard's.
        private static TextEntryField keyboardOwner;

        [SerializeField] private TextGraphic textView;
        [SerializeField] private Graphic hintGraphic;
        [SerializeField] private TextEntryFinishedEvent finishedEvent = new TextEntryFinishedEvent();
        [SerializeField] private TextEntryChangedEvent changedEvent = new TextEntryChangedEvent();
        [SerializeField] private string storedText = string.Empty;
        [SerializeField] private TextEntryContentKind contentKind = TextEntryContentKind.Plain;
        [SerializeField] private TextEntryInputKind inputKind = TextEntryInputKind.Plain;
        [SerializeField] private char maskCharacter = '*';
        [SerializeField] private TouchScreenKeyboardType keyboardKind = TouchScreenKeyboardType.Default;
        [SerializeField] private TextEntryLineMode lineMode = TextEntryLineMode.OneLine;
        [SerializeField] private bool hideKeyboardInputLine;
        [SerializeField] private TextEntryCharFilter charFilter = TextEntryCharFilter.Any;
        [SerializeField] private int maxLength;
        [SerializeField] private Color selectionTint = new Color(168f / 255f, 206f / 255f, 1f, 192f / 255f);
        [SerializeField] private float caretFlashRate = 1.7f;

        private CharCheckCallback charCheck;
        private RectTransform caretRect;
        private UIVertex[] caretVertices;
        private TextGenerator labelGenerator;
        private CanvasRenderer caretRenderer;
        private readonly List<UIVertex> caretVertexList = new List<UIVertex>();
        private Coroutine flashRoutine;
        private Coroutine dragScrollRoutine;
        private string textBeforeEdit = string.Empty;
        private Event eventScratch;
        private int anchorIndex;
        private int caretIndex;
        private bool editing;
        private bool activationPending;
        private bool dragSelecting;
        private bool dragBeyondRect;
        private bool caretShown;
        private float flashStartTime;
        private int windowStart;
        private int windowEnd;
        private bool cancelled;
        private bool pressLatched;
        private EventAction markForRebuildCallback;
        private EventAction relabelCallback;

        protected TextEntryField()
        {
        }

        // ---- settings ----

        public TextGraphic TextView { get { return textView; } set { PropertySetters.AssignReference(ref textView, value); } }
        public Graphic HintGraphic { get { return hintGraphic; } set { PropertySetters.AssignReference(ref hintGraphic, value); } }
        public TextEntryFinishedEvent FinishedEvent { get { return finishedEvent; } set { PropertySetters.AssignReference(ref finishedEvent, value); } }
        public TextEntryChangedEvent ChangedEvent { get { return changedEvent; } set { PropertySetters.AssignReference(ref changedEvent, value); } }
        public CharCheckCallback CharCheck { get { return charCheck; } set { PropertySetters.AssignReference(ref charCheck, value); } }
        public int MaxLength { get { return maxLength; } set { PropertySetters.AssignValue(ref maxLength, value); } }
        public char MaskCharacter { get { return maskCharacter; } set { PropertySetters.AssignValue(ref maskCharacter, value); } }
        public Color SelectionTint { get { return selectionTint; } set { PropertySetters.AssignColor(ref selectionTint, value); } }

        public float CaretFlashRate
        {
            get { return caretFlashRate; }
            set
            {
                if (PropertySetters.AssignValue(ref caretFlashRate, value) && editing)
                    StartFlashing();
            }
        }

        // Where the platform has an on-screen keyboard that may show its own
        // input line, the stored choice; elsewhere the field always draws its
        // own caret.
        public bool HideKeyboardInputLine
        {
            get
            {
                int platform = (int)Application.platform;
                if (platform == 8 || platform == 11 || platform == 22)
                    return hideKeyboardInputLine;
                return true;
            }
            set { PropertySetters.AssignValue(ref hideKeyboardInputLine, value); }
        }

        public TextEntryContentKind ContentKind
        {
            get { return contentKind; }
            set
            {
                if (PropertySetters.AssignValue(ref contentKind, value))
                    ApplyContentKind();
            }
        }

        public TextEntryLineMode LineMode
        {
            get { return lineMode; }
            set
            {
                if (PropertySetters.AssignValue(ref lineMode, value))
                    RequireContentKinds(TextEntryContentKind.Plain, TextEntryContentKind.PlainAutocorrect);
            }
        }

        public TextEntryInputKind InputKind
        {
            get { return inputKind; }
            set { if (PropertySetters.AssignValue(ref inputKind, value)) MarkContentFree(); }
        }

        public TouchScreenKeyboardType KeyboardKind
        {
            get { return keyboardKind; }
            set { if (PropertySetters.AssignValue(ref keyboardKind, value)) MarkContentFree(); }
        }

        public TextEntryCharFilter CharFilter
        {
            get { return charFilter; }
            set { if (PropertySetters.AssignValue(ref charFilter, value)) MarkContentFree(); }
        }

        // While the on-screen keyboard is open on a platform that has one, its
        // text is the field's text.
        public string entryText
        {
            get
            {
                if (sharedKeyboard != null && keyboardOwner == this && sharedKeyboard.active && !TakesKeyEvents)
                    return sharedKeyboard.text;
                return storedText;
            }
            set
            {
                if (value == null)
                    value = string.Empty;
                if (entryText == value)
                    return;
                storedText = value;
                if (sharedKeyboard != null && keyboardOwner == this)
                    sharedKeyboard.text = entryText;
                if (anchorIndex > storedText.Length)
                    anchorIndex = caretIndex = storedText.Length;
                NotifyChangedAndRelabel();
            }
        }

        public bool IsEditing { get { return editing; } }
        public bool WasCancelled { get { return cancelled; } }
        public bool IsMultiLine
        {
            get { return lineMode == TextEntryLineMode.ManyLinesEnterFinishes || lineMode == TextEntryLineMode.ManyLinesEnterBreaks; }
        }

        public TextGenerator LabelGenerator
        {
            get
            {
                if (labelGenerator == null)
                    labelGenerator = new TextGenerator();
                return labelGenerator;
            }
        }

        // Read-only views of the edit's state.
        public int AnchorIndex { get { return anchorIndex; } }
        public int CaretIndex { get { return caretIndex; } }
        public bool CaretShown { get { return caretShown; } }
        public int WindowStart { get { return windowStart; } }
        public int WindowEnd { get { return windowEnd; } }
        public CanvasRenderer CaretRenderer { get { return caretRenderer; } }
        public bool DragSelecting { get { return dragSelecting; } }
        public static char[] WordBreakChars { get { return TextEntryRules.WordBreakChars; } }

        // Platforms without an on-screen keyboard take the engine's key events.
        public static bool TakesKeyEvents { get { return !TouchScreenKeyboard.isSupported; } }

        private void ApplyContentKind()
        {
            switch (contentKind)
            {
                case TextEntryContentKind.Plain:
                    SetCoupled(lineMode, TextEntryInputKind.Plain, 0, TextEntryCharFilter.Any);
                    break;
                case TextEntryContentKind.PlainAutocorrect:
                    SetCoupled(lineMode, TextEntryInputKind.Autocorrect, 0, TextEntryCharFilter.Any);
                    break;
                case TextEntryContentKind.WholeNumber:
                    SetCoupled(TextEntryLineMode.OneLine, TextEntryInputKind.Plain, 4, TextEntryCharFilter.WholeNumber);
                    break;
                case TextEntryContentKind.Decimal:
                    SetCoupled(TextEntryLineMode.OneLine, TextEntryInputKind.Plain, 2, TextEntryCharFilter.Decimal);
                    break;
                case TextEntryContentKind.LettersDigits:
                    SetCoupled(TextEntryLineMode.OneLine, TextEntryInputKind.Plain, 1, TextEntryCharFilter.LettersDigits);
                    break;
                case TextEntryContentKind.PersonName:
                    SetCoupled(TextEntryLineMode.OneLine, TextEntryInputKind.Plain, 0, TextEntryCharFilter.PersonName);
                    break;
                case TextEntryContentKind.Email:
                    SetCoupled(TextEntryLineMode.OneLine, TextEntryInputKind.Plain, 7, TextEntryCharFilter.Email);
                    break;
                case TextEntryContentKind.Masked:
                    SetCoupled(TextEntryLineMode.OneLine, TextEntryInputKind.Hidden, 0, TextEntryCharFilter.Any);
                    break;
                case TextEntryContentKind.MaskedDigits:
                    SetCoupled(TextEntryLineMode.OneLine, TextEntryInputKind.Hidden, 4, TextEntryCharFilter.WholeNumber);
                    break;
            }
        }

        private void SetCoupled(TextEntryLineMode line, TextEntryInputKind input, int keyboard, TextEntryCharFilter filter)
        {
            lineMode = line;
            inputKind = input;
            keyboardKind = (TouchScreenKeyboardType)keyboard;
            charFilter = filter;
        }

        private void MarkContentFree()
        {
            if (contentKind != TextEntryContentKind.Free)
                ContentKind = TextEntryContentKind.Free;
        }

        private void RequireContentKinds(params TextEntryContentKind[] allowed)
        {
            if (contentKind == TextEntryContentKind.Free)
                return;
            for (int i = 0; i < allowed.Length; ++i)
            {
                if (contentKind == allowed[i])
                    return;
            }
            ContentKind = TextEntryContentKind.Free;
        }

        // ---- positions and selection ----

        private static int CompositionLength
        {
            get
            {
                string composition = Input.compositionString;
                return composition == null ? 0 : composition.Length;
            }
        }

        public int EffectiveAnchor { get { return anchorIndex + CompositionLength; } }
        public int EffectiveCaret { get { return caretIndex + CompositionLength; } }

        private void ClampIndex(ref int position)
        {
            if (position < 0)
                position = 0;
            int length = entryText.Length;
            if (position > length)
                position = length;
        }

        protected void SetAnchor(int value)
        {
            anchorIndex = value;
            ClampIndex(ref anchorIndex);
        }

        protected void SetCaret(int value)
        {
            caretIndex = value;
            ClampIndex(ref caretIndex);
        }

        // The caret to p; without extend the selection collapses there.
        private void PlaceCaret(int p, bool extend)
        {
            SetCaret(p);
            if (!extend)
                SetAnchor(p);
        }

        public bool HasSelection { get { return EffectiveAnchor != EffectiveCaret; } }

        public string SelectedText
        {
            get
            {
                if (!HasSelection)
                    return string.Empty;
                string text = entryText;
                int from = Mathf.Min(EffectiveAnchor, EffectiveCaret);
                int to = Mathf.Max(EffectiveAnchor, EffectiveCaret);
                from = Mathf.Clamp(from, 0, text.Length);
                to = Mathf.Clamp(to, 0, text.Length);
                return text.Substring(from, to - from);
            }
        }

        // ---- line queries ----

        public int LineOfIndex(int index, TextGenerator generator)
        {
            return TextEntryRules.LineOfIndex(generator.lines, index, IsMultiLine);
        }

        public int LineStartIndex(TextGenerator generator, int line)
        {
            return TextEntryRules.LineStartIndex(generator.lines, line);
        }

        public int LineEndIndex(TextGenerator generator, int line)
        {
            return TextEntryRules.LineEndIndex(generator.lines, generator.visibleCharacterCount, line);
        }

        private int IndexOnLineAbove(int index, bool toFirst)
        {
            TextGenerator g = LabelGenerator;
            return TextEntryRules.IndexOnLineAbove(g.lines, g.characters, g.visibleCharacterCount, index, toFirst, IsMultiLine);
        }

        private int IndexOnLineBelow(int index, bool toLast)
        {
            TextGenerator g = LabelGenerator;
            return TextEntryRules.IndexOnLineBelow(g.lines, g.characters, g.visibleCharacterCount, index, toLast, IsMultiLine,
                entryText.Length);
        }

        // ---- editing commands ----

        public void SelectEntireText()
        {
            SetAnchor(entryText.Length);
            SetCaret(0);
        }

        public void SelectAll()
        {
            SelectEntireText();
        }

        public void JumpToStart(bool extend)
        {
            if (extend)
                SetCaret(0);
            else
            {
                SetAnchor(0);
                SetCaret(EffectiveAnchor);
            }
            Relabel();
        }

        public void JumpToEnd(bool extend)
        {
            int n = entryText.Length;
            if (extend)
                SetCaret(n);
            else
            {
                SetAnchor(n);
                SetCaret(EffectiveAnchor);
            }
            Relabel();
        }

        // Without extend a selection only collapses; the caret does not step.
        public void StepRight(bool extend, bool byWord)
        {
            int p;
            if (HasSelection && !extend)
            {
                p = Mathf.Max(EffectiveAnchor, EffectiveCaret);
                SetCaret(p);
                SetAnchor(p);
                return;
            }
            p = byWord ? TextEntryRules.NextWordStart(entryText, EffectiveCaret) : EffectiveCaret + 1;
            PlaceCaret(p, extend);
        }

        public void StepLeft(bool extend, bool byWord)
        {
            int p;
            if (HasSelection && !extend)
            {
                p = Mathf.Min(EffectiveAnchor, EffectiveCaret);
                SetCaret(p);
                SetAnchor(p);
                return;
            }
            p = byWord ? TextEntryRules.PreviousWordStart(entryText, EffectiveCaret) : EffectiveCaret - 1;
            PlaceCaret(p, extend);
        }

        public void LineDown(bool extend, bool toLast)
        {
            int p;
            if (HasSelection && !extend)
            {
                p = Mathf.Max(EffectiveAnchor, EffectiveCaret);
                SetCaret(p);
                SetAnchor(p);
            }
            p = IsMultiLine ? IndexOnLineBelow(EffectiveCaret, toLast) : entryText.Length;
            PlaceCaret(p, extend);
        }

        public void LineUp(bool extend, bool toFirst)
        {
            int p;
            if (HasSelection && !extend)
            {
                p = Mathf.Min(EffectiveAnchor, EffectiveCaret);
                SetCaret(p);
                SetAnchor(p);
            }
            p = IsMultiLine ? IndexOnLineAbove(EffectiveCaret, toFirst) : 0;
            PlaceCaret(p, extend);
        }

        public void LineDownKey(bool extend) { LineDown(extend, true); }
        public void LineUpKey(bool extend) { LineUp(extend, true); }

        public void DeleteSelection()
        {
            int anchor = EffectiveAnchor, caret = EffectiveCaret;
            if (anchor == caret)
                return;
            string text = entryText;
            anchor = Mathf.Clamp(anchor, 0, text.Length);
            caret = Mathf.Clamp(caret, 0, text.Length);
            if (anchor < caret)
            {
                storedText = text.Substring(0, anchor) + text.Substring(caret);
                SetCaret(anchor);
            }
            else
            {
                storedText = text.Substring(0, caret) + text.Substring(anchor);
                SetAnchor(caret);
            }
            NotifyChangedAndRelabel();
        }

        public void DeleteForward()
        {
            if (HasSelection)
            {
                DeleteSelection();
                return;
            }
            string text = entryText;
            int anchor = EffectiveAnchor;
            if (anchor < 0 || anchor >= text.Length)
                return;
            storedText = text.Remove(anchor, 1);
            NotifyChangedAndRelabel();
        }

        public void DeleteBackward()
        {
            if (HasSelection)
            {
                DeleteSelection();
                return;
            }
            string text = entryText;
            int anchor = EffectiveAnchor;
            if (anchor <= 0 || anchor > text.Length)
                return;
            storedText = text.Remove(anchor - 1, 1);
            SetAnchor(anchor - 1);
            SetCaret(anchor - 1);
            NotifyChangedAndRelabel();
        }

        // The caller relabels.
        protected void InsertCharacter(char c)
        {
            string one = c.ToString();
            DeleteSelection();
            string text = entryText;
            if (maxLength > 0 && text.Length >= maxLength)
                return;
            int at = Mathf.Clamp(anchorIndex, 0, text.Length);
            storedText = text.Insert(at, one);
            int p = EffectiveAnchor + 1;
            SetAnchor(p);
            SetCaret(p);
            NotifyChanged();
        }

        protected void NotifyChanged()
        {
            if (changedEvent != null)
                changedEvent.Raise(entryText);
        }

        protected void NotifyFinished()
        {
            if (finishedEvent != null)
                finishedEvent.Raise(storedText);
        }

        protected void NotifyChangedAndRelabel()
        {
            NotifyChanged();
            Relabel();
        }

        // The system copy buffer, through an immediate-mode text editor.
        public static string clipboardText
        {
            get
            {
                var editor = new TextEditor();
                editor.Paste();
                return editor.content.text ?? string.Empty;
            }
            set
            {
                var editor = new TextEditor();
                editor.content = new GUIContent(value);
                editor.SelectAll();
                editor.Copy();
            }
        }

        // ---- keys and characters ----

        public KeyPressOutcome HandleKeyEvent(Event evt)
        {
            return HandleKey(evt);
        }

        protected KeyPressOutcome HandleKey(Event evt)
        {
            EventModifiers modifiers = evt.modifiers;
            int platform = (int)Application.platform;
            bool commandIsControl = platform == 0 || platform == 1 || platform == 3;
            bool control = (modifiers & (commandIsControl ? EventModifiers.Command : EventModifiers.Control)) != 0;
            bool shift = (modifiers & EventModifiers.Shift) != 0;
            switch ((int)evt.keyCode)
            {
                case 8: DeleteBackward(); return KeyPressOutcome.Continue;
                case 127: DeleteForward(); return KeyPressOutcome.Continue;
                case 278: JumpToStart(shift); return KeyPressOutcome.Continue;
                case 279: JumpToEnd(shift); return KeyPressOutcome.Continue;
                case 276: StepLeft(shift, control); return KeyPressOutcome.Continue;
                case 275: StepRight(shift, control); return KeyPressOutcome.Continue;
                case 273: LineUpKey(shift); return KeyPressOutcome.Continue;
                case 274: LineDownKey(shift); return KeyPressOutcome.Continue;
                case 97:
                    if (control) { SelectEntireText(); return KeyPressOutcome.Continue; }
                    break;
                case 99:
                    if (control) { clipboardText = SelectedText; return KeyPressOutcome.Continue; }
                    break;
                case 118:
                    if (control) { AppendText(clipboardText); return KeyPressOutcome.Continue; }
                    break;
                case 120:
                    if (control)
                    {
                        clipboardText = SelectedText;
                        DeleteSelection();
                        return KeyPressOutcome.Continue;
                    }
                    break;
                case 13:
                case 271:
                    if (lineMode != TextEntryLineMode.ManyLinesEnterBreaks)
                        return KeyPressOutcome.Finish;
                    break;
                case 27:
                    cancelled = true;
                    return KeyPressOutcome.Finish;
            }
            char c = evt.character;
            if (!IsMultiLine && c == '\t')
                return KeyPressOutcome.Continue;
            if (c == '\r' || c == (char)3)
                c = '\n';
            if (IsTypeable(c))
                AppendCharacter(c);
            if (c == '\0' && !string.IsNullOrEmpty(Input.compositionString))
                Relabel();
            return KeyPressOutcome.Continue;
        }

        protected bool IsTypeable(char c)
        {
            if (c == (char)127)
                return false;
            if (c == '\t' || c == '\n')
                return true;
            Font font = textView != null ? textView.Typeface : null;
            return font != null && font.HasCharacter(c);
        }

        // Line breaks and tabs of pasted text are dropped. A surrogate pair
        // goes in whole or not at all, so a limit never splits one.
        public virtual void AppendText(string s)
        {
            if (!TakesKeyEvents || string.IsNullOrEmpty(s))
                return;
            for (int i = 0; i < s.Length; ++i)
            {
                char c = s[i];
                if (c < ' ')
                    continue;
                if (char.IsHighSurrogate(c) && i + 1 < s.Length && char.IsLowSurrogate(s[i + 1]))
                {
                    if (maxLength > 0 && entryText.Length - SelectedText.Length + 2 > maxLength)
                        return;
                    AppendCharacter(c);
                    AppendCharacter(s[++i]);
                    continue;
                }
                AppendCharacter(c);
            }
        }

        public virtual void AppendCharacter(char c)
        {
            if (!TakesKeyEvents)
                return;
            if (charCheck != null)
                c = charCheck(entryText, EffectiveAnchor, c);
            else if (charFilter != TextEntryCharFilter.Any)
                c = FilterCharacter(entryText, EffectiveAnchor, c);
            if (c != '\0')
                InsertCharacter(c);
        }

        protected char FilterCharacter(string text, int position, char c)
        {
            if (charFilter == TextEntryCharFilter.Any || !enabled)
                return c;
            return TextEntryRules.Filter(charFilter, text, position, c);
        }

        // ---- focus and the per-frame update ----

        public void Activate()
        {
            if (editing)
                return;
            if (textView == null || textView.Typeface == null || !IsActive() || !CanInteract())
                return;
            if (!TakesKeyEvents)
            {
                TouchScreenKeyboard.hideInput = HideKeyboardInputLine;
                if (inputKind == TextEntryInputKind.Hidden)
                    sharedKeyboard = TouchScreenKeyboard.Open(storedText, keyboardKind, false, IsMultiLine, true);
                else
                    sharedKeyboard = TouchScreenKeyboard.Open(storedText, keyboardKind,
                        inputKind == TextEntryInputKind.Autocorrect, IsMultiLine, false);
                keyboardOwner = this;
            }
            else
            {
                Input.imeCompositionMode = (IMECompositionMode)1;
                SelectEntireText();
            }
            editing = true;
            textBeforeEdit = entryText;
            cancelled = false;
            ShowCaretNow();
            Relabel();
        }

        public void Deactivate()
        {
            if (!editing)
                return;
            editing = false;
            pressLatched = false;
            if (textView != null && IsActive() && CanInteract())
            {
                if (cancelled)
                    entryText = textBeforeEdit;
                if (sharedKeyboard != null && keyboardOwner == this)
                {
                    sharedKeyboard.active = false;
                    sharedKeyboard = null;
                    keyboardOwner = null;
                }
                caretIndex = anchorIndex = 0;
                NotifyFinished();
                Input.imeCompositionMode = (IMECompositionMode)0;
            }
            MarkForRebuild();
        }

        private void MarkForRebuild()
        {
            CanvasRebuildQueue.QueueForGraphics(this);
        }

        public override void HandleSelect(BaseEventData eventData)
        {
            base.HandleSelect(eventData);
            Activate();
        }

        public override void HandleDeselect(BaseEventData eventData)
        {
            Deactivate();
            base.HandleDeselect(eventData);
        }

        public virtual void HandlePointerClick(PointerEventData eventData)
        {
            if (eventData.button == PointerButton.Left)
                Activate();
        }

        public virtual void HandleSubmit(BaseEventData eventData)
        {
            if (IsActive() && CanInteract() && !editing)
                activationPending = true;
        }

        public virtual void HandleUpdateSelected(BaseEventData eventData)
        {
            if (activationPending)
            {
                Activate();
                activationPending = false;
                return;
            }
            if (!editing)
                return;
            if (eventScratch == null)
                eventScratch = new Event();
            bool sawKey = false;
            while (Event.PopEvent(eventScratch))
            {
                if (eventScratch.rawType != EventType.KeyDown)
                    continue;
                sawKey = true;
                if (HandleKey(eventScratch) == KeyPressOutcome.Finish)
                {
                    Deactivate();
                    break;
                }
            }
            if (sawKey)
                Relabel();
            eventData.Use();
        }

        // While pressed during an edit the field keeps the highlighted look.
        protected override void ApplyVisualState(ControlVisualState state, bool instant)
        {
            if (pressLatched)
                state = ControlVisualState.Highlighted;
            else if (state == ControlVisualState.Pressed)
                pressLatched = true;
            base.ApplyVisualState(state, instant);
        }

        public virtual void RunRebuildPhase(RebuildPhase phase)
        {
            if (phase == RebuildPhase.GraphicLate)
                UpdateCaretGeometry();
        }

        public Transform ElementTransform()
        {
            return transform;
        }

        public bool IsElementDestroyed()
        {
            return IsDestroyed();
        }

        private void ShowCaretNow()
        {
            if (!editing)
                return;
            caretShown = true;
            flashStartTime = Time.unscaledTime;
            StartFlashing();
        }

        // Zero, negative or not a number: a steady caret.
        private void StartFlashing()
        {
            if (!editing)
                return;
            if (!(caretFlashRate > 0f))
            {
                caretShown = true;
                return;
            }
            if (flashRoutine == null)
                flashRoutine = StartCoroutine(new FlashRoutine(this));
        }

        // One step of the caret's flash; false once the flash has ended.
        internal bool FlashStep(bool first)
        {
            if (first)
            {
                caretShown = true;
                return true;
            }
            if (editing && caretFlashRate > 0f)
            {
                float now = Time.unscaledTime;
                if (flashStartTime + 1f / caretFlashRate < now)
                {
                    caretShown = !caretShown;
                    flashStartTime = now;
                    UpdateCaretGeometry();
                }
                return true;
            }
            flashRoutine = null;
            return false;
        }

        private void Update()
        {
            FramePoll();
        }

        protected virtual void FramePoll()
        {
            if (!editing || TakesKeyEvents)
                return;
            AlignCaretObject();
            if (sharedKeyboard == null || keyboardOwner != this || !sharedKeyboard.active)
            {
                if (sharedKeyboard != null && sharedKeyboard.wasCanceled)
                    cancelled = true;
                HandleDeselect(null);
                return;
            }
            string keyboardText = sharedKeyboard.text ?? string.Empty;
            if (keyboardText != storedText)
            {
                storedText = string.Empty;
                for (int i = 0; i < keyboardText.Length; ++i)
                {
                    char c = keyboardText[i];
                    if (c == '\r' || c == (char)3)
                        c = '\n';
                    if (charCheck != null)
                        c = charCheck(storedText, storedText.Length, c);
                    else if (charFilter != TextEntryCharFilter.Any)
                        c = FilterCharacter(storedText, storedText.Length, c);
                    if (lineMode == TextEntryLineMode.ManyLinesEnterFinishes && c == '\n')
                    {
                        sharedKeyboard.text = storedText;
                        HandleDeselect(null);
                        return;
                    }
                    if (c != '\0')
                        storedText += c;
                }
                storedText = TextEntryRules.CutToLimit(storedText, maxLength);
                int n = storedText.Length;
                SetCaret(n);
                SetAnchor(n);
                if (storedText != keyboardText)
                    sharedKeyboard.text = storedText;
                NotifyChangedAndRelabel();
            }
            if (sharedKeyboard != null && sharedKeyboard.done)
            {
                if (sharedKeyboard.wasCanceled)
                    cancelled = true;
                HandleDeselect(null);
            }
        }

        protected override void OnEnable()
        {
            base.OnEnable();
            if (storedText == null)
                storedText = string.Empty;
            windowStart = 0;
            windowEnd = storedText.Length;
            if (textView != null)
            {
                if (markForRebuildCallback == null)
                {
                    markForRebuildCallback = MarkForRebuild;
                    relabelCallback = Relabel;
                }
                textView.AddVerticesDirtyCallback(markForRebuildCallback);
                textView.AddVerticesDirtyCallback(relabelCallback);
                Relabel();
            }
        }

        protected override void OnDisable()
        {
            Deactivate();
            if (textView != null && markForRebuildCallback != null)
            {
                textView.RemoveVerticesDirtyCallback(markForRebuildCallback);
                textView.RemoveVerticesDirtyCallback(relabelCallback);
            }
            CanvasRebuildQueue.DequeueElement(this);
            base.OnDisable();
        }

        // ---- the visible window and the pointer ----

        public void Relabel()
        {
            if (textView == null || textView.Typeface == null)
                return;
            string text = entryText;
            string composition = Input.compositionString;
            string full = text;
            if (!string.IsNullOrEmpty(composition))
            {
                int at = Mathf.Clamp(anchorIndex, 0, text.Length);
                full = text.Substring(0, at) + composition + text.Substring(at);
            }
            string shown = inputKind == TextEntryInputKind.Hidden ? new string(maskCharacter, full.Length) : full;
            if (hintGraphic != null)
                hintGraphic.enabled = full.Length == 0;
            if (!editing)
            {
                windowStart = 0;
                windowEnd = storedText.Length;
            }
            if (full.Length != 0)
            {
                Rect r = textView.GetRectTransform().rect;
                TextGenerationSettings settings = textView.GenerationSettingsFor(new Vector2(r.width, r.height));
                settings.generateOutsideExtents = true;
                LabelGenerator.Populate(shown, settings);
                FitWindowToCaret(LabelGenerator, EffectiveCaret);
                int start = Mathf.Clamp(windowStart, 0, shown.Length);
                int end = Mathf.Clamp(Mathf.Min(windowEnd, shown.Length), start, shown.Length);
                shown = shown.Substring(start, end - start);
                ShowCaretNow();
            }
            textView.Content = shown;
            MarkForRebuild();
        }

        public bool SelectionInWindow()
        {
            int anchor = EffectiveAnchor, caret = EffectiveCaret;
            if (windowStart > anchor || windowStart > caret)
                return false;
            if (windowEnd < anchor || windowEnd < caret)
                return false;
            return true;
        }

        private void FitWindowToCaret(TextGenerator generator, int caret)
        {
            Vector2 extents = generator.rectExtents.size;
            IList<UILineInfo> lines = generator.lines;
            int visible = generator.visibleCharacterCount;
            if (IsMultiLine)
            {
                int caretLine = LineOfIndex(caret, generator);
                int budget = (int)extents.y;
                if (windowEnd <= caret)
                {
                    windowEnd = LineEndIndex(generator, caretLine);
                    for (int i = caretLine; i >= 0 && i < lines.Count; --i)
                    {
                        budget -= lines[i].height;
                        if (budget < 0)
                            break;
                        windowStart = LineStartIndex(generator, i);
                    }
                    return;
                }
                if (windowStart > caret)
                    windowStart = LineStartIndex(generator, caretLine);
                int startLine = LineOfIndex(windowStart, generator);
                int endLine = startLine;
                windowEnd = LineEndIndex(generator, endLine);
                if (endLine >= 0 && endLine < lines.Count)
                    budget -= lines[endLine].height;
                while (true)
                {
                    if (endLine < lines.Count - 1)
                    {
                        endLine += 1;
                        if (budget < lines[endLine].height)
                            break;
                        windowEnd = LineEndIndex(generator, endLine);
                        budget -= lines[endLine].height;
                    }
                    else if (startLine > 0)
                    {
                        startLine -= 1;
                        if (budget < lines[startLine].height)
                            break;
                        windowStart = LineStartIndex(generator, startLine);
                        budget -= lines[startLine].height;
                    }
                    else
                        break;
                }
                return;
            }
            IList<UICharInfo> chars = generator.characters;
            float width = extents.x;
            if (windowEnd <= caret)
            {
                windowEnd = Mathf.Min(caret, visible);
                windowStart = 0;
                for (int i = windowEnd; i > 0; --i)
                {
                    if (i - 1 < chars.Count)
                        width -= chars[i - 1].charWidth;
                    if (width < 0f)
                    {
                        windowStart = i;
                        break;
                    }
                }
                return;
            }
            if (windowStart > caret)
                windowStart = caret;
            windowEnd = visible;
            for (int i = windowStart; i < visible && i < chars.Count; ++i)
            {
                width -= chars[i].charWidth;
                if (width < 0f)
                {
                    windowEnd = i;
                    break;
                }
            }
        }

        public Vector2 ScreenPointToTextLocal(Vector2 screenPoint)
        {
            Canvas canvas = textView.GetCanvas();
            if (canvas == null)
                return screenPoint;
            Vector3 local;
            if (canvas.renderMode == RenderMode.ScreenSpaceOverlay)
                local = textView.transform.InverseTransformPoint(new Vector3(screenPoint.x, screenPoint.y, 0f));
            else if (canvas.worldCamera != null)
            {
                Ray ray = canvas.worldCamera.ScreenPointToRay(new Vector3(screenPoint.x, screenPoint.y, 0f));
                Plane plane = new Plane(textView.transform.forward, textView.transform.position);
                float distance;
                plane.Raycast(ray, out distance);
                local = textView.transform.InverseTransformPoint(ray.GetPoint(distance));
            }
            else
                local = Vector3.zero;
            return new Vector2(local.x, local.y);
        }

        private int LineAtLocalPoint(Vector2 point, TextGenerator generator)
        {
            if (!IsMultiLine)
                return 0;
            Rect r = textView.GetRectTransform().rect;
            float top = r.y + r.height;
            if (point.y > top)
                return -1;
            float ppu = textView.GlyphPixelsPerUnit;
            IList<UILineInfo> lines = generator.lines;
            for (int i = 0; i < lines.Count; ++i)
            {
                float h = lines[i].height / ppu;
                if (point.y <= top && point.y > top - h)
                    return i;
                top -= h;
            }
            return lines.Count;
        }

        // An index of the window: a point in a character's left half or
        // before it maps to that character, its middle to the next.
        public int IndexAtLocalPoint(Vector2 point)
        {
            TextGenerator generator = textView.DrawGenerator;
            IList<UILineInfo> lines = generator.lines;
            if (lines.Count == 0)
                return 0;
            int visible = generator.visibleCharacterCount;
            int line = LineAtLocalPoint(point, generator);
            if (line < 0)
                return 0;
            if (line >= lines.Count)
                return visible;
            float ppu = textView.GlyphPixelsPerUnit;
            IList<UICharInfo> chars = generator.characters;
            int end = LineEndIndex(generator, line);
            for (int i = lines[line].startCharIdx; i < end && i < visible && i < chars.Count; ++i)
            {
                float x = chars[i].cursorPos.x / ppu;
                float w = chars[i].charWidth / ppu;
                if (point.x - x < x + w - point.x)
                    return i;
            }
            return end;
        }

        private bool CanDragSelect(PointerEventData eventData)
        {
            return IsActive() && CanInteract() && eventData.button == PointerButton.Left && textView != null &&
                sharedKeyboard == null;
        }

        public override void HandlePointerDown(PointerEventData eventData)
        {
            if (!CanDragSelect(eventData))
                return;
            UIEventHub hub = UIEventHub.Current;
            if (hub != null)
                hub.SetSelectedObject(gameObject, eventData);
            bool wasEditing = editing;
            base.HandlePointerDown(eventData);
            if (!TakesKeyEvents && (sharedKeyboard == null || !sharedKeyboard.active))
            {
                HandleSelect(eventData);
                return;
            }
            if (wasEditing)
            {
                int p = IndexAtLocalPoint(ScreenPointToTextLocal(eventData.position)) + windowStart;
                SetAnchor(p);
                SetCaret(p);
            }
            Relabel();
            eventData.Use();
        }

        public virtual void HandleBeginDrag(PointerEventData eventData)
        {
            if (CanDragSelect(eventData))
                dragSelecting = true;
        }

        public virtual void HandleEndDrag(PointerEventData eventData)
        {
            if (CanDragSelect(eventData))
                dragSelecting = false;
        }

        public virtual void HandleDrag(PointerEventData eventData)
        {
            if (!CanDragSelect(eventData))
                return;
            Vector2 local;
            RectTransformUtility.ScreenPointToLocalPointOnRect(textView.GetRectTransform(), eventData.position,
                eventData.pressCamera, out local);
            SetCaret(IndexAtLocalPoint(local) + windowStart);
            MarkForRebuild();
            dragBeyondRect = !RectTransformUtility.RectangleContainsScreenPoint(textView.GetRectTransform(),
                eventData.position, eventData.pressCamera);
            if (dragBeyondRect && dragScrollRoutine == null)
                dragScrollRoutine = StartCoroutine(new DragScrollRoutine(this, eventData));
            eventData.Use();
        }

        // One step of scrolling while a drag selection lies outside the text:
        // the wait before the next step, or a negative value once it ended.
        internal float DragScrollStep(PointerEventData eventData)
        {
            if (!dragSelecting || !dragBeyondRect || textView == null)
            {
                dragScrollRoutine = null;
                return -1f;
            }
            RectTransform rect = textView.GetRectTransform();
            Vector2 local;
            RectTransformUtility.ScreenPointToLocalPointOnRect(rect, eventData.position, eventData.pressCamera, out local);
            Rect r = rect.rect;
            if (IsMultiLine)
            {
                if (local.y > r.y + r.height)
                    LineUp(true, true);
                else if (local.y < r.y)
                    LineDown(true, true);
            }
            else
            {
                if (local.x < r.x)
                    StepLeft(true, false);
                else if (local.x > r.x + r.width)
                    StepRight(true, false);
            }
            Relabel();
            return IsMultiLine ? 0.1f : 0.05f;
        }

        // ---- the caret and the selection ----

        protected void UpdateCaretGeometry()
        {
            if (!HideKeyboardInputLine)
                return;
            if (caretRenderer == null && textView != null)
            {
                var caretObject = new GameObject(gameObject.name + kCaretSuffix);
                caretObject.hideFlags = (HideFlags)4;
                caretObject.transform.SetParent(textView.transform.parent, true);
                caretObject.transform.SetAsFirstSibling();
                caretObject.layer = gameObject.layer;
                caretRect = caretObject.AddComponent<RectTransform>();
                caretRenderer = caretObject.AddComponent<CanvasRenderer>();
                caretRenderer.SetMaterial(Graphic.SharedDefaultMaterial, null);
                AlignCaretObject();
            }
            if (caretRenderer == null)
                return;
            FillCaretGeometry(caretVertexList);
            caretRenderer.SetVertices(caretVertexList);
            caretVertexList.Clear();
        }

        // Copies the text view's placement when any of it differs.
        private void AlignCaretObject()
        {
            if (textView == null || caretRect == null)
                return;
            RectTransform view = textView.GetRectTransform();
            if (caretRect.localPosition == view.localPosition && caretRect.localRotation == view.localRotation &&
                caretRect.localScale == view.localScale && caretRect.anchorMin == view.anchorMin &&
                caretRect.anchorMax == view.anchorMax && caretRect.anchoredPosition == view.anchoredPosition &&
                caretRect.sizeDelta == view.sizeDelta && caretRect.pivot == view.pivot)
                return;
            caretRect.localPosition = view.localPosition;
            caretRect.localRotation = view.localRotation;
            caretRect.localScale = view.localScale;
            caretRect.anchorMin = view.anchorMin;
            caretRect.anchorMax = view.anchorMax;
            caretRect.anchoredPosition = view.anchoredPosition;
            caretRect.sizeDelta = view.sizeDelta;
            caretRect.pivot = view.pivot;
        }

        private static float SumLineHeights(int line, TextGenerator generator)
        {
            IList<UILineInfo> lines = generator.lines;
            float sum = 0f;
            for (int i = 0; i < line && i < lines.Count; ++i)
                sum += lines[i].height;
            return sum;
        }

        // The caret quad or the selection's rectangles, in the text view's space.
        public void FillCaretGeometry(List<UIVertex> list)
        {
            if (!editing || textView == null)
                return;
            Rect r = textView.GetRectTransform().rect;
            Vector2 size = new Vector2(r.width, r.height);
            Vector2 pivot = TextGraphic.AnchorPivot(textView.Placement);
            Vector2 p = new Vector2(r.x + (r.xMax - r.x) * pivot.x, r.y + (r.yMax - r.y) * pivot.y);
            Vector2 offset = (textView.SnapPointToPixels(p) - p) + Vector2.Scale(size, pivot);
            offset.x -= Mathf.Floor(0.5f + offset.x);
            offset.y -= Mathf.Floor(0.5f + offset.y);
            if (!HasSelection)
                CaretQuad(list, offset, r);
            else
                SelectionQuads(list, offset, r);
        }

        private void CaretQuad(List<UIVertex> list, Vector2 offset, Rect r)
        {
            if (!caretShown)
                return;
            if (caretVertices == null)
            {
                caretVertices = new UIVertex[4];
                for (int i = 0; i < 4; ++i)
                {
                    caretVertices[i] = UIVertex.defaultVertex;
                    caretVertices[i].color = textView.GetColor();
                    caretVertices[i].uv0 = Vector2.zero;
                }
            }
            float width = 1f;
            float height = textView.TextSize;
            int pos = Mathf.Max(0, EffectiveAnchor - windowStart);
            TextGenerator generator = textView.DrawGenerator;
            if (generator == null)
                return;
            float ppu = textView.GlyphPixelsPerUnit;
            if (textView.AutoSize)
                height = generator.fontSizeUsedForBestFit / ppu;
            IList<UICharInfo> chars = generator.characters;
            float x = 0f;
            if ((generator.visibleCharacterCount + 1 > pos || pos == 0) && pos < chars.Count)
                x = chars[pos].cursorPos.x;
            x /= ppu;
            if (x > r.xMax)
                x = r.xMax;
            int line = LineOfIndex(pos, generator);
            float y = r.yMax - SumLineHeights(line, generator) / ppu;
            AddVertex(list, caretVertices[0], new Vector2(x, y - height), offset);
            AddVertex(list, caretVertices[1], new Vector2(x + width, y - height), offset);
            AddVertex(list, caretVertices[2], new Vector2(x + width, y), offset);
            AddVertex(list, caretVertices[3], new Vector2(x, y), offset);
            Input.compositionCursorPos = new Vector2(x, Screen.height - y);
        }

        private static void AddVertex(List<UIVertex> list, UIVertex template, Vector2 position, Vector2 offset)
        {
            template.position = new Vector3(position.x + offset.x, position.y + offset.y, 0f);
            list.Add(template);
        }

        private void SelectionQuads(List<UIVertex> list, Vector2 offset, Rect r)
        {
            int start = Mathf.Max(0, EffectiveAnchor - windowStart);
            int end = Mathf.Max(0, EffectiveCaret - windowStart);
            if (start > end)
            {
                int swap = start;
                start = end;
                end = swap;
            }
            end -= 1;
            TextGenerator generator = textView.DrawGenerator;
            float ppu = textView.GlyphPixelsPerUnit;
            int line = LineOfIndex(start, generator);
            float height = textView.TextSize;
            if (textView.AutoSize)
                height = generator.fontSizeUsedForBestFit / ppu;
            if (LabelGenerator.lines.Count > 0)
                height = LabelGenerator.lines[0].height;
            if (textView.AutoSize)
                height = LabelGenerator.fontSizeUsedForBestFit;
            int lineEnd = LineEndIndex(generator, line);
            UIVertex template = UIVertex.defaultVertex;
            template.uv0 = Vector2.zero;
            template.color = selectionTint;
            IList<UICharInfo> chars = generator.characters;
            int visible = generator.visibleCharacterCount;
            for (int i = start; i <= end && i < visible && i < chars.Count; ++i)
            {
                if (i + 1 != lineEnd && i != end)
                    continue;
                UICharInfo s = chars[start];
                UICharInfo e = chars[i];
                float left = s.cursorPos.x / ppu;
                float top = r.yMax - SumLineHeights(line, generator) / ppu;
                float right = (e.cursorPos.x + e.charWidth) / ppu;
                float bottom = top - height / ppu;
                if (right > r.xMax || right < r.x)
                    right = r.xMax;
                AddVertex(list, template, new Vector2(left, bottom), offset);
                AddVertex(list, template, new Vector2(right, bottom), offset);
                AddVertex(list, template, new Vector2(right, top), offset);
                AddVertex(list, template, new Vector2(left, top), offset);
                start = i + 1;
                line += 1;
                lineEnd = LineEndIndex(generator, line);
            }
        }
    }
}
