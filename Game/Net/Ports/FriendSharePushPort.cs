// Entries that friends shared: in front of the two-value or the four-value feed,
// and the sharing window's tab shows them when it is open.
public class FriendSharePushPort : PortBase
{
    public override void ReadReply(ErlKVMessage message)
    {
        ErlAtom kindAtom = PushValues.Atom(message, ProtocolLiterals.KindKey);
        ErlArray data = PushValues.Array(message, ProtocolLiterals.DataKey);
        if (kindAtom == null || data == null) return;
        int list = kindAtom.Value == ProtocolLiterals.ShareKind1 ? 1 : kindAtom.Value == ProtocolLiterals.ShareKind2 ? 2 : 0;
        if (list == 0) return;
        if (list == 1) FriendsShareManager.GetInstance().AppendTwoValueFeed(data);
        else FriendsShareManager.GetInstance().AppendFourValueFeed(data);
        FriendsShareWindow w = WindowManager.get_Instance().FindWindow<FriendsShareWindow>();
        // A new share received opens the received tab with its button; a
        // friend newly to send to, the send tab with its.
        if (w != null && list == 1)
        {
            w.SetData(true, FriendsShareWindow.ReceivedTab);
            w.SetReceiveAllEnabled(true);
        }
        else if (w != null)
        {
            w.SetData(true, FriendsShareWindow.SendTab);
            w.SetSendAllEnabled(true);
        }
        MainMenuWindow main = WindowManager.get_Instance().FindWindow<MainMenuWindow>();
        if (main != null) main.Refresh();
    }
}
