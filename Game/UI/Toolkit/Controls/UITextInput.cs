// The toolkit's text field: it edits a string and shows it through a label.
// It becomes active when the event camera selects its object; on touch
// platforms it opens the on-screen keyboard and mirrors its text, elsewhere
// it takes the frame's typed characters, the input method's composition and
// key events of the immediate-mode GUI. Every character is validated and the
// length limited before it reaches the label; the caret and the selection are
// two texture widgets over the label. The value is never logged.
using System.Collections.Generic;
using System.Text;
using NuvraEngine;

public class UITextInput : MonoBehaviour
{
    public enum InputType
    {
        Standard = 0,
        AutoCorrect = 1,
        Password = 2,
    }

    public enum Validation
    {
        None = 0,
        Integer = 1,
        Float = 2,
        Alphanumeric = 3,
        Username = 4,
        Name = 5,
    }

    public enum OnReturnKey
    {
        Default = 0,
        Submit = 1,
        NewLine = 2,
    }

    public delegate char OnValidate(string text, int charIndex, char addedChar);

    public const string platformLineBreakIn = "\\b";
    public const string platformLineBreakOut = "\b";
    public const string minusText = "-";
    public const string pointText = ".";
    public const string apostropheText = "'";
    public const string keyboardPlaceholder = "|";
    public const string passwordMask = "*";
    public const string passwordMaskFallback = "\u2022";
    public const string highlightName = "Highlight";
    public const string caretName = "Caret";
    public const string justifiedAlignmentWarning = "A text input's label cannot be justified; it is aligned left";

    private const int BlackBerryPlatform = 22;
    private const int KeyBackspace = 8;
    private const int KeyTab = 9;
    private const int KeyReturn = 13;
    private const int KeyDelete = 127;
    private const int KeyKeypadEnter = 271;
    private const int KeyUp = 273;
    private const int KeyDown = 274;
    private const int KeyRight = 275;
    private const int KeyLeft = 276;
    private const int KeyHome = 278;
    private const int KeyEnd = 279;
    private const int KeyPageUp = 280;
    private const int KeyPageDown = 281;
    private const int KeyRightShift = 303;
    private const int KeyLeftShift = 304;
    private const int JustifiedAlignment = 4;
    private const int LeftAlignment = 1;

    // The input that has the focus, and the one whose callbacks run.
    public static UITextInput selectedInput;
    public static UITextInput current;
    // Leading characters hidden while a single-line label is scrolled.
    public static int drawStart;
    public static string lastComposition = "";
    public static TouchScreenKeyboard keyboard;

    public UITextLabel label;
    public string savedAs;
    public GameObject selectOnTab;
    public List<UIEventCallback> onSubmit = new List<UIEventCallback>();
    public List<UIEventCallback> onChange = new List<UIEventCallback>();
    public OnValidate onValidate;
    [SerializeField] protected string inputValue;
    [SerializeField] protected string mDefaultText = "";
    [System.NonSerialized] protected UITextureImage highlightImage;
    [System.NonSerialized] protected UITextureImage caretImage;
    [System.NonSerialized] protected Texture2D blankTexture;
    [System.NonSerialized] protected string keyboardText = "";
    public InputType inputType = InputType.Standard;
    public OnReturnKey onReturnKey = OnReturnKey.Default;
    public int keyboardType;
    public bool hideInput;
    public Validation validation = Validation.None;
    public int characterLimit;
    public Color activeTextColor = Color.white;
    public Color caretColor = new Color(1f, 1f, 1f, 0.8f);
    public Color selectionColor = new Color(1f, 223f / 255f, 141f / 255f, 0.5f);
    [SerializeField] protected Color defaultColor = Color.white;
    [System.NonSerialized] protected float labelX;
    [System.NonSerialized] protected bool needsInit = true;
    [System.NonSerialized] protected UIWidget.Pivot labelPivot = UIWidget.Pivot.TopLeft;
    [System.NonSerialized] protected bool loadSavedValue = true;
    [System.NonSerialized] protected int mSelectionStart;
    [System.NonSerialized] protected int mSelectionEnd;
    [System.NonSerialized] protected float nextBlink;
    [System.NonSerialized] protected float lastAlpha;
    [System.NonSerialized] protected int selectFrame = -1;

    public string defaultText
    {
        get { return mDefaultText; }
        set
        {
            if (needsInit) Init();
            mDefaultText = value;
            UpdateLabel();
        }
    }

    // Hide the keyboard's own field: only for single-line labels.
    protected bool inputShouldBeHidden
    {
        get { return hideInput && label != null && label.maxLines == 1; }
    }

    protected bool visibleKeyboardOpen
    {
        get { return keyboard != null && !inputShouldBeHidden; }
    }

    public string text
    {
        get { return value; }
        set { this.value = value; }
    }

    public string value
    {
        get
        {
            if (needsInit) Init();
            return inputValue ?? "";
        }
        set { SetValue(value); }
    }

    public bool isSelected
    {
        get { return selectedInput == this; }
        set
        {
            if (value) UICamera.selection = gameObject;
            else if (isSelected) UICamera.selection = null;
        }
    }

    public bool selected
    {
        get { return isSelected; }
        set { isSelected = value; }
    }

    public int cursorPosition
    {
        get
        {
            if (visibleKeyboardOpen || !isSelected) return value.Length;
            return mSelectionEnd;
        }
        set { SetSelectionEnd(value); }
    }

    public int selectionEnd
    {
        get { return cursorPosition; }
        set { SetSelectionEnd(value); }
    }

    public int selectionStart
    {
        get
        {
            if (visibleKeyboardOpen) return 0;
            if (!isSelected) return value.Length;
            return mSelectionStart;
        }
        set
        {
            if (!isSelected || visibleKeyboardOpen) return;
            mSelectionStart = value;
            UpdateLabel();
        }
    }

    public UITextureImage caret { get { return caretImage; } }

    private void SetSelectionEnd(int v)
    {
        if (!isSelected || visibleKeyboardOpen) return;
        mSelectionEnd = v;
        UpdateLabel();
    }

    private void SetValue(string v)
    {
        if (needsInit) Init();
        drawStart = 0;
        if (v != null && (int)Application.platform == BlackBerryPlatform)
            v = v.Replace(platformLineBreakIn, platformLineBreakOut);
        v = Validate(v);
        if (isSelected && keyboard != null && v != keyboardText)
        {
            keyboard.text = v;
            keyboardText = v;
        }
        if (v == (inputValue ?? "")) return;
        inputValue = v;
        loadSavedValue = false;
        if (isSelected)
        {
            mSelectionStart = v.Length;
            mSelectionEnd = v.Length;
        }
        else SaveToPlayerPrefs(v);
        UpdateLabel();
        ExecuteOnChange();
    }

    // The whole text through the character rules and the length limit.
    public string Validate(string val)
    {
        if (string.IsNullOrEmpty(val)) return "";
        StringBuilder sb = new StringBuilder(val.Length);
        for (int i = 0; i < val.Length; ++i)
        {
            char c = ValidateOne(sb, val[i]);
            if (c != 0) sb.Append(c);
        }
        if (characterLimit > 0 && sb.Length > characterLimit) return sb.ToString(0, characterLimit);
        return sb.ToString();
    }

    private char ValidateOne(StringBuilder built, char c)
    {
        if (onValidate != null) return onValidate(built.ToString(), built.Length, c);
        if (validation != Validation.None) return Validate(built.ToString(), built.Length, c);
        return c;
    }

    // The built-in character rules: the character, a changed one, or 0.
    public virtual char Validate(string text, int pos, char ch)
    {
        if (validation == Validation.None || !enabled) return ch;
        text = text ?? "";
        switch (validation)
        {
            case Validation.Integer:
                if (ch >= '0' && ch <= '9') return ch;
                if (ch == '-' && pos == 0 && !text.Contains(minusText)) return ch;
                return (char)0;
            case Validation.Float:
                if (ch >= '0' && ch <= '9') return ch;
                if (ch == '-' && pos == 0 && !text.Contains(minusText)) return ch;
                if (ch == '.' && !text.Contains(pointText)) return ch;
                return (char)0;
            case Validation.Alphanumeric:
                if ((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9')) return ch;
                return (char)0;
            case Validation.Username:
                if (ch >= 'A' && ch <= 'Z') return (char)(ch - 'A' + 'a');
                if ((ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9')) return ch;
                return (char)0;
            case Validation.Name:
            {
                int n = text.Length;
                char last = n > 0 ? text[Mathf.Clamp(pos, 0, n - 1)] : ' ';
                char next = n > 0 ? text[Mathf.Clamp(pos + 1, 0, n - 1)] : '\n';
                if (ch >= 'a' && ch <= 'z') return last == ' ' ? (char)(ch - 'a' + 'A') : ch;
                if (ch >= 'A' && ch <= 'Z')
                    return last == ' ' || last == '\'' ? ch : (char)(ch - 'A' + 'a');
                if (ch == '\'')
                {
                    if (last != ' ' && last != '\'' && next != '\'' && !text.Contains(apostropheText)) return ch;
                    return (char)0;
                }
                if (ch == ' ')
                {
                    if (last != ' ' && last != '\'' && next != ' ' && next != '\'') return ch;
                    return (char)0;
                }
                return (char)0;
            }
        }
        return (char)0;
    }

    public virtual void Insert(string text)
    {
        string left = GetLeftText();
        string right = GetRightText();
        StringBuilder sb = new StringBuilder(left);
        if (text != null)
        {
            for (int i = 0; i < text.Length; ++i)
            {
                if (characterLimit > 0 && sb.Length + right.Length >= characterLimit) break;
                char c = ValidateOne(sb, text[i]);
                if (c != 0) sb.Append(c);
            }
        }
        mSelectionStart = sb.Length;
        mSelectionEnd = sb.Length;
        for (int i = 0; i < right.Length; ++i)
        {
            char c = ValidateOne(sb, right[i]);
            if (c != 0) sb.Append(c);
        }
        inputValue = sb.ToString();
        UpdateLabel();
        ExecuteOnChange();
    }

    public void DoBackspace()
    {
        if (string.IsNullOrEmpty(inputValue)) return;
        if (mSelectionStart == mSelectionEnd)
        {
            if (mSelectionStart < 1) return;
            --mSelectionEnd;
        }
        Insert("");
    }

    protected string GetLeftText()
    {
        int min = Mathf.Min(mSelectionStart, mSelectionEnd);
        if (string.IsNullOrEmpty(inputValue) || min < 0) return "";
        return inputValue.Substring(0, Mathf.Min(min, inputValue.Length));
    }

    protected string GetRightText()
    {
        int max = Mathf.Max(mSelectionStart, mSelectionEnd);
        if (string.IsNullOrEmpty(inputValue) || max >= inputValue.Length) return "";
        return inputValue.Substring(Mathf.Max(max, 0));
    }

    protected string GetSelection()
    {
        if (string.IsNullOrEmpty(inputValue) || mSelectionStart == mSelectionEnd) return "";
        int min = Mathf.Clamp(Mathf.Min(mSelectionStart, mSelectionEnd), 0, inputValue.Length);
        int max = Mathf.Clamp(Mathf.Max(mSelectionStart, mSelectionEnd), 0, inputValue.Length);
        return inputValue.Substring(min, max - min);
    }

    protected int GetCharUnderMouse()
    {
        Vector3[] corners = label.worldCorners;
        Ray ray = UICamera.ActivePointerRay;
        Plane p = new Plane(corners[0], corners[1], corners[2]);
        float dist;
        if (!p.Raycast(ray, out dist)) return 0;
        return drawStart + label.GetCharacterIndexAtPosition(ray.GetPoint(dist));
    }

    public void Submit()
    {
        if (!UIToolkitUtil.IsActiveBehaviour(this)) return;
        inputValue = value;
        if (current == null)
        {
            current = this;
            try { UIEventCallback.Execute(onSubmit); }
            finally { current = null; }
        }
        SaveToPlayerPrefs(inputValue);
    }

    public void ExecuteOnChange()
    {
        if (current != null || !UIEventCallback.IsValid(onChange)) return;
        current = this;
        try { UIEventCallback.Execute(onChange); }
        finally { current = null; }
    }

    public void RemoveFocus() { isSelected = false; }

    public void SaveValue() { SaveToPlayerPrefs(inputValue); }

    public void LoadValue()
    {
        if (string.IsNullOrEmpty(savedAs)) return;
        string t = (inputValue ?? "").Replace(UITextLabel.escapedLineBreak, UITextLabel.lineBreak);
        inputValue = "";
        value = PlayerPrefs.HasKey(savedAs) ? PlayerPrefs.GetString(savedAs) : t;
    }

    protected void SaveToPlayerPrefs(string val)
    {
        if (string.IsNullOrEmpty(savedAs)) return;
        if (string.IsNullOrEmpty(val)) PlayerPrefs.DeleteKey(savedAs);
        else PlayerPrefs.SetString(savedAs, val);
    }

    protected void Init()
    {
        if (!needsInit || label == null) return;
        needsInit = false;
        mDefaultText = label.text;
        defaultColor = label.color;
        label.markupEnabled = false;
        if (label.alignment == JustifiedAlignment)
        {
            label.alignment = LeftAlignment;
            Debug.LogWarning(justifiedAlignmentWarning, this);
        }
        labelPivot = label.pivot;
        labelX = label.cachedTransform.localPosition.x;
        UpdateLabel();
    }

    protected virtual void Start()
    {
        if (loadSavedValue && !string.IsNullOrEmpty(savedAs)) LoadValue();
        else value = (inputValue ?? "").Replace(UITextLabel.escapedLineBreak, UITextLabel.lineBreak);
    }

    protected virtual void OnDisable()
    {
        if (selectedInput == this) CloseKeyboard();
        Cleanup();
    }

    private static void CloseKeyboard()
    {
        if (keyboard == null) return;
        keyboard.active = false;
        keyboard = null;
    }

    protected virtual void Cleanup()
    {
        if (highlightImage != null) highlightImage.enabled = false;
        if (caretImage != null) caretImage.enabled = false;
        if (blankTexture != null)
        {
            UIToolkitUtil.Destroy(blankTexture);
            blankTexture = null;
        }
    }

    private static bool IsTouchPlatform()
    {
        int p = (int)Application.platform;
        return p == 8 || p == 11 || p == 21 || p == 22;
    }

    protected virtual void OnSelect(bool isSelectedNow)
    {
        if (isSelectedNow)
        {
            selectedInput = this;
            if (needsInit) Init();
            if (label != null && UIToolkitUtil.IsActiveBehaviour(this)) selectFrame = Time.frameCount;
            return;
        }
        if (needsInit) Init();
        // The keyboard goes with the field that is left, also when the field
        // is left because its object was switched off or its window closed.
        CloseKeyboard();
        if (label != null && UIToolkitUtil.IsActiveBehaviour(this))
        {
            inputValue = value;
            if (string.IsNullOrEmpty(inputValue))
            {
                label.text = mDefaultText;
                label.color = defaultColor;
            }
            else label.text = inputValue;
            Input.imeCompositionMode = IMECompositionMode.Auto;
            RestoreLabelPivot();
        }
        selectedInput = null;
        UpdateLabel();
    }

    protected virtual void OnPress(bool pressed)
    {
        if (!pressed || !isSelected || label == null) return;
        if (UICamera.activeScheme != UICamera.PointerScheme.Mouse && UICamera.activeScheme != UICamera.PointerScheme.Touch) return;
        selectionEnd = GetCharUnderMouse();
        if (!Input.GetKey((KeyCode)KeyLeftShift) && !Input.GetKey((KeyCode)KeyRightShift)) selectionStart = mSelectionEnd;
    }

    protected virtual void OnDrag(Vector2 delta)
    {
        if (label == null) return;
        if (UICamera.activeScheme != UICamera.PointerScheme.Mouse && UICamera.activeScheme != UICamera.PointerScheme.Touch) return;
        selectionEnd = GetCharUnderMouse();
    }

    protected virtual void Update()
    {
        if (!isSelected) return;
        if (needsInit) Init();
        if (selectFrame != -1 && selectFrame != Time.frameCount)
        {
            selectFrame = -1;
            if (label != null) label.color = activeTextColor;
            if (IsTouchPlatform()) OpenKeyboard();
            else
            {
                Vector2 pos = Vector2.zero;
                if (label != null)
                {
                    Vector3 corner = label.worldCorners[0];
                    UICamera cam = UICamera.activeEventCamera;
                    if (cam != null && cam.ownCamera != null) corner = cam.ownCamera.WorldToScreenPoint(corner);
                    pos = new Vector2(corner.x, Screen.height - corner.y);
                }
                Input.imeCompositionMode = IMECompositionMode.On;
                Input.compositionCursorPos = pos;
                mSelectionStart = 0;
                mSelectionEnd = value.Length;
                drawStart = 0;
            }
            UpdateLabel();
        }

        if (keyboard != null) FollowKeyboard();
        else
        {
            if (selectOnTab != null && Input.GetKeyDown((KeyCode)KeyTab))
            {
                UICamera.selection = selectOnTab;
                return;
            }
            string composition = Input.compositionString ?? "";
            if (string.IsNullOrEmpty(composition))
            {
                string typed = Input.inputString;
                if (!string.IsNullOrEmpty(typed))
                {
                    for (int i = 0; i < typed.Length && isSelected; ++i)
                    {
                        char c = typed[i];
                        if (c < ' ' || (c >= '\uF700' && c <= '\uF703')) continue;
                        Insert(c.ToString());
                    }
                }
            }
            if (composition != lastComposition)
            {
                mSelectionEnd = string.IsNullOrEmpty(composition) ? mSelectionStart : value.Length + composition.Length;
                lastComposition = composition;
                UpdateLabel();
                ExecuteOnChange();
            }
        }

        if (caretImage != null && nextBlink < UIUnscaledClock.now)
        {
            nextBlink = UIUnscaledClock.now + 0.5f;
            caretImage.enabled = !caretImage.enabled;
        }
        if (isSelected && label != null && lastAlpha != label.finalAlpha) UpdateLabel();
    }

    private void OpenKeyboard()
    {
        string initial;
        TouchScreenKeyboardType type;
        if (inputShouldBeHidden)
        {
            TouchScreenKeyboard.hideInput = true;
            type = (TouchScreenKeyboardType)keyboardType;
            initial = keyboardPlaceholder;
        }
        else
        {
            TouchScreenKeyboard.hideInput = false;
            type = inputType == InputType.Password ? TouchScreenKeyboardType.Default : (TouchScreenKeyboardType)keyboardType;
            initial = inputValue ?? "";
        }
        if (inputType == InputType.Password) keyboard = TouchScreenKeyboard.Open(initial, type, false, false, true);
        else
        {
            bool multi = label != null && label.maxLines != 1 && !hideInput;
            keyboard = TouchScreenKeyboard.Open(initial, type, inputType == InputType.AutoCorrect, multi, false, false, mDefaultText);
        }
    }

    private void FollowKeyboard()
    {
        string t = keyboard.text ?? "";
        if (inputShouldBeHidden)
        {
            if (t != keyboardPlaceholder)
            {
                if (t.Length == 0) DoBackspace();
                else Insert(t.Substring(1));
                keyboard.text = keyboardPlaceholder;
            }
        }
        else if (t != keyboardText)
        {
            keyboardText = t;
            value = t;
        }
        if (keyboard.done || !keyboard.active)
        {
            if (!keyboard.wasCanceled) Submit();
            keyboard = null;
            isSelected = false;
            keyboardText = "";
        }
    }

    // Keys of the immediate-mode GUI. While the on-screen keyboard is open
    // the same keys also reach it and it edits the text itself, so they are
    // not taken twice (one return would submit twice, one backspace delete
    // two characters).
    protected virtual void OnGUI()
    {
        if (!isSelected || keyboard != null) return;
        Event ev = Event.current;
        if (ev != null && ev.rawType == EventType.KeyDown) ProcessEvent(ev);
    }

    private static bool UsesCommandKey()
    {
        int p = (int)Application.platform;
        return p == 0 || p == 1 || p == 3;
    }

    public virtual bool ProcessEvent(Event ev)
    {
        if (label == null) return false;
        EventModifiers mods = ev.modifiers;
        bool ctrl = UsesCommandKey() ? (mods & EventModifiers.Command) != 0 : (mods & EventModifiers.Control) != 0;
        bool shift = (mods & EventModifiers.Shift) != 0;
        int key = (int)ev.keyCode;
        string v = value;
        switch (key)
        {
            case KeyBackspace:
                ev.Use();
                DoBackspace();
                return true;
            case KeyDelete:
                ev.Use();
                if (!string.IsNullOrEmpty(v))
                {
                    if (mSelectionStart == mSelectionEnd)
                    {
                        if (mSelectionEnd >= v.Length) return true;
                        ++mSelectionEnd;
                    }
                    Insert("");
                }
                return true;
            case KeyLeft:
            case KeyRight:
            case KeyPageUp:
            case KeyPageDown:
            case KeyHome:
            case KeyEnd:
            case KeyUp:
            case KeyDown:
                ev.Use();
                if (string.IsNullOrEmpty(v)) return true;
                mSelectionEnd = MovedCaret(key, v);
                if (!shift) mSelectionStart = mSelectionEnd;
                UpdateLabel();
                return true;
            case 'a':
                ev.Use();
                if (ctrl)
                {
                    mSelectionStart = 0;
                    mSelectionEnd = v.Length;
                    UpdateLabel();
                }
                return true;
            case 'c':
                ev.Use();
                if (ctrl) UIToolkitUtil.systemClipboard = GetSelection();
                return true;
            case 'v':
                ev.Use();
                if (ctrl) Insert(UIToolkitUtil.systemClipboard);
                return true;
            case 'x':
                ev.Use();
                if (ctrl)
                {
                    UIToolkitUtil.systemClipboard = GetSelection();
                    Insert("");
                }
                return true;
            case KeyReturn:
            case KeyKeypadEnter:
            {
                ev.Use();
                bool newLine = onReturnKey == OnReturnKey.NewLine ||
                               (onReturnKey == OnReturnKey.Default && label.maxLines != 1 && !ctrl &&
                                label.overflowMode != UITextLabel.Overflow.Truncate && validation == Validation.None);
                if (newLine) Insert(UITextLabel.lineBreak);
                else
                {
                    UICamera.activeScheme = UICamera.PointerScheme.Controller;
                    UICamera.activeKey = ev.keyCode;
                    try { Submit(); }
                    finally { UICamera.activeKey = KeyCode.None; }
                }
                return true;
            }
        }
        return false;
    }

    private int MovedCaret(int key, string v)
    {
        bool multi = label.maxLines != 1;
        switch (key)
        {
            case KeyLeft: return Mathf.Max(mSelectionEnd - 1, 0);
            case KeyRight: return Mathf.Min(mSelectionEnd + 1, v.Length);
            case KeyPageUp: return 0;
            case KeyPageDown: return v.Length;
            case KeyHome: return multi ? label.GetCharacterIndex(mSelectionEnd, KeyHome) : 0;
            case KeyEnd: return multi ? label.GetCharacterIndex(mSelectionEnd, KeyEnd) : v.Length;
            case KeyUp:
            {
                int i = label.GetCharacterIndex(mSelectionEnd, KeyUp);
                return drawStart != 0 ? i + drawStart : i;
            }
            default:
            {
                int i = label.GetCharacterIndex(mSelectionEnd, KeyDown);
                return i == label.processedText.Length ? v.Length : i + drawStart;
            }
        }
    }

    private void RestoreLabelPivot()
    {
        if (label != null && label.pivot != labelPivot) label.pivot = labelPivot;
    }

    // The pivot in the given column (0 left, 1 right) of the label's own row.
    private void SetPivotColumn(float column)
    {
        Vector2 offset = UIMathUtil.PivotToOffset(labelPivot);
        offset.x = column;
        label.pivot = UIMathUtil.OffsetToPivot(offset);
    }

    private string MaskedText(string full)
    {
        string mask = passwordMask;
        UIFontAsset font = label.bitmapFont;
        if (font != null && font.bitmapData != null && font.bitmapData.glyphCount > 0 && font.bitmapData.GetGlyph(42) == null)
            mask = passwordMaskFallback;
        StringBuilder sb = new StringBuilder(full.Length * mask.Length);
        for (int i = 0; i < full.Length; ++i) sb.Append(mask);
        return sb.ToString();
    }

    public void UpdateLabel()
    {
        if (label == null) return;
        if (needsInit) Init();
        bool sel = isSelected;
        string full = value;
        string composition = sel ? (Input.compositionString ?? "") : "";
        bool empty = string.IsNullOrEmpty(full) && string.IsNullOrEmpty(composition);
        label.color = empty && !sel ? defaultColor : activeTextColor;
        string shown;
        if (empty)
        {
            shown = sel ? "" : mDefaultText;
            RestoreLabelPivot();
        }
        else
        {
            if (inputType == InputType.Password) full = MaskedText(full);
            int p = sel ? Mathf.Min(full.Length, cursorPosition) : 0;
            shown = sel ? full.Substring(0, p) + composition + full.Substring(p) : full;
            if (sel && label.overflowMode == UITextLabel.Overflow.Truncate && label.maxLines == 1)
            {
                int o = label.CalculateOffsetToFit(shown);
                if (o == 0)
                {
                    drawStart = 0;
                    RestoreLabelPivot();
                }
                else if (p < drawStart)
                {
                    drawStart = p;
                    SetPivotColumn(0f);
                }
                else if (o < drawStart)
                {
                    drawStart = o;
                    SetPivotColumn(0f);
                }
                else
                {
                    int o2 = label.CalculateOffsetToFit(shown.Substring(0, p));
                    if (o2 > drawStart)
                    {
                        drawStart = o2;
                        SetPivotColumn(1f);
                    }
                }
                if (drawStart != 0) shown = shown.Substring(Mathf.Min(drawStart, shown.Length));
            }
            else
            {
                drawStart = 0;
                RestoreLabelPivot();
            }
        }
        label.text = shown;

        if (sel && (keyboard == null || inputShouldBeHidden)) DrawCaretAndSelection();
        else Cleanup();
    }

    private UITextureImage OverlayWidget(UITextureImage existing, string name)
    {
        if (existing == null)
        {
            existing = UIToolkitUtil.CreateWidget<UITextureImage>(label.cachedGameObject);
            existing.name = name;
            existing.mainTexture = blankTexture;
            existing.fillGeometry = false;
            existing.pivot = label.pivot;
            existing.SetAnchor(label.cachedTransform);
        }
        else
        {
            existing.pivot = label.pivot;
            existing.mainTexture = blankTexture;
            existing.MarkAsChanged();
            existing.enabled = true;
        }
        return existing;
    }

    private void DrawCaretAndSelection()
    {
        int start = mSelectionStart - drawStart;
        int end = mSelectionEnd - drawStart;
        if (blankTexture == null)
        {
            blankTexture = new Texture2D(2, 2);
            Color32 white = new Color32(255, 255, 255, 255);
            blankTexture.SetPixels32(new[] { white, white, white, white });
            blankTexture.Apply(false, false);
        }
        if (start != end) highlightImage = OverlayWidget(highlightImage, highlightName);
        caretImage = OverlayWidget(caretImage, caretName);
        if (start == end)
        {
            label.PrintOverlay(start, end, caretImage.geometry, null, caretColor, selectionColor);
            if (highlightImage != null) highlightImage.enabled = false;
        }
        else
        {
            label.PrintOverlay(start, end, caretImage.geometry, highlightImage.geometry, caretColor, selectionColor);
            highlightImage.enabled = highlightImage.geometry.hasVertices;
        }
        nextBlink = UIUnscaledClock.now + 0.5f;
        lastAlpha = label.finalAlpha;
    }
}
