// The buttons of a friends-window row, each doing its one thing after the
// owner's click handler: ask a player to be a friend, answer a friend
// request either way, or write to the friend in the chat.
using System;
using NuvraEngine;

// Asks the row's player to be a friend, unless the friend list is full
// (which says so itself); the reply marks the request as sent, and the row
// shows its button as sent and off.
public class AddFriendButton : PlayerActionButton
{
    [NonSerialized] public PlayerEntryButton row;

    public override void DoClickCallback()
    {
        base.DoClickCallback();
        if (record == null || requestSent) { MaskWindow.Unlock(); return; }
        if (FriendsManager.GetInstance().IsFriendListFull()) return;
        PlayerEntryButton shown = row;
        PlayerEntryRecord asked = record;
        PortRegistry.get_Instance().GetPort<FriendPort>().AccessRequest(asked.uid, delegate
        {
            if (this == null || record != asked) return;
            requestSent = true;
            if (shown != null) shown.ApplyMode();
        });
    }
}

// Answers a friend request: accept or refuse the row's player. The reply
// refreshes the friends window and frees the screen.
public abstract class FriendAnswerButton : PlayerActionButton
{
    [NonSerialized] public FriendInfo request;

    protected abstract bool Accepts { get; }

    public override void DoClickCallback()
    {
        base.DoClickCallback();
        if (request == null) { MaskWindow.Unlock(); return; }
        FriendPort port = PortRegistry.get_Instance().GetPort<FriendPort>();
        FriendsWindow owner = ownerWindow as FriendsWindow;
        Action answered = delegate
        {
            if (owner != null) owner.OnRequestAnswered(Accepts);
            MaskWindow.Unlock();
        };
        if (Accepts) port.AccessAccept(request, answered);
        else port.AccessRefuse(request.uid, answered);
    }
}

public class FriendAcceptButton : FriendAnswerButton
{
    protected override bool Accepts { get { return true; } }
}

public class FriendRejectButton : FriendAnswerButton
{
    protected override bool Accepts { get { return false; } }
}

// Writes to the row's friend: the owner window goes and the chat takes the
// friend as its partner on the private tab. The chat beneath is shown again
// when there is one; otherwise a chat opens.
public class ChatButton : PlayerActionButton
{
    [NonSerialized] public FriendInfo target;

    public override void DoClickCallback()
    {
        base.DoClickCallback();
        if (target == null) { MaskWindow.Unlock(); return; }
        FriendInfo friend = target;
        WindowManager windows = WindowManager.get_Instance();
        ChatWindow chat = windows.FindWindow<ChatWindow>();
        if (ownerWindow != null) ownerWindow.CloseWindow();
        if (chat != null && !chat.isDestroyed && !chat.closeRequested)
        {
            chat.SetTarget(friend);
            chat.SelectChannel(ChatWindow.PrivateChannel);
            MaskWindow.Unlock();
            return;
        }
        windows.OpenWindowWithCallback<ChatWindow>(delegate(ChatWindow w)
        {
            w.Init(ChatWindow.PrivateChannel - 1);
            w.SetTarget(friend);
        });
    }
}
