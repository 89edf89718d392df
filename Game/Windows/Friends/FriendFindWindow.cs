// The small box a typed search text opens: look the text up as a player's
// display number or as a player's name. The search goes through the
// friends port and the box goes; a number that names nobody is told and
// sends nothing.
using System;
using System.Collections.Generic;

public class FriendFindWindow : WindowBase
{
    public const string CloseName = "close";
    public const string NumberName = "byNumber";
    public const string NameName = "byName";
    public const string Blank = " ";
    public const string InvalidNumberKey = "friend_find_invalid_number";
    public const string CaptionKey = "friend_find_caption";
    public const string BlankCaptionKey = "friend_find_caption_blank";
    public const int ByNumber = 0;
    public const int ByName = 1;

    [NonSerialized] public Action onReply;
    [NonSerialized] public Action onInvalid;
    [NonSerialized] public Action onReplyAlt;
    [NonSerialized] public Action<int> onSearchKind;
    [NonSerialized] public string searchText;

    // Says which text the two buttons look up.
    public UITextLabel caption;

    public void SetUp(string text, Action reply, Action invalid)
    {
        searchText = text;
        if (caption != null)
            caption.text = IsNotBlank(text)
                ? TextTableManager.GetInstance().GetTextWithOneArg(CaptionKey, text.Trim())
                : TextTableManager.GetInstance().GetText(BlankCaptionKey);
        onReply = reply;
        onInvalid = invalid;
    }

    public void SetUpWithAlt(string text, Action reply, Action invalid, Action replyAlt)
    {
        SetUp(text, reply, invalid);
        onReplyAlt = replyAlt;
    }

    public void SetSearchListener(Action<int> listener) { onSearchKind = listener; }

    public static bool IsNotBlank(string text)
    {
        return text != null && text.Replace(Blank, "").Length > 0;
    }

    public void SendSearch(int kind, string text)
    {
        PortRegistry.get_Instance().GetPort<FriendPort>().AccessSearch(kind, text, onReply, onReplyAlt);
        DestroyWindow();
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    private static readonly Dictionary<string, int> Buttons = new Dictionary<string, int>
    {
        { CloseName, 0 }, { NumberName, 1 }, { NameName, 2 },
    };

    public override void ButtonClicked(string buttonName)
    {
        int action;
        if (buttonName == null || !Buttons.TryGetValue(buttonName, out action))
        {
            MaskWindow.Unlock();
            return;
        }
        if (action == 0)
        {
            DestroyWindow();
            MaskWindow.Unlock();
            return;
        }
        // A blank text searches nothing; the box stays.
        if (!IsNotBlank(searchText))
        {
            MaskWindow.Unlock();
            return;
        }
        if (action == 2)
        {
            SendSearch(ByName, searchText);
            if (onSearchKind != null) onSearchKind(2);
            return;
        }
        string uid = GameUtil.ParseDisplayUid(searchText);
        if (!GameUtil.IsValidNumberText(searchText) || uid == GameUtil.InvalidUid)
        {
            WindowManager.get_Instance().ShowMessage(TextTableManager.GetInstance().GetText(InvalidNumberKey), null);
            if (onInvalid != null) onInvalid();
            CloseWindow();
            return;
        }
        SendSearch(ByNumber, uid);
        if (onSearchKind != null) onSearchKind(1);
    }
}
