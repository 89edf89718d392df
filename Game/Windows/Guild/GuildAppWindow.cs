// The join applications waiting for the guild, a row each with its accept
// and refuse. Its close sends the guild's home below it back to its member
// tab.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class GuildAppWindow : WindowBase
{
    public const string CloseName = "close";
    public const string NoApplicationsTextKey = "guild_no_applications";

    public GuildApplicantList applicantList;
    public GameObject rowPrefab;
    // Shown while no application waits.
    public UITextLabel emptyLabel;

    public override void Refresh()
    {
        List<GuildApplicant> waiting = GuildManager.GetInstance().applicants;
        bool none = waiting == null || waiting.Count == 0;
        if (emptyLabel != null)
        {
            emptyLabel.gameObject.SetActive(none);
            emptyLabel.text = WindowManager.Text(NoApplicationsTextKey);
        }
        if (applicantList == null) return;
        applicantList.ownerWindow = this;
        if (none) applicantList.Reload(0);
        else applicantList.Init();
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
