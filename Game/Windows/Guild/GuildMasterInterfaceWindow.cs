// A one-line dialog for a guild text (the notice, the declaration): it
// shows the text, and where the edit control is shown a first press makes
// it editable and a second hands the new text back. A text with a blocked
// word is refused and kept; an unchanged text is not handed back. The text
// is cut to its limit on whole characters.
using System;
using NuvraEngine;

public class GuildMasterInterfaceWindow : WindowBase
{
    public const string CloseName = "close";
    public const string EditName = "edit";
    public const int DefaultLimit = 88;
    public const string EditingHintTextKey = "guild_text_editing";
    public const string SaveCaptionKey = "caption_save";

    public UITextLabel dialogTitle;
    public UITextInput textInput;
    public UITextLabel hintLabel;
    public GameObject editGroup;
    // Optional: the edit control's word, which becomes the save's once the
    // text is editable.
    public UITextLabel editLabel;
    [NonSerialized] public string initialText = "";
    [NonSerialized] public Action<string> onDone;
    [NonSerialized] public bool editing;
    [NonSerialized] public int limit = DefaultLimit;

    public void Setup(string text, string title, Action<string> callback, bool editShown, int maximum)
    {
        initialText = text ?? "";
        limit = maximum;
        onDone = callback;
        if (dialogTitle != null) dialogTitle.text = title ?? "";
        if (textInput != null)
        {
            // The input counts UTF-16 units and would split a surrogate pair
            // at its limit: it gets room for pairs, and the text is cut on
            // whole characters here.
            textInput.characterLimit = maximum * 2;
            textInput.value = GuildText.Cut(initialText, maximum);
            BoxCollider box = textInput.GetComponent<BoxCollider>();
            if (box != null) box.enabled = false;
        }
        if (editGroup != null) editGroup.SetActive(editShown);
    }

    public void Open(string text, string title, Action<string> callback) { Setup(text, title, callback, true, DefaultLimit); }

    public void OpenWithLimit(string text, string title, Action<string> callback, int maximum) { Setup(text, title, callback, true, maximum); }

    public override void OnBegin() { MaskWindow.Unlock(); }

    public override void ButtonClicked(string name)
    {
        if (name == CloseName) CloseWindow();
        else if (name == EditName && !editing)
        {
            editing = true;
            if (textInput != null)
            {
                BoxCollider box = textInput.GetComponent<BoxCollider>();
                if (box != null) box.enabled = true;
                textInput.selected = true;
            }
            if (hintLabel != null) hintLabel.text = WindowManager.Text(EditingHintTextKey);
            if (editLabel != null) editLabel.text = WindowManager.Text(SaveCaptionKey);
            MaskWindow.Unlock();
        }
        else if (name == EditName) Submit();
        else MaskWindow.Unlock();
    }

    public void Submit()
    {
        string text = GuildText.Cut(textInput == null ? "" : textInput.value ?? "", limit);
        if (BlockedWordManager.GetInstance().ContainsBlockedWord(text))
        {
            MessageWindow.Show(WindowManager.Text(GuildMainJoinWindow.ForbiddenTextKey));
            return;
        }
        if (onDone != null && text != initialText) onDone(text);
        CloseWindow();
    }
}
