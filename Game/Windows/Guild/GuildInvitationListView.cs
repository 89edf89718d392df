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
        foreach (GuildInvitationRow r in rows) if (r != null) Destroy(r.gameObject);
        rows.Clear();
        List<GuildRankInfo> held = GuildManager.GetInstance().invitations;
        List<GuildRankInfo> shown = held == null ? new List<GuildRankInfo>() : new List<GuildRankInfo>(held);
        if (shown.Count > MaxRows)
        {
            EngineLog.LogWarning("guild invitations: " + shown.Count + " for " + MaxRows + " rows, the rest left out");
            shown.RemoveRange(MaxRows, shown.Count - MaxRows);
        }
        if (rowTemplate == null || rowRoot == null) return;
        for (int i = 0; i < shown.Count; i++)
        {
            GameObject made = UIToolkitUtil.AddChild(rowRoot, rowTemplate);
            made.name = GameUtil.FormatNumber(i + 1);
            made.SetActive(true);
            made.transform.localPosition = new Vector3(0, -i * rowSpacing, 0);
            GuildInvitationRow row = made.GetComponent<GuildInvitationRow>();
            if (row == null) continue;
            row.SetGuild(shown[i], this);
            rows.Add(row);
        }
    }
}
