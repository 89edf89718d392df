// The members of the player's own guild, a row each, under the manage
// buttons: a leader or vice leader sees the applications (with their count
// and mark) and the home beside the third button; the others see the third
// button alone, in the middle. The count of members over the most the guild
// takes is shown with the list.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class GuildMemberManageList : ScrollItemContainer
{
    public const string CountSeparator = "/";
    public static readonly Vector3 ThirdBesideManage = new Vector3(-205, -406, 0);
    public static readonly Vector3 ThirdAlone = new Vector3(0, -406, 0);

    public GameObject rowPrefab;
    // The window's buttons and labels about the list, handed over by it.
    [NonSerialized] public GameObject[] manageButtons = new GameObject[0];
    [NonSerialized] public GameObject thirdButton;
    [NonSerialized] public UITextLabel applicationLabel;
    [NonSerialized] public GameObject applicationMark;
    [NonSerialized] public UITextLabel memberCountLabel;
    [NonSerialized] public List<GuildMember> members;

    public static bool MayManage(Guild own) { return own != null && (own.position == 1 || own.position == 2); }

    public void Init()
    {
        GuildManager m = GuildManager.GetInstance();
        Guild own = m.guild;
        if (MayManage(own))
        {
            int waiting = m.applicants == null ? 0 : m.applicants.Count;
            if (applicationLabel != null)
            {
                applicationLabel.text = waiting > 0 ? waiting.ToString() : "";
                applicationLabel.gameObject.SetActive(waiting > 0);
            }
            if (applicationMark != null) applicationMark.SetActive(waiting > 0);
            foreach (GameObject b in manageButtons) if (b != null) b.SetActive(true);
            if (thirdButton != null) thirdButton.transform.localPosition = ThirdBesideManage;
        }
        else
        {
            foreach (GameObject b in manageButtons) if (b != null) b.SetActive(false);
            if (thirdButton != null) thirdButton.transform.localPosition = ThirdAlone;
        }
        members = m.GetMembersByPosition();
        if (memberCountLabel != null) memberCountLabel.text = members.Count + CountSeparator + (own == null ? 0 : own.memberLimit);
        Reload(members.Count);
    }

    public override void CreateItem(int i)
    {
        if (members == null || i < 0 || i >= members.Count) return;
        if (items == null || i >= items.Count || items[i] == null)
        {
            if (rowPrefab == null)
            {
                EngineLog.LogWarning("guild members: the list holds no row prefab");
                return;
            }
            MakeItem(i, rowPrefab);
        }
        FillItem(items[i], i);
    }

    public override void FillItem(GameObject item, int index)
    {
        if (item == null || members == null || index < 0 || index >= members.Count) return;
        GuildMemberItem row = item.GetComponent<GuildMemberItem>();
        if (row != null) row.SetData(members[index], ownerWindow as WindowBase, GuildManager.GetInstance().guild);
    }
}

// One member: post, name (another player's text, shown as text only),
// level beside the name, the contribution ever given and the one left to
// spend, when he was last seen, his mark and picture. The picture shows the
// player; the row button is a manager's way to the member's management, or,
// on the row of a leader long away, the member's way to take the lead.
public class GuildMemberItem : BehaviourBase
{
    public const string LevelPrefix = "Lv.";
    public const string MarkPrefix = "mark";
    public const string MarkTextPrefix = "No.";
    public const string TakeLeadTextKey = "guild_take_lead_button";
    public const string ManageTextKey = "guild_manage_button";
    public const string CaptionChild = "Label";
    public const int LevelGap = 15;

    public UITextLabel nameLabel;
    public UITextLabel firstNumberLabel;
    public UITextLabel secondNumberLabel;
    public UITextLabel lastOnlineLabel;
    public UITextLabel postLabel;
    public UIAtlasSprite markSprite;
    public UITextLabel markLabel;
    public UITextLabel levelLabel;
    public UITextLabel nameLevelLabel;
    public GuildMemberButton rowButton;
    public UITextureImage picture;
    public GuildMemberButton pictureButton;
    [NonSerialized] public GuildMember member;
    [NonSerialized] public WindowBase owner;
    [NonSerialized] public Guild guild;

    public void SetData(GuildMember shown, WindowBase window, Guild record)
    {
        if (shown == null) return;
        member = shown;
        owner = window;
        guild = record;
        if (rowButton != null) rowButton.gameObject.SetActive(false);
        if (postLabel != null) postLabel.text = KindLabel.Get(shown.position);
        GuildText.ShowPlain(nameLabel, shown.name);
        string level = LevelPrefix + shown.value1;
        if (levelLabel != null) levelLabel.text = level;
        if (nameLevelLabel != null)
        {
            nameLevelLabel.text = level;
            GuildText.PlaceBeside(nameLabel, nameLevelLabel, LevelGap);
        }
        if (firstNumberLabel != null) firstNumberLabel.text = shown.value4.ToString();
        if (secondNumberLabel != null) secondNumberLabel.text = shown.value7.ToString();
        if (lastOnlineLabel != null) lastOnlineLabel.text = GuildManager.GetInstance().GetOfflineText(shown.lastLogin, shown.lastLogout);
        if (pictureButton != null)
        {
            pictureButton.SetOwnerWindow(window);
            pictureButton.memberId = shown.playerId;
        }
        ShowMark(shown.value13);
        if (picture != null)
        {
            string head = PlayerManager.GetInstance().GetIndexedText(shown.value6);
            if (ResourcesManager.IsPlainBundleName(head)) ResourcesManager.get_Instance().LoadBundle(head, picture);
        }
        if (rowButton == null) return;
        rowButton.SetOwnerWindow(window);
        rowButton.memberId = shown.playerId;
        rowButton.gameObject.name = shown.name ?? "";
        rowButton.takesLead = false;
        // Another guild's rows, in the information window, are only looked at.
        rowButton.gameObject.SetActive(!(window is GuildInfoWindow)
                                       && RowButtonShown(shown, record, PlayerManager.GetInstance().player.uid, GuildManager.GetInstance()));
        rowButton.takesLead = rowButton.gameObject.activeSelf && TakesLead(shown, record, GuildManager.GetInstance());
        Transform caption = rowButton.transform.Find(CaptionChild);
        UITextLabel label = caption == null ? null : caption.GetComponent<UITextLabel>();
        if (label != null) label.text = WindowManager.Text(rowButton.takesLead ? TakeLeadTextKey : ManageTextKey);
    }

    private void ShowMark(int mark)
    {
        if (mark < 1)
        {
            if (markSprite != null) markSprite.gameObject.SetActive(false);
            if (markLabel != null) markLabel.gameObject.SetActive(false);
            return;
        }
        if (markLabel != null)
        {
            markLabel.text = MarkTextPrefix + mark;
            markLabel.gameObject.SetActive(false);
        }
        if (markSprite != null)
        {
            markSprite.gameObject.SetActive(true);
            markSprite.spriteName = MarkPrefix + mark;
        }
    }

    // The leader's row of the player's own guild, while the leader has been
    // away long enough for the player's post.
    public static bool TakesLead(GuildMember shown, Guild record, GuildManager m)
    {
        return shown.position == 1 && m.guild != null && record != null && m.guild.guildId == record.guildId && m.CanReplaceLeader();
    }

    // Never on the player's own row; on the leader's only to take the lead;
    // on the others' for a leader or vice leader.
    public static bool RowButtonShown(GuildMember shown, Guild record, string ownId, GuildManager m)
    {
        if (shown.playerId == ownId) return false;
        bool show = shown.position != 1 && record != null && record.position != 3 && record.position != 4;
        if (TakesLead(shown, record, m)) show = true;
        return show;
    }
}

// A member row's button: the picture shows the member's player view; the
// row button opens a manager's management of the member, whose end
// refreshes the list, or takes the lead when the row says so.
public class GuildMemberButton : ButtonBase
{
    public const int PlayerViewKind = 3;

    [NonSerialized] public string memberId = "";
    [NonSerialized] public bool takesLead;
    public bool showsPlayer;

    public override void DoClickCallback()
    {
        base.DoClickCallback();
        if (string.IsNullOrEmpty(memberId))
        {
            MaskWindow.Unlock();
            return;
        }
        WindowBase window = ownerWindow;
        if (showsPlayer)
        {
            PortRegistry.get_Instance().GetPort<PlayerQueryPort>().AccessValue(memberId, 0, PlayerViewKind);
            return;
        }
        if (takesLead)
        {
            PortRegistry.get_Instance().GetPort<GuildTakeLeadPort>().Access(delegate
            {
                GuildMemberWindow list = window as GuildMemberWindow;
                if (list != null && !list.isDestroyed) list.Refresh();
                else MaskWindow.Unlock();
            });
            return;
        }
        GuildMember m = GuildManager.GetInstance().FindMember(memberId);
        string name = m == null ? gameObject.name : m.name;
        string id = memberId;
        WindowManager.get_Instance().OpenPopupWithCallback<GuildManagerWindow>(delegate(GuildManagerWindow w)
        {
            w.Init(id, name);
            // Closed, or gone at once after a command's success.
            w.onDestroyCallbacks.Add(delegate
            {
                GuildMemberWindow list = WindowManager.get_Instance().FindWindow<GuildMemberWindow>();
                if (list != null && !list.isDestroyed) list.Refresh();
            });
        });
    }
}
