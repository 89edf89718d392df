// A text entry of the login and role windows: the text, its label and two
// callbacks (each change, and the typing finished). A tap opens the device
// keyboard with the current text; the keyboard's text is polled every frame
// while it is open.
//
// The windows touch only text, SetText, onChange and onSubmit: this class is
// the one place where the toolkit's text input takes over (its value and its
// change and submit events behind these four members).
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

    public string text
    {
        get { return mText; }
        set { SetText(value, true); }
    }

    // Writes the text; a change the window makes itself may skip the change
    // callback.
    public void SetText(string value, bool notify)
    {
        value = value ?? "";
        if (maxLength > 0 && value.Length > maxLength) value = value.Substring(0, maxLength);
        bool changed = value != mText;
        mText = value;
        RefreshLabel();
        if (changed && notify && onChange != null) onChange(mText);
    }

    public void RefreshLabel()
    {
        if (label == null) return;
        label.text = secret ? new string('*', mText.Length) : mText;
    }

    // The typing is over: the submit callback runs with the final text.
    public void Submit()
    {
        if (onSubmit != null) onSubmit(mText);
    }

    // The event camera's tap on the field's collider.
    public void OnClick()
    {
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
