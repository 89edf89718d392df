// One invitation: the inviting guild's name (shown as text only) and level,
// its accept, which joins the guild and opens its screen, and its decline,
// which drops the invitation from the list.
using System;
using NuvraEngine;

public class GuildInvitationRow : MonoBehaviour
{
    public UITextLabel nameLabel;
    public UITextLabel levelLabel;
    [NonSerialized] public GuildRankInfo guild;
    [NonSerialized] public GuildInvitationListView owner;

    public void SetGuild(GuildRankInfo info, GuildInvitationListView list)
    {
        guild = info;
        owner = list;
        GuildText.ShowPlain(nameLabel, info.name);
        if (levelLabel != null) levelLabel.text = GuildListView.LevelPrefix + info.value1;
    }

    public void Accept()
    {
        GuildRankInfo g = guild;
        if (g == null) { MaskWindow.Unlock(); return; }
        PortRegistry ports = PortRegistry.get_Instance();
        ports.GetPort<GuildInvitationAnswerPort>().Access(g.guildId, delegate
        {
            ports.GetPort<GuildInfoPort>().Access(delegate { GuildManager.GetInstance().OpenGuildWindow(); });
        });
    }

    public void Decline()
    {
        GuildRankInfo g = guild;
        GuildInvitationListView list = owner;
        if (g == null) { MaskWindow.Unlock(); return; }
        PortRegistry.get_Instance().GetPort<GuildInvitationDropPort>().Access(g.guildId, delegate
        {
            if (list != null) list.Refresh();
            MaskWindow.Unlock();
        });
    }
}
