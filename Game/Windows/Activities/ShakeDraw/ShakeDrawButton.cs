// Every button of the shake draw page: what a click does is chosen by the
// button's name. The close button leaves the result for the main page and
// shows the notice window's page objects again; the friend button asks the
// met player for friendship.
using System;
using NuvraEngine;

public class ShakeDrawButton : ButtonBase
{
    public const string ShakeName = "shake";
    public const string CloseResultName = "closeResult";
    public const string FriendName = "friend";
    public const string FriendAskedTextKey = "shake_friend_asked";
    public const string CardStorageFullTextKey = "shake_cards_full";
    public const string BackTextKey = "shake_back";
    public const int CloseSound = 600014;

    [NonSerialized] public ShakeDrawView view;
    [NonSerialized] public WindowBase hostValue;
    [NonSerialized] public string playerId = "";

    public void SetOwner(ShakeDrawView owner, WindowBase value)
    {
        view = owner;
        hostValue = value;
        SetOwnerWindow(value);
    }

    public override void OnAfterClick()
    {
        if (view == null) return;
        TextTableManager texts = TextTableManager.GetInstance();
        switch (buttonName)
        {
            case ShakeName:
                view.OnShake();
                break;
            case FriendName:
                // A full list says so itself.
                if (!FriendsManager.GetInstance().IsFriendListFull())
                    PortRegistry.get_Instance().GetPort<FriendPort>().AccessRequest(playerId, OnFriendRequestReply);
                break;
            case CloseResultName:
                if (StorageManager.GetInstance().CardStorageLacksRoom(1)) MessageWindow.Show(texts.GetText(CardStorageFullTextKey));
                WindowManager.get_Instance().ShowMessageLine(texts.GetText(BackTextKey));
                view.busy = false;
                SoundManager sounds = SoundManager.GetInstance();
                if (sounds != null) sounds.PlaySound(CloseSound);
                view.ShowMainPage();
                NoticeWindow notices = hostValue as NoticeWindow;
                if (notices != null) notices.ShowPageObjects();
                break;
        }
        MaskWindow.Unlock();
    }

    public void OnFriendRequestReply()
    {
        UITextLabel label = GetComponentInChildren<UITextLabel>();
        if (label != null) label.text = TextTableManager.GetInstance().GetText(FriendAskedTextKey);
        SetDisabled(true);
    }
}
