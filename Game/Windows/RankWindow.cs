// The ranking window: eight tabs of rankings on a strip that springs the
// chosen tab towards its middle. A tab's ranking page lists one kind's rows
// with the player's own row marked; the eighth kind, the cup's ranked
// players, has a list of its own whose rows' view button opens the
// player's profile. The ladder page lists the ladder ranking's records, one
// row each, with the medals of the first three by their own rank.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class RankWindow : WindowBase, IOwnRankHolder, IEmptyRankingHint
{
    public const string CloseName = "close";
    public const float StripStrength = 9f;
    // The profile opened from a ranked player's view button.
    public const int ProfileOpenMode = 1;

    public GameObject ladderPage;
    public LadderRankList ladderList;
    public UITextLabel ladderOwnLabel;
    public GameObject rankPage;
    public RankList rankList;
    public TabBar tabBar;
    // Stands in the tabs' place over a ranking no tab holds, naming it.
    public UITextLabel pageTitleLabel;
    public GameObject playerHeader;
    public UITextLabel valueHeadLabel;
    public GameObject opponentHeader;
    public RoleEntryListView opponentList;
    public GameObject waitingMarker;
    public GameObject emptyOpponentsMarker;
    public GameObject emptyRankingMarker;
    [NonSerialized] public int shownKind;
    [NonSerialized] public int ownRank;
    // The rows the shown list holds.
    [NonSerialized] public int shownCount;
    [NonSerialized] public bool begun;

    // The player's own 1-based place in the kind shown, 0 when not ranked.
    public int OwnRank(int kind) { return kind == shownKind ? ownRank : 0; }

    public void ShowRankPage(int kind, System.Collections.IList records, int own)
    {
        shownKind = kind;
        ownRank = own;
        shownCount = records == null ? 0 : records.Count;
        listAwaited = false;
        if (ladderPage != null) ladderPage.SetActive(false);
        if (rankPage != null) rankPage.SetActive(true);
        ShowLists(false);
        SetActive(waitingMarker, false);
        SetActive(emptyRankingMarker, false);
        if (valueHeadLabel != null) valueHeadLabel.text = ValueHeadText(kind);
        ShowTabsOrTitle(kind);
        if (rankList != null) rankList.Init(kind, records, this);
        RefreshMyRank();
    }

    public const string PageTitleKey = "rank_title_";

    // A tab's ranking stands under the tabs, its own tab lit; a ranking its
    // opener brings that no tab holds (a lucky draw's) has the tabs give
    // way to its name, so that the page says which ranking it is.
    private void ShowTabsOrTitle(int kind)
    {
        bool tabbed = Array.IndexOf(TabKinds, kind) >= 0;
        if (tabBar != null) SetActive(tabBar.gameObject, tabbed);
        if (pageTitleLabel == null) return;
        pageTitleLabel.gameObject.SetActive(!tabbed);
        if (!tabbed) pageTitleLabel.text = TextTableManager.GetInstance().GetText(PageTitleKey + kind);
    }

    // The ladder's records, one row each; a ranking nobody is in yet says
    // so in the words of every empty ranking.
    public void ShowLadderPage(List<LadderRankRecord> records)
    {
        listAwaited = false;
        if (rankPage != null) rankPage.SetActive(false);
        if (ladderPage != null) ladderPage.SetActive(true);
        SetActive(emptyRankingMarker, false);
        if (ladderList == null) return;
        ladderList.ownerWindow = this;
        ladderList.SetRecords(records);
        if (ladderOwnLabel != null) ladderOwnLabel.text = LadderOwnText(ladderList.records, PlayerManager.GetInstance().player.name);
        if (ladderList.records.Count == 0) ShowEmptyRanking();
        else if (OnlyThePlayer(ladderList.records, PlayerManager.GetInstance().player.name)) ShowEmptyRanking(LadderOnlyYouKey);
    }

    public const string LadderUnrankedKey = "rank_ladder_unranked";
    // A ladder ranking that holds the player alone says why no other row
    // stands under his.
    public const string LadderOnlyYouKey = "rank_ladder_only_you";

    public static bool OnlyThePlayer(List<LadderRankRecord> records, string playerName)
    {
        return records != null && records.Count == 1 && records[0] != null && records[0].name == playerName;
    }

    // The player's own line under the ladder's rows: his record's place,
    // or that the ranking does not hold him.
    public static string LadderOwnText(List<LadderRankRecord> records, string playerName)
    {
        TextTableManager texts = TextTableManager.GetInstance();
        LadderRankRecord own = records == null ? null : records.Find(r => r != null && r.name == playerName);
        if (own == null) return texts.GetText(LadderUnrankedKey);
        return texts.GetTextWithOneArg(OwnPlaceKey, own.rank);
    }

    // The 1-based tab the window opens on, the first unless its opener says
    // otherwise; 0 leaves the page to its opener (the ladder shows its own).
    [NonSerialized] public int firstTab = 1;
    // A tab's list is asked and not yet drawn: the window is not at rest
    // until it shows the rows (or the words of an empty or refused list).
    [NonSerialized] public bool listAwaited;

    // Nor while its tab strip still springs to the chosen tab, or its tabs
    // are still to be told which of them stand whole.
    public override bool Settling
    {
        get { return HasObject && begun && (listAwaited || StripSprings() || sprangLastUpdate || wholeTabsDue); }
    }

    private bool StripSprings() { return stripMover != null && stripMover.GetInstanceID() != 0 && stripMover.enabled; }

    // The eight tabs' ranking kinds, in tab order; the tabs' objects are
    // named by their 1-based number, their captions by their ranking.
    public static readonly int[] TabKinds = { 1, 2, 4, 3, 5, 6, 7, 8 };
    public const int GuildRankingKind = RankManager.GuildKind;
    public const int LastTabKind = RankManager.OpponentKind;
    public const int LastTabTop = 50;
    public const int PlayerTop = 100;
    public const string OutsideTopKey = "rank_outside_top";
    public const string OwnPlaceKey = "rank_own_place";
    public const string PlayerNoteKey = "rank_note_player";
    public const string OpponentNoteKey = "rank_note_opponents";
    public const string ValueHeadKey = "rank_value_head_";

    // The caption over a ranking's value column: what the kind's rows
    // hold there, the level in most of them, the score in a lucky draw's.
    public static string ValueHeadText(int kind)
    {
        return TextTableManager.GetInstance().GetText(ValueHeadKey + kind);
    }

    public UITextLabel ownRankLabel;
    public UITextLabel ownRankNoteLabel;
    public GameObject ownRankPanel;
    [NonSerialized] public int loadedTab;

    // The ranking kind of a 1-based tab; 0 for no tab.
    public static int KindOfTab(int tab) { return tab >= 1 && tab <= TabKinds.Length ? TabKinds[tab - 1] : 0; }

    // Where the strip springs for a chosen tab (0-based among count tabs at
    // the given local x): the first stays, the last brings the one before
    // it to the middle, any other comes to the middle itself; null for no
    // move.
    public static float? StripTarget(int index, int count, float[] tabX)
    {
        if (index <= 0 || index >= count || tabX == null || tabX.Length < count) return null;
        return index == count - 1 ? -tabX[count - 2] : -tabX[index];
    }

    // The player's own line: outside the top 50 of the cup's ranked players
    // or the top 100 of the others when not ranked, else the place.
    public static string OwnRankText(int kind, int rank)
    {
        return OwnRankText(kind, rank, TopOf(kind));
    }

    // The same for a list of listed rows: a list shorter than its top holds
    // every ranked one, so a player not on it is not ranked at all, not
    // outside a top the list never filled.
    public static string OwnRankText(int kind, int rank, int listed)
    {
        TextTableManager texts = TextTableManager.GetInstance();
        if (rank == 0 && listed < TopOf(kind)) return texts.GetText(NotListedKey);
        if (rank == 0) return texts.GetTextWithOneArg(OutsideTopKey, TopOf(kind));
        return texts.GetTextWithOneArg(OwnPlaceKey, rank);
    }

    public const string NotListedKey = "rank_not_listed";
    public const string PlayerCountKey = "rank_note_player_count";
    public const string OpponentCountKey = "rank_note_opponents_count";
    public const string GuildNoteKey = "rank_note_guilds";
    public const string GuildCountKey = "rank_note_guilds_count";

    public static int TopOf(int kind) { return kind == LastTabKind ? LastTabTop : PlayerTop; }

    // The note beside the own line says what the list holds: its top while
    // it is full, else how many it ranks, of players or of guilds.
    public static string NoteText(int kind, int listed)
    {
        TextTableManager texts = TextTableManager.GetInstance();
        bool full = listed >= TopOf(kind);
        if (kind == LastTabKind) return full ? texts.GetText(OpponentNoteKey) : texts.GetTextWithOneArg(OpponentCountKey, listed);
        if (kind == GuildRankingKind) return full ? texts.GetText(GuildNoteKey) : texts.GetTextWithOneArg(GuildCountKey, listed);
        return full ? texts.GetText(PlayerNoteKey) : texts.GetTextWithOneArg(PlayerCountKey, listed);
    }

    public const string Background = "bg_rank";

    // The rankings stand on their own background.
    public override void PlayOpenSound()
    {
        base.PlayOpenSound();
        BackGroundWindow.ChangeTo(Background);
    }

    public override void OnInit()
    {
        base.OnInit();
        if (tabBar != null) tabBar.listener = this;
    }

    // A window shown again over its kept state keeps its tab and list.
    public override void OnBegin()
    {
        bool first = !begun;
        begun = true;
        if (first && firstTab > 0) SelectTab(firstTab);
        MaskWindow.Unlock();
    }

    // The tab's selection, told to the window as a tab change.
    public void SelectTab(int tab)
    {
        TabButton button = tabBar != null && tab >= 1 && tab <= tabBar.tabs.Length ? tabBar.tabs[tab - 1] : null;
        if (button != null) tabBar.SetSelected(button, true);
        else ShowTab(tab);
    }

    private static int TabNumber(string name)
    {
        int tab;
        return int.TryParse(name, out tab) ? tab : 0;
    }

    public override void ToggleChanged(GameObject toggle, bool on)
    {
        if (!on || toggle == null) return;
        int tab = TabNumber(toggle.name);
        if (KindOfTab(tab) == 0) return;
        MaskWindow.Lock();
        SpringStrip(tab - 1);
        // The first tab does not move the strip: its tabs are still told
        // once which of them stand whole.
        wholeTabsDue = true;
        ShowTab(tab);
    }

    private void SpringStrip(int index)
    {
        if (tabBar == null || tabBar.GetInstanceID() == 0) return;
        float[] xs = new float[tabBar.tabs.Length];
        for (int i = 0; i < xs.Length; i++) xs[i] = tabBar.tabs[i] != null ? tabBar.tabs[i].transform.localPosition.x : 0f;
        float? x = StripTarget(index, xs.Length, xs);
        if (x == null) return;
        Vector3 p = tabBar.transform.localPosition;
        stripMover = UISpringMover.Begin(tabBar.gameObject, new Vector3(x.Value, p.y, p.z), StripStrength);
    }

    // A tab is shown only while it stands whole inside the strip's clip
    // window (left and right edges in the strip's own space): one the edge
    // would cut, at rest or while the strip springs, is hidden.
    public static bool TabIsWhole(float tabX, float tabWidth, float left, float right)
    {
        return tabX - tabWidth / 2f >= left - 0.5f && tabX + tabWidth / 2f <= right + 0.5f;
    }

    // The strip's panel, its mover once it has sprung, and each tab's face,
    // found once.
    [NonSerialized] private UIPanel stripPanel;
    [NonSerialized] private UISpringMover stripMover;
    [NonSerialized] private UIWidget[] tabFaces;
    // A choice was made and the tabs are not yet told which stand whole.
    [NonSerialized] public bool wholeTabsDue;
    // The strip sprang at the last update: its last step may have come
    // after that update, so one more follows.
    [NonSerialized] private bool sprangLastUpdate;

    // The tabs are told which stand whole only while the strip springs,
    // once after its last step and once after a choice; at rest nothing
    // changes them.
    protected virtual void Update()
    {
        bool springs = StripSprings();
        if (!springs && !sprangLastUpdate && !wholeTabsDue) return;
        sprangLastUpdate = springs;
        wholeTabsDue = false;
        ShowWholeTabs();
    }

    private bool FindStripParts()
    {
        if (tabBar == null || tabBar.GetInstanceID() == 0) return false;
        if (tabFaces == null)
        {
            stripPanel = tabBar.GetComponent<UIPanel>();
            tabFaces = new UIWidget[tabBar.tabs.Length];
            for (int i = 0; i < tabFaces.Length; i++)
                if (tabBar.tabs[i] != null) tabFaces[i] = tabBar.tabs[i].GetComponent<UIWidget>();
        }
        return stripPanel != null;
    }

    public void ShowWholeTabs()
    {
        if (!FindStripParts()) return;
        Vector4 clip = stripPanel.clipRegion;
        float centre = clip.x + stripPanel.clipOffset.x;
        float left = centre - clip.z / 2f, right = centre + clip.z / 2f;
        TabButton[] tabs = tabBar.tabs;
        for (int i = 0; i < tabs.Length && i < tabFaces.Length; i++)
        {
            TabButton tab = tabs[i];
            if (tab == null) continue;
            UIWidget face = tabFaces[i];
            bool whole = TabIsWhole(tab.transform.localPosition.x, face != null ? face.width : 0f, left, right);
            if (tab.gameObject.activeSelf != whole) tab.gameObject.SetActive(whole);
        }
    }

    private void ShowLists(bool opponents)
    {
        SetActive(opponentHeader, opponents);
        if (opponentList != null) SetActive(opponentList.gameObject, opponents);
        SetActive(playerHeader, !opponents);
        if (rankList != null) SetActive(rankList.gameObject, !opponents);
        if (!opponents) SetActive(emptyOpponentsMarker, false);
        SetActive(emptyRankingMarker, false);
    }

    // A kind nobody is ranked in yet says so where its rows would stand.
    public void ShowEmptyRanking() { ShowEmptyRanking(RankRowView.EmptyRankingTextKey); }

    public void ShowEmptyRanking(string textKey)
    {
        if (emptyRankingMarker == null) return;
        UITextLabel label = emptyRankingMarker.GetComponent<UITextLabel>();
        if (label != null) label.text = TextTableManager.GetInstance().GetText(textKey);
        emptyRankingMarker.SetActive(true);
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
        if (ladderPage != null) ladderPage.SetActive(false);
        if (rankPage != null) rankPage.SetActive(true);
        ShowLists(kind == LastTabKind);
        ShowTabsOrTitle(kind);
        if (valueHeadLabel != null && kind != LastTabKind) valueHeadLabel.text = ValueHeadText(kind);
        if (opponentList != null) ListRoles(null);
        SetActive(waitingMarker, true);
        listAwaited = true;
        MaskWindow.Lock();
        RankManager ranks = RankManager.GetInstance();
        RankWindow self = this;
        System.Action show = delegate
        {
            if (self == null || self.isDestroyed) { MaskWindow.Unlock(); return; }
            if (kind == LastTabKind) self.ShowOpponents(ranks.opponentRows, ranks.GetMyPosition(kind));
            else
            {
                int own = kind == GuildRankingKind ? ranks.GetMyGuildPosition() : ranks.GetMyPosition(kind);
                self.ShowRankPage(kind, ranks.GetRows(kind), own);
            }
            self.loadedTab = tab - 1;
            MaskWindow.Unlock();
        };
        // A refused list leaves nothing to wait for: the box says why.
        System.Action failed = delegate
        {
            if (self == null || self.isDestroyed) return;
            self.listAwaited = false;
            SetActive(self.waitingMarker, false);
        };
        ranks.RequestRanking(kind, show, failed);
    }

    // The cup's ranked players in their own list, the empty marker exactly
    // when there are none.
    public void ShowOpponents(List<PvpOppInfo> rows, int own)
    {
        shownKind = LastTabKind;
        ownRank = own;
        shownCount = rows == null ? 0 : rows.Count;
        listAwaited = false;
        ShowLists(true);
        SetActive(waitingMarker, false);
        if (opponentList != null) ListRoles(rows);
        SetActive(emptyOpponentsMarker, rows == null || rows.Count == 0);
        RefreshMyRank();
    }

    // The cup's players as the window's role list, in the order the rank
    // manager keeps them; none empties it.
    private void ListRoles(List<PvpOppInfo> rows)
    {
        opponentList.ownerWindow = this;
        opponentList.SetEntries(rows ?? new List<PvpOppInfo>());
    }

    private static void SetActive(GameObject go, bool on) { if (go != null) go.SetActive(on); }

    public void RefreshMyRank()
    {
        TextTableManager texts = TextTableManager.GetInstance();
        if (ownRankLabel != null) ownRankLabel.text = OwnRankText(shownKind, ownRank, shownCount);
        if (ownRankNoteLabel != null) ownRankNoteLabel.text = NoteText(shownKind, shownCount);
        if (ownRankPanel != null) ownRankPanel.SetActive(true);
    }

    // The way back to the cup's door, made once.
    private static Action reopenEntry;

    public override void ButtonClicked(GameObject button)
    {
        if (button != null && button.name == RoleEntryItem.ViewName)
        {
            Transform parent = button.transform.parent;
            RoleEntryItem row = parent == null ? null : parent.GetComponent<RoleEntryItem>();
            if (row != null && row.Role != null)
            {
                ViewPlayer(row.Role);
                return;
            }
            MaskWindow.Unlock();
            return;
        }
        base.ButtonClicked(button);
    }

    public static void ViewPlayer(PvpOppInfo record)
    {
        PvpPlayerWindow.openMode = ProfileOpenMode;
        WindowManager.get_Instance().OpenWindowWithCallback<PvpPlayerWindow>(delegate(PvpPlayerWindow w) { w.SetPlayer(record); });
    }

    public override void ButtonClicked(string buttonName)
    {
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
        // A tab's tap is its bar's change, which takes its own lock.
        else if (KindOfTab(TabNumber(buttonName)) == 0) MaskWindow.Unlock();
    }
}
