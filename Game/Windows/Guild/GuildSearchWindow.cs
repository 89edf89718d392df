// The guilds a player without a guild may join, with a search by name. The
// search looks through the loaded list first and asks the server only for a
// name it does not hold; an empty or all-space search shows the whole list.
// A search stays shown until another is made: a list that arrives after it
// (the fresh list asked at the open, a refresh, a joining) is searched again
// rather than drawn over it.
// A reply that comes after the window has gone touches nothing. A row's
// apply and view come here as the row's buttons.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class GuildSearchWindow : WindowBase, IGuildJoinFollower
{
    public const string SearchName = "search";
    public const string RefreshName = "refresh";
    public const string CloseName = "close";
    public const string ApplyName = "apply";
    public const string ViewName = "view";
    public const string HintTextKey = "guild_search_hint";

    public GuildSearchList guildList;
    public UITextInput nameInput;

    // The search the list shows, null while it shows the whole list.
    private string shownSearch;

    public override void OnInit()
    {
        if (guildList != null) guildList.ownerWindow = this;
        if (nameInput != null && nameInput.label != null) nameInput.label.text = WindowManager.Text(HintTextKey);
    }

    // Shown again it asks for nothing: the loaded list is drawn again, so
    // its apply buttons say what the applications made meanwhile hold.
    public override void OnBegin()
    {
        if (shownAgain)
        {
            ShowLoaded();
            MaskWindow.Unlock();
            return;
        }
        // The list the entry loaded shows at once; the fresh one replaces it,
        // its apply buttons saying which guilds hold the player's waiting
        // applications (the login asks for those only with a guild).
        ShowLoaded();
        PortRegistry ports = PortRegistry.get_Instance();
        ports.GetPort<GuildListPort>().Access(delegate
        {
            ShowLoaded();
            if (!isDestroyed) ports.GetPort<GuildAppliedListPort>().Access(ShowLoaded);
        });
        MaskWindow.Unlock();
    }

    private void ShowLoaded()
    {
        if (isDestroyed || guildList == null) return;
        if (shownSearch == null)
        {
            guildList.Init();
            return;
        }
        // The loaded list's own guilds of the search, else the server's
        // answer as it stands, its rows drawn again.
        List<GuildRankInfo> found = GuildManager.GetInstance().SearchGuilds(shownSearch);
        guildList.ShowGuilds(found.Count > 0 ? found : guildList.guilds);
    }

    // A row's guild took the player: its members and every row's apply are
    // drawn again from the loaded list.
    public void OnGuildJoined(GuildRankInfo guild) { ShowLoaded(); }

    // A row's buttons: the apply sends the application (its reply frees the
    // screen); the view's own callback opens the guild, whose open frees it.
    public override void ButtonClicked(GameObject button)
    {
        GuildSearchRow row = button == null ? null : button.GetComponentInParent<GuildSearchRow>();
        if (row == null)
        {
            base.ButtonClicked(button);
            return;
        }
        if (button.name == ApplyName && row.applyButton != null) row.applyButton.Apply(this);
        else if (button.name != ViewName || row.guild == null) MaskWindow.Unlock();
    }

    public override void ButtonClicked(string name) { ClickGuarded("guild search", name, Clicked); }

    private void Clicked(string name)
    {
        switch (name)
        {
            case RefreshName:
                PortRegistry.get_Instance().GetPort<GuildListPort>().Access(delegate
                {
                    ShowLoaded();
                    MaskWindow.Unlock();
                });
                break;
            case SearchName:
                string text = nameInput == null ? null : nameInput.value;
                if (text == null || text.Replace(" ", "").Length == 0)
                {
                    shownSearch = null;
                    ShowLoaded();
                }
                else Search(text);
                MaskWindow.Unlock();
                break;
            case CloseName:
                CloseWindow();
                break;
            default:
                MaskWindow.Unlock();
                break;
        }
    }

    // The loaded list's guilds whose name holds the text, else the server's.
    public void Search(string text)
    {
        shownSearch = text;
        List<GuildRankInfo> found = GuildManager.GetInstance().SearchGuilds(text);
        if (found.Count > 0)
        {
            if (guildList != null) guildList.OnSearchResult(found);
            return;
        }
        PortRegistry.get_Instance().GetPort<GuildSearchPort>().Access(text, delegate(List<GuildRankInfo> reply)
        {
            if (!isDestroyed && guildList != null && shownSearch == text) guildList.OnSearchResult(reply);
        });
    }
}
