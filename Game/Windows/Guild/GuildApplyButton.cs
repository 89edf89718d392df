// The apply-to-join button of a guild: its caption says whether the player
// has applied already; a tap sends the application.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class GuildApplyButton : MonoBehaviour
{
    public const string ApplyTextKey = "guild_apply";
    public const string AppliedTextKey = "guild_applied";

    public UITextLabel caption;
    [NonSerialized] public GuildRankInfo guild;

    public bool HasApplied()
    {
        List<string> applied = GuildManager.GetInstance().appliedGuildIds;
        return guild != null && applied != null && applied.Contains(guild.guildId);
    }

    public void SetGuild(GuildRankInfo info)
    {
        guild = info;
        if (caption != null) caption.text = WindowManager.Text(HasApplied() ? AppliedTextKey : ApplyTextKey);
    }

    public void Apply(WindowBase window)
    {
        if (guild == null || HasApplied())
        {
            MaskWindow.Unlock();
            return;
        }
        GuildRankInfo applied = guild;
        PortRegistry.get_Instance().GetPort<GuildApplyPort>().Access(applied.guildId, delegate
        {
            GuildManager m = GuildManager.GetInstance();
            if (m.appliedGuildIds == null) m.appliedGuildIds = new List<string>();
            if (!m.appliedGuildIds.Contains(applied.guildId)) m.appliedGuildIds.Add(applied.guildId);
            if (this != null && gameObject != null) SetGuild(applied);
            MaskWindow.Unlock();
        }, window);
    }
}
