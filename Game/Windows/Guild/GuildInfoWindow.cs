// Another guild's information, for a player looking at the guild: its
// name, declaration, members against its room, level and funds, and its
// leader, over the list its opener gives (the guild's members, a row each
// with post, name, level and contribution; no management, a tap on a
// picture shows the member). A player above level 20 without a guild may
// apply from here. Its close leads back to the window below.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class GuildInfoWindow : WindowBase, IGuildJoinFollower
{
    public const string CloseName = "close";
    public const string ApplyName = "apply";
    public const string MembersTextKey = "guild_info_members";
    public const string LevelTextKey = "guild_info_level";
    public const string LeaderTextKey = "guild_info_leader";
    // Applying from the information needs a level above this.
    public const int ApplyAboveLevel = 20;

    public GuildMemberList memberList;
    public UITextLabel countLabel;
    public UITextLabel nameLabel;
    public UITextLabel textLabel;
    public UITextLabel levelLabel;
    public UITextLabel leaderLabel;
    public GuildApplyButton applyButton;
    [NonSerialized] public GuildRankInfo viewedGuild;
    [NonSerialized] public List<GuildMember> members;

    private static TextTableManager Texts { get { return TextTableManager.GetInstance(); } }

    // The guild's record and the list its opener fetched; the list is
    // drawn when the window begins.
    public void Init(GuildRankInfo guild, List<GuildMember> shown)
    {
        viewedGuild = guild;
        members = shown ?? new List<GuildMember>();
        if (guild == null) return;
        SetTitle(guild.name);
        if (titleLabel != null) titleLabel.markupEnabled = false;
        GuildText.ShowPlain(nameLabel, guild.name);
        GuildText.ShowPlain(textLabel, guild.text3);
        if (countLabel != null) countLabel.text = Texts.GetTextWithTwoArgs(MembersTextKey, members.Count, guild.value5);
        if (levelLabel != null) levelLabel.text = Texts.GetTextWithTwoArgs(LevelTextKey, guild.value1, guild.value6);
        GuildText.ShowPlain(leaderLabel, Texts.GetTextWithOneArg(LeaderTextKey, guild.text7));
        if (applyButton == null) return;
        bool mayApply = MayApply(PlayerManager.GetInstance().player.level, GuildManager.GetInstance().guild != null);
        applyButton.gameObject.SetActive(mayApply);
        if (mayApply) applyButton.SetGuild(GuildManager.GetInstance().FindRankInfo(guild));
    }

    // The player joined the guild shown: the members line counts him as
    // the server's guild state does, and the apply goes.
    public void OnGuildJoined(GuildRankInfo guild)
    {
        if (guild == null) return;
        if (countLabel != null) countLabel.text = Texts.GetTextWithTwoArgs(MembersTextKey, guild.value4, guild.value5);
        if (applyButton != null) applyButton.gameObject.SetActive(false);
    }

    public static bool MayApply(int level, bool inGuild) { return level > ApplyAboveLevel && !inGuild; }

    // Shown again after a window over it, it keeps its list as it was.
    public override void OnBegin()
    {
        if (!shownAgain && memberList != null && viewedGuild != null)
        {
            memberList.ownerWindow = this;
            memberList.Init(members, new Guild { guildId = viewedGuild.guildId, name = viewedGuild.name, position = 4 });
        }
        MaskWindow.Unlock();
    }

    public override void ButtonClicked(string name)
    {
        if (name == CloseName) CloseWindow();
        else if (name == ApplyName && applyButton != null && applyButton.gameObject.activeSelf) applyButton.Apply(this);
        else MaskWindow.Unlock();
    }
}

// The members of a guild shown in the guild information window, a row each
// from the list's row prefab.
public class GuildMemberList : ScrollItemContainer
{
    public GameObject rowPrefab;
    [NonSerialized] public List<GuildMember> members = new List<GuildMember>();
    [NonSerialized] public Guild guild;

    public void Init(List<GuildMember> shown, Guild record)
    {
        members = shown ?? new List<GuildMember>();
        guild = record;
        Reload(members.Count);
    }

    public override void CreateItem(int i)
    {
        if (i < 0 || i >= members.Count) return;
        if (items == null || i >= items.Count || items[i] == null)
        {
            if (rowPrefab == null)
            {
                EngineLog.LogWarning("guild info members: the list holds no row prefab");
                return;
            }
            MakeItem(i, rowPrefab);
        }
        FillItem(items[i], i);
    }

    public override void FillItem(GameObject item, int index)
    {
        if (item == null || index < 0 || index >= members.Count) return;
        GuildMemberItem row = item.GetComponent<GuildMemberItem>();
        if (row != null) row.SetData(members[index], ownerWindow as WindowBase, guild);
    }
}
