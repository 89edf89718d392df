// The list of guilds to join: a row a guild from a template, each with the
// guild's name, level and members beside their symbol; tapping a row opens the guild's own view.
// More guilds than rows fill the rows and the rest are logged.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class GuildListView : MonoBehaviour
{
    public const int MaxRows = 20;
    public const string LevelPrefix = "Lv.";

    public GameObject rowTemplate;
    public GameObject rowRoot;
    public float rowSpacing = 70f;
    [NonSerialized] public List<GuildListRow> rows = new List<GuildListRow>();
    [NonSerialized] public List<GuildRankInfo> shown = new List<GuildRankInfo>();

    // The guild manager's loaded list, in its order.
    public void Refresh() { ShowList(GuildManager.GetInstance().GetSortedGuildList()); }

    public void ShowList(List<GuildRankInfo> guilds)
    {
        shown = GuildRows.Capped(guilds, MaxRows, n => "guild list: " + n + " guilds for " + MaxRows + " rows, the rest left out");
        GuildRows.Fill<GuildListRow, GuildRankInfo>(rows, shown, rowTemplate, rowRoot, rowSpacing, (row, guild) => row.SetGuild(guild));
    }
}

// One guild of the list. Other players' texts are shown as text only.
public class GuildListRow : MonoBehaviour
{
    public UITextLabel nameLabel;
    public UITextLabel levelLabel;
    public UITextLabel membersLabel;
    [NonSerialized] public GuildRankInfo guild;

    public void SetGuild(GuildRankInfo info)
    {
        guild = info;
        GuildText.ShowPlain(nameLabel, info.name);
        if (levelLabel != null) levelLabel.text = GuildListView.LevelPrefix + info.value1;
        if (membersLabel != null) membersLabel.text = info.value4 + "/" + info.value5;
    }

    public void OnClick()
    {
        GuildRankInfo viewed = guild;
        if (viewed == null) { MaskWindow.Unlock(); return; }
        // Over the list, which its close shows again.
        WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<GuildSeeMainWindow>(delegate(GuildSeeMainWindow w) { w.Init(viewed); });
    }
}
