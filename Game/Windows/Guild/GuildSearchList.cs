// The guilds of the search window: the whole sorted list, or a search's
// result, a row each from the list's row prefab. Each row applies to its
// guild or opens the guild's own screen, whose close shows the row's apply
// state as the player left it.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class GuildSearchList : ScrollItemContainer
{
    [NonSerialized] public List<GuildRankInfo> guilds;
    public GameObject rowPrefab;

    // The manager's list; an empty one leaves the rows as they were.
    public void Init()
    {
        List<GuildRankInfo> sorted = GuildManager.GetInstance().GetSortedGuildList();
        if (sorted == null) return;
        guilds = sorted;
        if (guilds.Count > 0) Reload(guilds.Count);
    }

    // A search's guilds; none clears the list.
    public void OnSearchResult(List<GuildRankInfo> found)
    {
        MaskWindow.Unlock();
        ShowGuilds(found);
    }

    // The given guilds in place of the rows; none clears the list.
    public void ShowGuilds(List<GuildRankInfo> shown)
    {
        guilds = shown != null ? shown : new List<GuildRankInfo>();
        Reload(guilds.Count);
    }

    public override void CreateItem(int i)
    {
        if (guilds == null || i < 0 || i >= guilds.Count) return;
        if (items == null || i >= items.Count || items[i] == null)
        {
            if (rowPrefab == null)
            {
                EngineLog.LogWarning("guild search: the list holds no row prefab");
                return;
            }
            MakeItem(i, rowPrefab);
        }
        GuildSearchRow row = items[i].GetComponent<GuildSearchRow>();
        if (row == null) return;
        WindowBase owner = ownerWindow as WindowBase;
        if (row.applyButton != null)
        {
            ButtonBase b = row.applyButton.GetComponent<ButtonBase>();
            if (b != null) b.SetOwnerWindow(owner);
        }
        if (row.viewButton != null) row.viewButton.SetOwnerWindow(owner);
        row.SetData(guilds[i]);
    }

    public override void FillItem(GameObject item, int index)
    {
        if (item == null || guilds == null || index < 0 || index >= guilds.Count) return;
        GuildSearchRow row = item.GetComponent<GuildSearchRow>();
        if (row != null) row.SetData(guilds[index]);
    }
}

// One guild to join: level, members, name and its text (other players'
// texts are shown as text, never as markup), the apply and the view.
public class GuildSearchRow : MonoBehaviour
{
    public const string LevelPrefix = "Lv.";
    public const string MembersOf = " members, max ";
    public const string TextPrefix = "Notice: ";
    public const string NoTextKey = "guild_search_no_text";

    public UITextLabel levelLabel;
    public UITextLabel countLabel;
    public UITextLabel nameLabel;
    public UITextLabel textLabel;
    public GuildApplyButton applyButton;
    public ButtonBase viewButton;
    [NonSerialized] public GuildRankInfo guild;

    public void SetData(GuildRankInfo g)
    {
        guild = g;
        if (g == null) return;
        if (levelLabel != null) levelLabel.text = LevelPrefix + g.value1;
        if (countLabel != null) countLabel.text = g.value4 + MembersOf + g.value5;
        GuildText.ShowPlain(nameLabel, g.name);
        GuildText.ShowPlain(textLabel, TextPrefix + (string.IsNullOrEmpty(g.text3) ? WindowManager.Text(NoTextKey) : g.text3));
        if (applyButton != null) applyButton.SetGuild(g);
        if (viewButton != null)
        {
            GuildRankInfo shown = g;
            viewButton.clickCallback = delegate { OpenGuild(shown); };
        }
    }

    // The guild's own screen over the search; its close shows the row's
    // apply state again.
    public void OpenGuild(GuildRankInfo g)
    {
        GuildSearchRow row = this;
        WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<GuildSeeMainWindow>(delegate(GuildSeeMainWindow w)
        {
            w.Init(g);
            w.onDestroyCallbacks.Add(delegate
            {
                if (row != null && row.applyButton != null) row.applyButton.SetGuild(g);
            });
        });
    }
}
