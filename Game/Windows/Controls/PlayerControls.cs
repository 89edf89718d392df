// A player's entry in the player and friend lists, with up to four action
// buttons chosen by the list's mode, and the detail panel of one player.
using System;
using NuvraEngine;

// One player as the lists show it.
public class PlayerEntryRecord
{
    public string uid = "";
    public string name = "";
    public int level;
    public int headIndex;
    // A head the player uploaded; only a path longer than seven characters
    // names one.
    public string customHeadPath = "";
    public int vipLevel;
    public int value1;
    public int value2;
    public int value3;

    // A player of the friend replies: its level and VIP level from its two
    // experience values, its head by index or, when the portrait names an
    // uploaded picture, by that path.
    public static PlayerEntryRecord FromFriend(FriendInfo friend)
    {
        if (friend == null) return null;
        PlayerEntryRecord r = new PlayerEntryRecord();
        r.uid = friend.uid;
        r.name = friend.name;
        r.level = friend.GetLevel();
        r.vipLevel = friend.GetSecondLevel();
        string portrait = friend.portraitId ?? "";
        if (portrait.Length >= PlayerEntryButton.CustomHeadMinLength) r.customHeadPath = portrait;
        else r.headIndex = GameUtil.ParseInt(portrait);
        return r;
    }
}

// A button that acts on one player of a list for its owner.
public class PlayerActionButton : ButtonBase
{
    [NonSerialized] public PlayerEntryRecord record;
    // For the add-friend button: a request was already sent.
    public bool requestSent;

    public void SetTarget(WindowBase owner, PlayerEntryRecord record)
    {
        SetOwnerWindow(owner);
        this.record = record;
    }

    // Found by name: a hidden button's children are found too.
    public UITextLabel label
    {
        get
        {
            Transform t = HasObject ? transform.Find("Label") : null;
            return t == null ? null : t.GetComponent<UITextLabel>();
        }
    }
}

public class PlayerEntryButton : ButtonBase
{
    public const string LevelPrefix = "Lv.";
    public const string VipPattern = "vip_";
    public const string RequestSentKey = "friend_request_sent";
    public const string AddFriendKey = "friend_add";
    public const int CustomHeadMinLength = 8;

    public PlayerActionButton extraEntry;
    public PlayerActionButton buttonA;
    public PlayerActionButton buttonB;
    public PlayerActionButton buttonC;
    public PlayerActionButton buttonD;
    public PlayerActionButton detailTarget;
    public UITextLabel nameLabel;
    public UITextLabel levelLabel;
    public UITextureImage headTexture;
    public UIAtlasSprite vipSprite;
    public UITextLabel vipLabel;
    [NonSerialized] public PlayerEntryRecord record;
    public int listMode;

    // The head picture: the uploaded one when its path is long enough to
    // name one, else the built-in head of the index.
    public static string HeadPictureOf(PlayerEntryRecord record)
    {
        if (record.customHeadPath != null && record.customHeadPath.Length >= CustomHeadMinLength) return record.customHeadPath;
        return PlayerManager.GetInstance().GetIndexedText(record.headIndex);
    }

    public static void ShowVip(int vip, UIAtlasSprite sprite, UITextLabel label) { VipBadge.Show(vip, sprite, label); }

    public static void LoadPicture(string picture, UITextureImage target)
    {
        ResourcesManager r = ResourcesManager.get_Instance();
        if (target != null && r != null && !string.IsNullOrEmpty(picture)) r.LoadBundle(picture, target);
    }

    public void Init(int mode, PlayerEntryRecord record)
    {
        listMode = mode;
        this.record = record;
        if (record == null) return;
        ApplyMode();
        Fill();
    }

    public void Fill()
    {
        if (detailTarget != null) detailTarget.SetTarget(ownerWindow, record);
        if (nameLabel != null) nameLabel.text = record.name;
        if (levelLabel != null) levelLabel.text = LevelPrefix + record.level;
        LoadPicture(HeadPictureOf(record), headTexture);
        ShowVip(record.vipLevel, vipSprite, vipLabel);
    }

    private void Show(PlayerActionButton b, bool on)
    {
        if (b == null) return;
        if (on) b.SetTarget(ownerWindow, record);
        b.gameObject.SetActive(on);
    }

    public void ApplyMode()
    {
        switch (listMode)
        {
            case 0:
                Show(buttonA, true); Show(buttonB, false); Show(buttonC, false); Show(buttonD, false);
                break;
            case 1:
                Show(buttonA, false); Show(buttonB, true); Show(buttonC, true); Show(buttonD, false);
                break;
            case 2:
                Show(buttonA, false); Show(buttonB, false); Show(buttonC, false);
                if (buttonD != null)
                {
                    buttonD.SetTarget(ownerWindow, record);
                    UITextLabel l = buttonD.label;
                    if (l != null) l.text = TextTableManager.GetInstance().GetText(buttonD.requestSent ? RequestSentKey : AddFriendKey);
                    buttonD.SetDisabled(buttonD.requestSent);
                    buttonD.gameObject.SetActive(!IsFriendOrSelf(record));
                }
                break;
            case 3:
                Show(buttonA, false); Show(buttonB, false); Show(buttonC, false); Show(buttonD, false);
                if (HasObject)
                {
                    Collider c = GetComponent<Collider>();
                    if (c != null) c.enabled = false;
                }
                break;
            case 5:
                Show(buttonA, false); Show(buttonB, false); Show(buttonC, false); Show(buttonD, false);
                Show(extraEntry, true);
                if (detailTarget != null) detailTarget.enabled = false;
                break;
        }
        MaskWindow.Unlock();
    }

    public static bool IsFriendOrSelf(PlayerEntryRecord record)
    {
        if (record == null) return false;
        if (FriendsManager.GetInstance().IsFriend(record.uid)) return true;
        Player me = PlayerManager.GetInstance().player;
        return me != null && me.name == record.name;
    }
}

public class PlayerInfoPanel : BehaviourBase
{
    public const string ValueTextKeyA = "player_info_value_1";
    public const string ValueTextKeyB = "player_info_value_2";
    public const string ValueTextKeyC = "player_info_value_3";

    public UITextLabel nameLabel;
    public UITextLabel levelLabel;
    public UITextureImage headTexture;
    public UIAtlasSprite vipSprite;
    public UITextLabel vipLabel;
    public UITextLabel valueLabelA;
    public UITextLabel valueLabelB;
    public UITextLabel valueLabelC;
    [NonSerialized] public PlayerEntryRecord record;

    public void SetPlayer(PlayerEntryRecord record)
    {
        this.record = record;
        if (record != null)
        {
            if (nameLabel != null) nameLabel.text = record.name;
            if (levelLabel != null) levelLabel.text = PlayerEntryButton.LevelPrefix + record.level;
            PlayerEntryButton.LoadPicture(PlayerManager.GetInstance().GetIndexedText(record.headIndex), headTexture);
            PlayerEntryButton.ShowVip(record.vipLevel, vipSprite, vipLabel);
            if (valueLabelA != null) valueLabelA.text = GetText(ValueTextKeyA, record.value1);
            if (valueLabelB != null) valueLabelB.text = GetText(ValueTextKeyB, record.value2);
            if (valueLabelC != null) valueLabelC.text = GetText(ValueTextKeyC, record.value3);
        }
        MaskWindow.Unlock();
    }
}
