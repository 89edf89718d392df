// The reply rules the guild ports share: the status is the reply value's
// text, the guild-gone status opens the guild-gone notice (whose button, in
// its full form, returns the player to the main menu), and messages are
// one-button boxes with the common confirm caption.
using System;
using System.Collections.Generic;

public static class GuildReplies
{
    public static ErlTerm Value(ErlKVMessage message)
    {
        return ReplyTerms.Need(message, ProtocolLiterals.CommonReplyKey);
    }

    public static string Status(ErlKVMessage message)
    {
        return Value(message).GetValueText();
    }

    public static bool IsGone(ErlTerm value)
    {
        return !(value is ErlArray || value is ErlList) && value.GetValueText() == ProtocolLiterals.GuildGoneStatus;
    }

    // The preamble every guild reply begins with: when the reply says the
    // guild is gone (or the player is no longer in it) the notice is shown and
    // the reader stops. A full notice returns the player to the main menu.
    public static bool Gone(ErlTerm value)
    {
        if (!IsGone(value)) return false;
        ShowGoneNotice(true);
        return true;
    }

    public static bool Gone(string status, bool full)
    {
        if (status != ProtocolLiterals.GuildGoneStatus) return false;
        ShowGoneNotice(full);
        return true;
    }

    public static void ShowGoneNotice(bool full)
    {
        Action<MessageHandle> result = null;
        if (full) result = delegate { WindowManager.get_Instance().OpenWindow<MainMenuWindow>(); };
        Open(Text(ProtocolLiterals.GuildGoneTextId), result);
    }

    public static string Text(string textId)
    {
        return TextTableManager.GetInstance().GetText(textId);
    }

    public static string Text(string textId, object argument)
    {
        return TextTableManager.GetInstance().GetTextWithOneArg(textId, argument);
    }

    public static void Open(string text, Action<MessageHandle> result)
    {
        WindowManager.get_Instance().OpenPopupWithCallback<MessageWindow>(delegate(MessageWindow w)
        {
            w.Init(1, Text(ProtocolLiterals.CommonConfirmTextId), null, text, result);
        });
    }

    // A refusal whose status is a text key (or the text itself) of the
    // server's; the screen waiting on the reply is freed.
    public static void Refused(string status)
    {
        MessageWindow.Show(TextTableManager.GetInstance().GetTextOrSelf(status));
        MaskWindow.Unlock();
    }

    // The records of a list reply, all read before any is used.
    public static List<T> Records<T>(ErlTerm value, Func<ErlTerm, T> read)
    {
        List<T> records = new List<T>();
        foreach (ErlTerm t in ReplyTerms.Elements(value, "guild list")) records.Add(read(t));
        return records;
    }

    public static void ShowMessage(string textId) { Open(Text(textId), null); }

    public static void ShowMessage(string textId, object argument) { Open(Text(textId, argument), null); }
}
