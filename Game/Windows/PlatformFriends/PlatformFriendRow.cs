// One platform friend in the list: picture, names, the kind and level of
// the friend's game record, and the buttons of the day's actions. A
// picture is fetched only from an absolute https address, through the
// bundle loader; any other reference shows no picture.
using NuvraEngine;

public class PlatformFriendRow : MonoBehaviour
{
    public const string LevelSpritePrefix = "lv";
    public const int MinPictureLength = 8;
    public const string KnownStatusText = "Lv.";
    public const string UnknownStatusTextKey = "platform_friend_status_new";
    public const string KindTextKeyA = "platform_friend_kind_a";
    public const string KindTextKeyB = "platform_friend_kind_b";
    public const string LevelTextKey = "platform_friend_level";
    public const string GiveTextKey = "platform_friend_give";
    public const string GivenTextKey = "platform_friend_given";
    public const string InviteTextKey = "platform_friend_invite";
    public const string InvitedTextKey = "platform_friend_invited";
    public const string ReceiveTextKey = "platform_friend_receive";
    public const string ReceivedTextKey = "platform_friend_received";
    public const int GiveAction = 1;
    public const int InviteAction = 2;
    public const int ReceiveAction = 3;

    public UITextureImage picture;
    public UITextLabel nameLabel;
    public UITextLabel statusLabel;
    public UITextLabel kindLabel;
    public UIAtlasSprite levelSprite;
    public UITextLabel levelLabel;
    public UIAtlasSprite badge;
    public PlatformFriendButton inviteButton;
    public UITextLabel inviteLabel;
    public PlatformFriendButton receiveButton;
    public UITextLabel receiveLabel;
    public PlatformFriendButton giveButton;
    public UITextLabel giveLabel;
    [System.NonSerialized] public PlatformFriend friend;
    [System.NonSerialized] public PlatformFriendWindow window;
    // Whether the last refresh asked for the picture.
    [System.NonSerialized] public bool pictureRequested;

    private static string Text(string key) { return TextTableManager.GetInstance().GetText(key); }

    // Outside text: only an absolute https address of more than seven
    // characters is fetched.
    public static bool IsFetchedPicture(string reference)
    {
        return reference != null && reference.Length >= MinPictureLength && BundleLoader.IsWebAddress(reference);
    }

    public void Refresh(PlatformFriend friend, PlatformFriendWindow window)
    {
        this.friend = friend;
        this.window = window;
        ShowPicture();
        if (badge != null) badge.spriteName = friend.badgeSprite;
        if (nameLabel != null) nameLabel.text = friend.kind <= PlatformFriend.KindNoRecord ? friend.displayName : friend.GetName();
        if (friend.kind <= PlatformFriend.KindNoRecord)
        {
            if (statusLabel != null) statusLabel.text = friend.platformLevel > 0 ? KnownStatusText + friend.platformLevel : Text(UnknownStatusTextKey);
            Show(kindLabel, false);
            Show(levelSprite, false);
            Show(levelLabel, false);
        }
        else
        {
            bool marked = friend.kind == PlatformFriend.KindGameMarked;
            Show(kindLabel, true);
            if (kindLabel != null) kindLabel.text = Text(marked ? KindTextKeyB : KindTextKeyA);
            Show(levelSprite, friend.serverValueA > 0);
            if (levelSprite != null && friend.serverValueA > 0) levelSprite.spriteName = LevelSpritePrefix + friend.serverValueA;
            Show(levelLabel, marked);
            if (marked && levelLabel != null) levelLabel.text = TextTableManager.GetInstance().GetTextWithOneArg(LevelTextKey, friend.serverValueB);
        }
        SetupButtons();
    }

    private void ShowPicture()
    {
        pictureRequested = IsFetchedPicture(friend.picture);
        if (picture == null) return;
        if (!pictureRequested)
        {
            picture.mainTexture = null;
            return;
        }
        ResourcesManager resources = ResourcesManager.get_Instance();
        if (resources != null) resources.LoadBundleEx(friend.picture, picture, OnPictureLoaded);
    }

    public void OnPictureLoaded(Object applied) { }

    private static void Show(Component c, bool on)
    {
        if (c != null) c.gameObject.SetActive(on);
    }

    public void SetupButtons()
    {
        Show(inviteButton, false);
        Show(receiveButton, false);
        Show(giveButton, false);
        if (friend.kind == PlatformFriend.KindNoRecord)
        {
            Show(giveButton, true);
            SetButton(giveButton, giveLabel, friend.canGive, friend.canGive ? GiveTextKey : GivenTextKey);
            if (giveButton != null) giveButton.SetupFriendAction(this, GiveAction, window);
        }
        else if (friend.kind == PlatformFriend.KindGameMarked)
        {
            Show(inviteButton, true);
            if (friend.inviteState == 1) SetButton(inviteButton, inviteLabel, false, InvitedTextKey);
            else if (friend.inviteState == 2) SetButton(inviteButton, inviteLabel, true, InviteTextKey);
            if (inviteButton != null) inviteButton.SetupFriendAction(this, InviteAction, window);
            if (friend.giftState == PlatformFriend.GiftReceived)
            {
                Show(receiveButton, true);
                SetButton(receiveButton, receiveLabel, false, ReceivedTextKey);
            }
            else if (friend.giftState == PlatformFriend.GiftWaiting)
            {
                Show(receiveButton, true);
                SetButton(receiveButton, receiveLabel, true, ReceiveTextKey);
            }
            if (receiveButton != null) receiveButton.SetupFriendAction(this, ReceiveAction, window);
        }
    }

    public static void SetButton(ButtonBase button, UITextLabel label, bool enabled, string textKey)
    {
        if (button != null) button.SetDisabled(!enabled);
        if (label != null) label.text = Text(textKey);
    }

    // What a successful action leaves on the row.
    public void OnGiven()
    {
        SetButton(giveButton, giveLabel, false, GivenTextKey);
        if (window != null && !window.isDestroyed) window.UpdateCounts();
    }

    public void OnInvited() { SetButton(inviteButton, inviteLabel, false, InvitedTextKey); }

    public void OnReceived()
    {
        SetButton(receiveButton, receiveLabel, false, ReceivedTextKey);
        if (window == null || window.isDestroyed) return;
        window.UpdateBadges();
        window.UpdateCounts();
    }
}
