// The apply-to-join button of a guild: its caption says whether the player
// has applied already, and it stands only while the player has no guild. A
// tap withdraws an application the player made, or sends one while the
// guild manager allows a further application; each reply says so in a
// line, a guild that took the player at once that he has joined it. A join
// counts the player among the guild's members in the known list at once,
// and the window the tap came from redraws what the join changed.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class GuildApplyButton : MonoBehaviour
{
    public const string ApplyTextKey = "guild_apply";
    public const string AppliedTextKey = "guild_applied";
    public const string WithdrawTextKey = "guild_withdraw";
    public const string WithdrawnTextKey = "guild_withdrawn";
    public const string AppliedLineKey = "guild_apply_sent";
    public const string JoinedLineKey = "guild_joined_at_once";

    public UITextLabel caption;
    // The word the caption gives before the player applies; a page that
    // stands for one guild says what the tap asks for.
    public string applyKey = ApplyTextKey;
    [NonSerialized] public GuildRankInfo guild;

    public bool HasApplied()
    {
        List<string> applied = GuildManager.GetInstance().appliedGuildIds;
        return guild != null && applied != null && applied.Contains(guild.guildId);
    }

    public void SetGuild(GuildRankInfo info)
    {
        guild = info;
        if (caption != null) caption.text = WindowManager.Text(HasApplied() ? WithdrawTextKey : (string.IsNullOrEmpty(applyKey) ? ApplyTextKey : applyKey));
        // A member applies nowhere: the button goes once the player has
        // joined, wherever the guild's row or page is drawn again.
        if (GuildManager.GetInstance().guild != null && gameObject != null) gameObject.SetActive(false);
    }

    // The guild the player joined, as the server's guild state counts its
    // members, in the shown record and the known list's.
    public static void CountJoined(GuildRankInfo shown, Guild joined)
    {
        if (shown == null || joined == null) return;
        GuildRankInfo known = GuildManager.GetInstance().FindGuild(shown.guildId);
        foreach (GuildRankInfo r in new[] { shown, known })
        {
            if (r == null) continue;
            r.value4 = joined.memberCount;
            if (joined.memberLimit > 0) r.value5 = joined.memberLimit;
        }
    }

    public void Apply(WindowBase window)
    {
        GuildManager m = GuildManager.GetInstance();
        if (guild == null) { MaskWindow.Unlock(); return; }
        GuildRankInfo shown = guild;
        if (HasApplied())
        {
            PortRegistry.get_Instance().GetPort<GuildApplyCancelPort>().Access(shown.guildId, delegate
            {
                m.RemoveAppliedGuild(shown.guildId);
                if (this != null && gameObject != null) SetGuild(shown);
                WindowManager.get_Instance().ShowMessageLine(WindowManager.Text(WithdrawnTextKey));
                MaskWindow.Unlock();
            });
            return;
        }
        // Past the most applications nothing is sent.
        if (!m.AllowsFurtherApplication())
        {
            MaskWindow.Unlock();
            return;
        }
        PortRegistry.get_Instance().GetPort<GuildApplyPort>().Access(shown.guildId, delegate
        {
            // A guild with room may take the player at once: the guild's
            // state says whether he joined or waits for an answer.
            PortRegistry.get_Instance().GetPort<GuildInfoPort>().Access(delegate
            {
                Guild joined = m.guild;
                bool member = joined != null && joined.guildId == shown.guildId;
                if (!member) m.AddAppliedGuild(shown.guildId);
                else CountJoined(shown, joined);
                if (this != null && gameObject != null) SetGuild(shown);
                IGuildJoinFollower follower = window as IGuildJoinFollower;
                if (member && follower != null && !window.isDestroyed) follower.OnGuildJoined(shown);
                WindowManager.get_Instance().ShowMessageLine(member
                    ? TextTableManager.GetInstance().GetTextWithOneArg(JoinedLineKey, shown.name)
                    : WindowManager.Text(AppliedLineKey));
                MaskWindow.Unlock();
            });
        }, window);
    }
}

// A window showing a guild that may take the player at once: told of the
// join, it draws again what the join changed (the members, the apply).
public interface IGuildJoinFollower
{
    void OnGuildJoined(GuildRankInfo guild);
}
