// The list of guilds the player can apply to: the loaded list, or the one
// guild a link asked for, shown on its own; a row opens the guild's view.
using System.Collections.Generic;
using NuvraEngine;

public class GuildListWindow : WindowBase
{
    public const string CloseName = "close";

    // The guild a link asked for, shown on its own.
    [System.NonSerialized] public GuildRankInfo shownGuild;
    public GuildListView guildList;
    public UITextLabel emptyLabel;
    // Optional: what tapping a row does.
    public UITextLabel hintLabel;

    public List<GuildRankInfo> Shown()
    {
        if (shownGuild != null) return new List<GuildRankInfo> { shownGuild };
        return GuildManager.GetInstance().GetSortedGuildList();
    }

    public override void OnBegin()
    {
        ShowList();
        MaskWindow.Unlock();
    }

    public void ShowList()
    {
        List<GuildRankInfo> shown = Shown();
        if (guildList != null) guildList.ShowList(shown);
        if (emptyLabel != null) emptyLabel.gameObject.SetActive(shown.Count == 0);
        // The rows' hint stands only over rows.
        if (hintLabel != null) hintLabel.gameObject.SetActive(shown.Count > 0);
    }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == CloseName) CloseWindow();
        else MaskWindow.Unlock();
    }
}
