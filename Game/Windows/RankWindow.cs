// The ranking window: its ladder page lists the ladder ranking's records,
// one row each, with the medals of the first three by their own rank; its
// ranking page lists one kind's rows with the player's own row marked.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class RankWindow : WindowBase, IOwnRankHolder
{
    public const string CloseName = "close";

    public GameObject ladderPage;
    public LadderRankList ladderList;
    public GameObject rankPage;
    public RankList rankList;
    [NonSerialized] public int shownKind;
    [NonSerialized] public int ownRank;

    // The player's own 1-based place in the kind shown, 0 when not ranked.
    public int OwnRank(int kind) { return kind == shownKind ? ownRank : 0; }

    public void ShowRankPage(int kind, System.Collections.IList records, int own)
    {
        shownKind = kind;
        ownRank = own;
        if (ladderPage != null) ladderPage.SetActive(false);
        if (rankPage != null) rankPage.SetActive(true);
        if (rankList != null) rankList.Init(kind, records, this);
        RefreshMyRank();
    }

    public void ShowLadderPage(List<LadderRankRecord> records)
    {
        if (rankPage != null) rankPage.SetActive(false);
        if (ladderPage != null) ladderPage.SetActive(true);
        if (ladderList == null) return;
        ladderList.ownerWindow = this;
        ladderList.SetRecords(records);
    }

    // The 1-based tab the window opens on; 0 leaves the page to its opener
    // (the ladder shows its own).
    [NonSerialized] public int firstTab;

    // The eight tabs' ranking kinds, in tab order; the tabs' buttons are
    // named by their 1-based number.
    public static readonly int[] TabKinds = { 1, 2, 4, 3, 5, 6, 7, 8 };
    public const int GuildRankingKind = 5;
    public const int LastTabKind = 8;
    public const int LastTabTop = 50;
    public const int PlayerTop = 100;
    public const string OutsideTopKey = "rank_outside_top";
    public const string OwnPlaceKey = "rank_own_place";
    public const string PlayerNoteKey = "rank_note_player";
    public const string GuildNoteKey = "rank_note_guild";

    public UITextLabel ownRankLabel;
    public UITextLabel ownRankNoteLabel;
    public GameObject ownRankPanel;
    [NonSerialized] public int loadedTab;

    // The ranking kind of a 1-based tab; 0 for no tab.
    public static int KindOfTab(int tab) { return tab >= 1 && tab <= TabKinds.Length ? TabKinds[tab - 1] : 0; }

    // The player's own line: outside the top 50 of the last tab's list or
    // the top 100 of the others when not ranked, else the place.
    public static string OwnRankText(int kind, int rank)
    {
        TextTableManager texts = TextTableManager.GetInstance();
        if (rank == 0) return texts.GetTextWithOneArg(OutsideTopKey, kind == LastTabKind ? LastTabTop : PlayerTop);
        return texts.GetTextWithOneArg(OwnPlaceKey, rank);
    }

    public override void OnBegin()
    {
        if (firstTab > 0) ShowTab(firstTab);
        else MaskWindow.Unlock();
    }

    // A tab's list from the server (the cached one while it is still
    // served), with the player's own place in it: for the guild ranking
    // the place of the player's guild, none without a guild.
    public void ShowTab(int tab)
    {
        int kind = KindOfTab(tab);
        if (kind == 0)
        {
            MaskWindow.Unlock();
            return;
        }
        MaskWindow.Lock();
        RankManager ranks = RankManager.GetInstance();
        RankWindow self = this;
        System.Action show = delegate
        {
            if (self == null || self.isDestroyed) { MaskWindow.Unlock(); return; }
            int own = kind == GuildRankingKind ? ranks.GetMyGuildPosition() : ranks.GetMyPosition(kind);
            self.ShowRankPage(kind, ranks.GetRows(kind), own);
            self.loadedTab = tab - 1;
            MaskWindow.Unlock();
        };
        if (ranks.IsFresh(kind)) show();
        else ranks.RequestRanking(kind, show);
    }

    public void RefreshMyRank()
    {
        TextTableManager texts = TextTableManager.GetInstance();
        if (ownRankLabel != null) ownRankLabel.text = OwnRankText(shownKind, ownRank);
        if (ownRankNoteLabel != null) ownRankNoteLabel.text = texts.GetText(shownKind == LastTabKind ? GuildNoteKey : PlayerNoteKey);
        if (ownRankPanel != null) ownRankPanel.SetActive(true);
    }

    // The way back to the cup's door, made once.
    private static Action reopenEntry;

    public override void ButtonClicked(string buttonName)
    {
        int tab;
        if (buttonName == CloseName)
        {
            ChatManager.GetInstance().statusValue = 0;
            // Opened from the cup's door over the road, the ranking goes
            // back to the door the road's PvP button opens.
            if (previousWindow is MissionMainWindow)
            {
                if (reopenEntry == null) reopenEntry = MissionMainWindow.OpenPvpWindow;
                onClosedCallbacks.Add(reopenEntry);
            }
            CloseWindow();
        }
        else if (int.TryParse(buttonName, out tab) && KindOfTab(tab) != 0) ShowTab(tab);
        else MaskWindow.Unlock();
    }
}
