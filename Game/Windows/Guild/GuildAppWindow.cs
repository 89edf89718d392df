// The join applications waiting for the guild. Its close sends the guild's
// home below it back to its member tab.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class GuildAppWindow : WindowBase
{
    public const string CloseName = "close";
    public const string NoApplicationsTextKey = "guild_no_applications";

    public GuildLinesView applicationList;

    public override void Refresh()
    {
        if (applicationList == null) return;
        List<string> lines = new List<string>();
        List<GuildApplicant> waiting = GuildManager.GetInstance().applicants;
        if (waiting != null) foreach (GuildApplicant a in waiting) lines.Add(a.name);
        if (lines.Count == 0) lines.Add(WindowManager.Text(NoApplicationsTextKey));
        applicationList.ShowLines(lines);
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    public override void ButtonClicked(string name)
    {
        if (name != CloseName)
        {
            MaskWindow.Unlock();
            return;
        }
        GuildMainJoinWindow home = GetPreviousWindow() as GuildMainJoinWindow;
        if (home != null && !home.isDestroyed) home.OpenMemberTab();
        CloseWindow();
    }
}
