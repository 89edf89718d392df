// One friend in the guild invitation's list: his picture, name, level and
// mark, and the invite; an invited friend's invite says so and is off.
using System;
using NuvraEngine;

public class GuildInviteEntryItem : BehaviourBase
{
    public const string LevelPrefix = "Lv.";
    public const string MarkPrefix = "mark";
    public const int OwnPictureMinLength = 8;

    public UITextureImage picture;
    public UITextLabel nameLabel;
    public UITextLabel levelLabel;
    public UIAtlasSprite markSprite;
    public UITextLabel markLabel;
    public PlayerRequestButton requestButton;
    [NonSerialized] public FriendInfo record;

    public void Set(FriendInfo friend)
    {
        record = friend;
        if (friend == null) return;
        if (requestButton != null)
        {
            requestButton.SetOwnerWindow(OwnerAbove());
            requestButton.SetRecord(friend);
        }
        if (picture != null)
        {
            string portrait = friend.portraitId ?? "";
            string head = portrait.Length >= OwnPictureMinLength ? portrait : PlayerManager.GetInstance().GetIndexedText(GameUtil.ParseInt(portrait));
            // A picture named by the server that could leave the bundles'
            // folder keeps the picture shown before.
            if (ResourcesManager.IsPlainBundleName(head)) ResourcesManager.get_Instance().LoadBundle(head, picture);
        }
        GuildText.ShowPlain(nameLabel, friend.name);
        if (levelLabel != null) levelLabel.text = LevelPrefix + friend.GetLevel();
        if (friend.mark < 1)
        {
            if (markSprite != null) markSprite.gameObject.SetActive(false);
            if (markLabel != null)
            {
                markLabel.text = "";
                markLabel.gameObject.SetActive(false);
            }
            return;
        }
        if (markSprite != null)
        {
            markSprite.gameObject.SetActive(true);
            markSprite.spriteName = MarkPrefix + friend.mark;
        }
        if (markLabel != null) markLabel.gameObject.SetActive(false);
    }

    private WindowBase OwnerAbove()
    {
        for (Transform t = transform.parent; t != null; t = t.parent)
        {
            WindowBase w = t.GetComponent<WindowBase>();
            if (w != null) return w;
        }
        return null;
    }
}

// A player's row button that sends one request for him: in the guild
// invitation, the invitation to the guild (refused here when the guild is
// full). The reply's success marks the record as done, and the button then
// says so and is off.
public class PlayerRequestButton : ButtonBase
{
    public const string DoneTextKey = "guild_invite_done";
    public const string SendTextKey = "guild_invite_send";
    public const string FullTextKey = GuildInviteMinWindow.GuildFullTextKey;
    public const string CaptionChild = "Label";

    [NonSerialized] public FriendInfo record;
    [NonSerialized] public bool done;

    public void SetRecord(FriendInfo friend)
    {
        if (record == null || friend == null || record.uid != friend.uid) done = false;
        record = friend;
        ShowDone();
    }

    private void ShowDone()
    {
        SetDisabled(done);
        Transform caption = HasObject ? transform.Find(CaptionChild) : null;
        UITextLabel label = caption == null ? null : caption.GetComponent<UITextLabel>();
        if (label != null) label.text = WindowManager.Text(done ? DoneTextKey : SendTextKey);
    }

    public override void DoClickCallback()
    {
        base.DoClickCallback();
        FriendInfo sent = record;
        if (sent == null || done || !(ownerWindow is GuildInviteMinWindow))
        {
            MaskWindow.Unlock();
            return;
        }
        Guild g = GuildManager.GetInstance().guild;
        if (g == null || g.IsFull())
        {
            MessageWindow.Show(WindowManager.Text(FullTextKey));
            return;
        }
        PlayerRequestButton self = this;
        PortRegistry.get_Instance().GetPort<GuildInvitePort>().Access(sent.uid, delegate
        {
            if (self == null || self.record != sent) return;
            self.done = true;
            self.ShowDone();
        });
    }
}
