// The invitations received: a row a guild from a template (its name and
// level), each with its accept and decline buttons; at most ten, in the
// guild manager's order, the rest logged.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class GuildInvitationListView : MonoBehaviour
{
    public const int MaxRows = 10;

    public GameObject rowTemplate;
    public GameObject rowRoot;
    public float rowSpacing = 70f;
    [NonSerialized] public List<GuildInvitationRow> rows = new List<GuildInvitationRow>();

    public void Refresh()
    {
        List<GuildRankInfo> shown = GuildRows.Capped(GuildManager.GetInstance().invitations, MaxRows,
            n => "guild invitations: " + n + " for " + MaxRows + " rows, the rest left out");
        GuildRows.Fill<GuildInvitationRow, GuildRankInfo>(rows, shown, rowTemplate, rowRoot, rowSpacing, (row, guild) => row.SetGuild(guild, this));
    }
}
