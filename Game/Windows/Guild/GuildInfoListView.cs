// The guild's member list: a row a member from a template (name, job and
// the contribution ever given), then a row an application. A manager's tap
// on another member's row opens that member's management. More entries
// than rows fill the rows and the rest are logged.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class GuildInfoListView : MonoBehaviour
{
    public const int MaxRows = 20;

    public GameObject rowTemplate;
    public GameObject rowRoot;
    public float rowSpacing = 60f;
    [NonSerialized] public List<GuildMemberRow> rows = new List<GuildMemberRow>();

    public void RefreshMembers()
    {
        GuildManager m = GuildManager.GetInstance();
        foreach (GuildMemberRow r in rows) if (r != null) Destroy(r.gameObject);
        rows.Clear();
        List<GuildMember> members = m.GetMembersByPosition() ?? new List<GuildMember>();
        if (members.Count > MaxRows)
        {
            EngineLog.LogWarning("guild members: " + members.Count + " members for " + MaxRows + " rows, the rest left out");
            members = members.GetRange(0, MaxRows);
        }
        if (rowTemplate == null || rowRoot == null) return;
        for (int i = 0; i < members.Count; i++)
        {
            GameObject made = UIToolkitUtil.AddChild(rowRoot, rowTemplate);
            made.name = GameUtil.FormatNumber(i + 1);
            made.SetActive(true);
            made.transform.localPosition = new Vector3(0, -i * rowSpacing, 0);
            GuildMemberRow row = made.GetComponent<GuildMemberRow>();
            if (row == null) continue;
            row.SetMember(members[i]);
            rows.Add(row);
        }
    }
}
