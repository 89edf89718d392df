// The server's order to log the player out: the player confirms a message
// box and the game goes back to its login state. The first variant shows
// nothing once the game controller is gone; the second also marks the
// current server entry.
public class LogoutPushPort : PortBase
{
    public override void ReadReply(ErlKVMessage message)
    {
        ErlAtom atom = PushValues.Atom(message, ProtocolLiterals.CommonReplyKey);
        if (atom == null) return;
        if (atom.Value == ProtocolLiterals.LogoutText1)
        {
            Log.Debug(ProtocolLiterals.LogoutLine);
            if (GameController.instance == null) return;
            Confirm(ProtocolLiterals.Logout1CaptionTextId, ProtocolLiterals.Logout1TextId, ConfirmFirst);
        }
        else if (atom.Value == ProtocolLiterals.LogoutText2)
        {
            Json_ServerInfo server = ServerInfoManager.GetInstance().currentServer;
            if (server != null) server.enteredMark = false;
            Confirm(ProtocolLiterals.Logout2CaptionTextId, ProtocolLiterals.Logout2TextId, ConfirmSecond);
        }
    }

    private static void Confirm(string captionKey, string textKey, System.Action<MessageHandle> confirmed)
    {
        TextTableManager texts = TextTableManager.GetInstance();
        string caption = texts.GetText(captionKey);
        string text = texts.GetText(textKey);
        WindowManager.get_Instance().OpenPopupWithCallback<MessageWindow>(delegate(MessageWindow w)
        {
            w.Init(1, caption, "", text, confirmed);
        });
    }

    public static void ConfirmFirst(MessageHandle answer) { BackToLogin(); }

    public static void ConfirmSecond(MessageHandle answer) { BackToLogin(); }

    private static void BackToLogin()
    {
        if (GameController.instance != null) GameController.instance.BackToLogin();
    }
}
