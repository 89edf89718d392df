// One row of the friends window's lists: the player's head, name, level and
// VIP badge, and the buttons of the list it is in: a player offered gets
// the add-friend button, a request its accept and refuse, a friend none.
using System;

public class FriendEntryItem : PlayerEntryButton
{
    public const int AddLook = 2;
    public const int AnswerLook = 1;
    public const int FriendLook = 3;
    public const string AcceptKey = "friend_accept";
    public const string RefuseKey = "friend_refuse";
    public const string ChatKey = "friend_chat";
    // A friend's row in a list opened from the chat: its chat button.
    public const int ChatPickLook = 5;

    [NonSerialized] public FriendInfo friend;

    // The look of the row in a list of the mode.
    public static int LookOf(int listMode)
    {
        if (listMode == FriendListView.RequestsMode) return AnswerLook;
        if (listMode == FriendListView.FriendsMode) return FriendLook;
        return AddLook;
    }

    public void Set(int listMode, FriendInfo record)
    {
        friend = record;
        // A row reused for another player starts with an unsent request.
        if (buttonD != null && (this.record == null || record == null || this.record.uid != record.uid)) buttonD.requestSent = false;
        FriendsWindow owner = ownerWindow as FriendsWindow;
        bool pick = owner != null && owner.chatPickMode && listMode == FriendListView.FriendsMode;
        Init(pick ? ChatPickLook : LookOf(listMode), PlayerEntryRecord.FromFriend(record));
        if (pick) Caption(extraEntry, ChatKey);
        ChatButton chat = extraEntry as ChatButton;
        if (chat != null) chat.target = pick ? record : null;
        AddFriendButton add = buttonD as AddFriendButton;
        if (add != null) add.row = this;
        foreach (PlayerActionButton b in new[] { buttonB, buttonC })
        {
            FriendAnswerButton answer = b as FriendAnswerButton;
            if (answer != null) answer.request = listMode == FriendListView.RequestsMode ? record : null;
        }
        if (listMode != FriendListView.RequestsMode) return;
        Caption(buttonB, AcceptKey);
        Caption(buttonC, RefuseKey);
    }

    private static void Caption(PlayerActionButton b, string key)
    {
        UITextLabel l = b == null ? null : b.label;
        if (l != null) l.text = TextTableManager.GetInstance().GetText(key);
    }
}
