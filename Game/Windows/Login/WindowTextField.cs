// A text entry of the login and role windows: the text, its label and two
// callbacks (each change, and the typing finished).
//
// The windows touch only text, SetText, onChange and onSubmit. The typing
// itself is the toolkit's text input on this object or below it (the shared
// text input prefab): its value is the text, its change and submit events
// call the two callbacks, and the field's limit and secrecy become the
// input's character limit and password type. Without an input (a bare
// object) a tap opens the device keyboard and its text is polled.
using System;
using NuvraEngine;

public class WindowTextField : MonoBehaviour
{
    public UITextLabel label;
    // Shows dots in place of the characters (the password row).
    public bool secret;
    public int maxLength;

    [NonSerialized] public Action<string> onChange;
    [NonSerialized] public Action<string> onSubmit;
    [NonSerialized] private string mText = "";
    [NonSerialized] private TouchScreenKeyboard keyboard;
    [NonSerialized] private UITextInput input;
    [NonSerialized] private bool inputLooked;
    [NonSerialized] private bool quiet;

    // The toolkit input that does the typing, set up on first use.
    public UITextInput Input
    {
        get
        {
            if (inputLooked) return input;
            inputLooked = true;
            // A field that is not on a live object has no input to find.
            if (GetInstanceID() == 0) return null;
            input = GetComponentInChildren<UITextInput>();
            if (input == null) return null;
            input.characterLimit = maxLength;
            if (secret) input.inputType = UITextInput.InputType.Password;
            // A password is never kept, and neither are the other fields:
            // the window decides what is remembered.
            input.savedAs = null;
            input.onChange.Add(new UIEventCallback(InputChanged));
            input.onSubmit.Add(new UIEventCallback(InputSubmitted));
            if (label == null) label = input.label;
            if (mText.Length > 0) SetText(mText, false);
            return input;
        }
    }

    public string text
    {
        get { UITextInput i = Input; return i != null ? i.value : mText; }
        set { SetText(value, true); }
    }

    // Writes the text; a change the window makes itself may skip the change
    // callback.
    public void SetText(string value, bool notify)
    {
        value = value ?? "";
        if (maxLength > 0 && value.Length > maxLength) value = value.Substring(0, maxLength);
        UITextInput i = Input;
        if (i != null)
        {
            quiet = !notify;
            try { i.value = value; }
            finally { quiet = false; }
            mText = i.value;
            return;
        }
        bool changed = value != mText;
        mText = value;
        RefreshLabel();
        if (changed && notify && onChange != null) onChange(mText);
    }

    public void RefreshLabel()
    {
        if (label == null || Input != null) return;
        label.text = secret ? new string('*', mText.Length) : mText;
    }

    // The typing is over: the submit callback runs with the final text.
    public void Submit()
    {
        if (onSubmit != null) onSubmit(text);
    }

    private void InputChanged()
    {
        mText = input.value;
        if (!quiet && onChange != null) onChange(mText);
    }

    private void InputSubmitted()
    {
        mText = input.value;
        if (onSubmit != null) onSubmit(mText);
    }

    public void Start()
    {
        // The input hooks its events up before the first tap.
        UITextInput unused = Input;
    }

    // The event camera's tap on the field's collider (the input takes its
    // own taps).
    public void OnClick()
    {
        if (Input != null) return;
        if (keyboard != null && keyboard.active) return;
        keyboard = TouchScreenKeyboard.Open(mText, TouchScreenKeyboardType.Default, false, false, secret);
    }

    public void Update()
    {
        if (keyboard == null) return;
        if (keyboard.text != mText) SetText(keyboard.text, true);
        if (keyboard.done || keyboard.wasCanceled || !keyboard.active)
        {
            keyboard = null;
            Submit();
        }
    }
}
