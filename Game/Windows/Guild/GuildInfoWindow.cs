// Another guild's members, for a player looking at the guild: a row a
// member with his post, name, level and contribution; the rows carry no
// management, and a tap on a picture shows the member. Its close leads
// back to the guild's screen.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class GuildInfoWindow : WindowBase
{
    public const string CloseName = "close";
    public const string CountSeparator = "/";

    public GuildMemberList memberList;
    public UITextLabel countLabel;
    [NonSerialized] public GuildRankInfo viewedGuild;

    // Asks the server for the guild's members and lists them.
    public void Init(GuildRankInfo guild)
    {
        viewedGuild = guild;
        if (guild == null) { MaskWindow.Unlock(); return; }
        SetTitle(guild.name);
        if (titleLabel != null) titleLabel.markupEnabled = false;
        PortRegistry.get_Instance().GetPort<GuildMembersOfPort>().Access(guild.guildId, OnMembers);
    }

    public void OnMembers(List<GuildMember> members)
    {
        if (isDestroyed) return;
        Guild record = new Guild { guildId = viewedGuild.guildId, name = viewedGuild.name, position = 4 };
        if (countLabel != null) countLabel.text = members.Count + CountSeparator + viewedGuild.value5;
        if (memberList != null)
        {
            memberList.ownerWindow = this;
            memberList.Init(members, record);
        }
        MaskWindow.Unlock();
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    public override void ButtonClicked(string name)
    {
        if (name == CloseName) CloseWindow();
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
