// The player's share: a text to edit, prefilled with the game's own share
// line, handed to the channel's share on confirm and told to the server,
// which keeps it for the player's platform friends. A text left empty (or
// holding nothing but the placeholder mark) is told and the window stays.
using NuvraEngine;

public class ShareTextWindow : WindowBase
{
    public const string ConfirmName = "confirm";
    public const string CloseName = "close";
    public const string DefaultKey = "share_text_default";
    public const string EmptyKey = "share_text_empty";
    // The mark the default text carries where the player's own words go.
    public const string RemovedText = "...";

    public UITextInput input;
    // The text last shared, for the record.
    [System.NonSerialized] public string shared;

    public override void OnBegin()
    {
        if (input != null) input.value = WindowManager.Text(DefaultKey);
        MaskWindow.Unlock();
    }

    // The text to share: the input without the mark; null when nothing is
    // left.
    public static string ShareableText(string value)
    {
        if (value == null) return null;
        string text = value.Replace(RemovedText, "");
        return text.Trim().Length == 0 ? null : text;
    }

    public override void ButtonClicked(string name)
    {
        switch (name)
        {
            case ConfirmName:
                string text = ShareableText(input == null ? null : input.value);
                MaskWindow.Unlock();
                if (text == null)
                {
                    WindowManager.get_Instance().ShowMessage(WindowManager.Text(EmptyKey), null);
                    return;
                }
                shared = text;
                AndroidSDKManager sdk = AndroidSDKManager.Instance;
                if (sdk != null) sdk.Share(text, 0);
                CloseWindow();
                PlatformFriendManager.GetInstance().Share(text, null);
                return;
            case CloseName:
                CloseWindow();
                return;
        }
        MaskWindow.Unlock();
    }
}
