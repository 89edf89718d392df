// Friend requests that arrived, friends added and friends removed; the
// friends window and the main menu's friend button follow. Windows are
// found through the window manager: one that is not open is not touched.
public class FriendPushPort : PortBase
{
    public override void ReadReply(ErlKVMessage message)
    {
        ErlAtom kindAtom = PushValues.Atom(message, ProtocolLiterals.KindKey);
        string kind = kindAtom == null ? null : kindAtom.Value;
        ErlArray data = PushValues.Array(message, ProtocolLiterals.DataKey);
        WindowManager windows = WindowManager.get_Instance();
        FriendsWindow friends = windows.FindWindow<FriendsWindow>();
        MainMenuWindow main = windows.FindWindow<MainMenuWindow>();
        FriendsManager m = FriendsManager.GetInstance();
        if (kind == ProtocolLiterals.FriendRequestKind && data != null)
        {
            m.AddRequests(data);
            if (friends != null)
            {
                if (friends.page == 1) friends.ReloadPage();
                friends.RefreshRequestMark();
            }
            if (main != null)
            {
                main.friendButtonAction = OpenFriendsPage1;
                main.RefreshFriendMark();
            }
        }
        else if ((kind == ProtocolLiterals.FriendAddedKind || kind == ProtocolLiterals.FriendRemovedKind) && data != null)
        {
            if (kind == ProtocolLiterals.FriendAddedKind) m.AddFriends(data);
            else m.RemoveFriends(data);
            if (friends != null) friends.ShowPage(0);
            if (main != null) main.friendButtonAction = OpenFriendsPage0;
        }
        Log.Debug(kind + ProtocolLiterals.FriendLogSeparator + (data == null ? "" : data.GetValueText()));
    }

    public static void OpenFriendsPage0() { OpenFriends(0); }

    public static void OpenFriendsPage1() { OpenFriends(1); }

    private static void OpenFriends(int page)
    {
        WindowManager.get_Instance().OpenWindowWithCallback<FriendsWindow>(delegate(FriendsWindow w) { w.ShowPage(page); });
    }
}
