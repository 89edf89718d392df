// The guilds that invited the player, a row each from the list's row
// prefab, by the guild manager's sort value, the highest first (equal
// values keep their order).
using System;
using System.Collections.Generic;
using NuvraEngine;

public class GuildJoinList : ScrollItemContainer
{
    public GameObject rowPrefab;
    [NonSerialized] public List<GuildRankInfo> guilds;

    public static List<GuildRankInfo> Sorted(List<GuildRankInfo> held)
    {
        if (held == null) return null;
        List<GuildRankInfo> sorted = new List<GuildRankInfo>(held);
        for (int i = 1; i < sorted.Count; i++)
            for (int j = i; j > 0 && sorted[j].value6 > sorted[j - 1].value6; j--)
            {
                GuildRankInfo t = sorted[j];
                sorted[j] = sorted[j - 1];
                sorted[j - 1] = t;
            }
        return sorted;
    }

    public void Init()
    {
        guilds = Sorted(GuildManager.GetInstance().invitations);
        if (guilds != null) Reload(guilds.Count);
        else Reload(0);
    }

    public override void CreateItem(int i)
    {
        if (guilds == null || i < 0 || i >= guilds.Count) return;
        if (items == null || i >= items.Count || items[i] == null)
        {
            if (rowPrefab == null)
            {
                EngineLog.LogWarning("guild invitations: the list holds no row prefab");
                return;
            }
            MakeItem(i, rowPrefab);
        }
        FillItem(items[i], i);
    }

    public override void FillItem(GameObject item, int index)
    {
        if (item == null || guilds == null || index < 0 || index >= guilds.Count) return;
        GuildJoinRow row = item.GetComponent<GuildJoinRow>();
        if (row != null) row.SetData(guilds[index], ownerWindow as GuildInviteWindow);
    }
}

// One inviting guild: its members over its most, its name (shown as text
// only) with its level beside it, the join and the decline.
public class GuildJoinRow : MonoBehaviour
{
    public const string CountSeparator = "/";
    public const string LevelPrefix = "Lv.";

    public UITextLabel countLabel;
    public UITextLabel nameLabel;
    public UITextLabel levelLabel;
    public GuildInviteFirstButton firstButton;
    public GuildInviteSecondButton secondButton;
    [NonSerialized] public GuildRankInfo guild;

    public void SetData(GuildRankInfo g, GuildInviteWindow window)
    {
        guild = g;
        if (g == null) return;
        if (countLabel != null) countLabel.text = g.value4 + CountSeparator + g.value5;
        GuildText.ShowPlain(nameLabel, g.name);
        if (levelLabel != null)
        {
            GuildText.PlaceBeside(nameLabel, levelLabel, GuildMemberItem.LevelGap);
            levelLabel.text = LevelPrefix + g.value1;
        }
        foreach (GuildInviteButton b in new GuildInviteButton[] { firstButton, secondButton })
            if (b != null) b.Set(g, window);
    }
}

// An invitation's answer; the reply refreshes the invitations window.
public abstract class GuildInviteButton : ButtonBase
{
    [NonSerialized] public GuildRankInfo guild;
    [NonSerialized] public GuildInviteWindow window;

    public void Set(GuildRankInfo g, GuildInviteWindow owner)
    {
        guild = g;
        window = owner;
        SetOwnerWindow(owner);
    }

    protected abstract void Send(GuildRankInfo g, GuildInviteWindow owner);

    public override void DoClickCallback()
    {
        base.DoClickCallback();
        if (guild == null)
        {
            MaskWindow.Unlock();
            return;
        }
        Send(guild, window);
    }
}

// The join: the guild's answer, then its record, then the member's guild
// window.
public class GuildInviteFirstButton : GuildInviteButton
{
    protected override void Send(GuildRankInfo g, GuildInviteWindow owner)
    {
        PortRegistry ports = PortRegistry.get_Instance();
        ports.GetPort<GuildInvitationAnswerPort>().Access(g.guildId, delegate
        {
            ports.GetPort<GuildInfoPort>().Access(delegate { GuildManager.GetInstance().OpenGuildWindow(); });
        });
    }
}

// The decline: the invitation leaves the list.
public class GuildInviteSecondButton : GuildInviteButton
{
    protected override void Send(GuildRankInfo g, GuildInviteWindow owner)
    {
        PortRegistry.get_Instance().GetPort<GuildInvitationDropPort>().Access(g.guildId, delegate
        {
            if (owner != null && !owner.isDestroyed) owner.FillInvitations();
            MaskWindow.Unlock();
        });
    }
}
