// The mines' hub: a paged view, the overview page with the feature's
// commands first, then a page for each mine the player works or has
// finished, the mine looked up by id and the mine his last search found.
// A row of dots shows the page in view; the arrows step left and right.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public class MineWindow : FillableWindow
{
    public const string OverviewPageName = "MineOverview";
    public const string PagePrefix = "MinePage_";
    public const string DotPrefix = "MineDot_";
    public const string NextArrowName = "next";
    public const string PreviousArrowName = "previous";
    public const string CloseName = "close";
    public const string OccupyName = "occupy";
    public const string HelpName = "help";
    public const string LogName = "log";
    public const string SearchName = "search";
    public const string SearchAgainName = "searchAgain";
    public const string ContinueRaidName = "continueRaid";
    public const string NoSearchesTextId = "mine_search_none";
    public const float SearchWait = 3f;
    public const float StepWait = 0.2f;

    // Set by the open reply and a battle's way back.
    public int recordValue;
    public object shownRecord;

    public GameObject removalEffect;
    public GameObject overviewPagePrefab;
    public GameObject minePagePrefab;
    public GameObject searchedPagePrefab;
    public UIChildLayout pageGrid;
    public UIChildLayout dotGrid;
    [NonSerialized] public MinePageDot currentDot;
    public GameObject dotPrefab;
    [NonSerialized] public string focusUid = "";
    public UICenterOnItem centerOnItem;
    [NonSerialized] public List<MinePageDot> dots = new List<MinePageDot>();
    public GameObject searchEffect;
    public GameObject nextArrow;
    public GameObject previousArrow;
    [NonSerialized] public string openedFrom = "";
    [NonSerialized] public bool needsBuild = true;
    [NonSerialized] public bool afterRaidFight;
    [NonSerialized] public int currentIndex = -1;

    // Grows for the whole process, so page and dot names stay unique.
    public static int pageCounter;

    private Action<int> searchedLostListener;
    // The help popup's fill, made once.
    private static Action<MineDescWindow> fillHelp;
    public const string HelpTextId = "mine_help";

    public override void OnBegin()
    {
        MaskWindow.Unlock();
        if (needsBuild)
        {
            Build();
            needsBuild = false;
        }
        else
            foreach (MinePageDot d in dots)
            {
                if (d == null || d.page == null) continue;
                MinePage p = d.page.GetComponent<MinePage>();
                if (p != null) p.Refresh();
                SearchedMinePage s = d.page.GetComponent<SearchedMinePage>();
                if (s != null) s.Refresh();
            }
        // Pages added while the hub was hidden under the team windows take
        // their places now; the strip, which springs to its nearest page as
        // it comes back into view, goes on to a page asked for meanwhile.
        if (!needsBuild)
        {
            Reposition();
            MinePageDot pending = pendingCentre;
            pendingCentre = null;
            if (pending != null && dots.Contains(pending)) Centre(pending);
        }
        Show(searchEffect, false);
    }

    protected override void OnEnable()
    {
        base.OnEnable();
        if (searchedLostListener == null) searchedLostListener = delegate { OnSearchedMineLost(); };
        EventDispatcher.AddEventListener(MineManager.MineEventId, MineManager.SearchedMineLostEvent, searchedLostListener);
    }

    protected override void OnDisable()
    {
        if (searchedLostListener != null)
            EventDispatcher.RemoveEventListener(MineManager.MineEventId, MineManager.SearchedMineLostEvent, searchedLostListener);
        base.OnDisable();
    }

    public override void Refresh()
    {
        MaskWindow.UnlockEx(true);
        Show(searchEffect, false);
    }

    private static void Show(GameObject g, bool on) { if (g != null) g.SetActive(on); }

    private static MineManager Mines { get { return MineManager.get_Instance(); } }

    public void Build()
    {
        if (centerOnItem != null) centerOnItem.onCentered = delegate { OnCenter(centerOnItem.centredChild); };
        // The arrows start hidden, so the window's own set-up never reached
        // them.
        foreach (GameObject arrow in new[] { nextArrow, previousArrow })
        {
            ButtonBase b = arrow == null ? null : arrow.GetComponent<ButtonBase>();
            if (b != null) b.SetOwnerWindow(this);
        }
        GameObject overview = (GameObject)Instantiate(overviewPagePrefab);
        MineOverviewPage o = overview.GetComponent<MineOverviewPage>();
        if (o != null) o.SetOwner(this);
        AddPage(overview, 0);
        overview.name = OverviewPageName;
        foreach (Mine m in Mines.occupiedMines) AddMinePageNoCentre(m);
        foreach (Mine m in Mines.finishedMines) AddMinePageNoCentre(m);
        if (Mines.viewedMine != null) AddMinePageNoCentre(Mines.viewedMine);
        AddSearchedPage(false);
        Reposition();
        if (afterRaidFight) EvaluateRaid();
        else
        {
            if (!string.IsNullOrEmpty(focusUid)) FocusPage();
            else CentreAt(0);
            GuideManager.GetInstance().ShowGuide();
        }
    }

    // Back from a won raid fight, whose end marked the defender it beat: a
    // mine with every defender beaten is won, otherwise the next defender's
    // teams are asked for at once.
    private void EvaluateRaid()
    {
        Mine searched = Mines.searchedMine;
        if (searched != null)
        {
            searched.RefreshBeatenState();
            if (searched.IsComplete())
            {
                Mines.searchCount -= 1;
                MessageWindow.ShowWithCallback(TextTableManager.GetInstance().GetTextWithOneArg("mine_raid_won", searched.output),
                    delegate { OnRaidWon(searched); });
            }
            else if (searched.FirstUnbeaten() >= 0) RequestDefenders(searched);
        }
        CentreOnSearchedPage();
        GuideManager.GetInstance().ShowGuide();
    }

    // The raid's reward is in the money the server pushed with the fight:
    // adding it here as well would show it twice.
    private void OnRaidWon(Mine mine)
    {
        StartCoroutine(RemovePageWithEffectRoutine(mine));
        Mines.searchedMine = null;
    }

    private void RequestDefenders(Mine searched)
    {
        int i = searched.FirstUnbeaten();
        if (i < 0) return;
        PortRegistry.get_Instance().GetPort<MineTeamListPort>().Access(OnSearchedTeams, searched, i);
    }

    // The first defender still standing shows his team, ready to be
    // fought; the hub waits under it.
    public void OnSearchedTeams(List<MineTeam> teams, int cardSampleId, int number)
    {
        Mine searched = Mines.searchedMine;
        int i = searched == null ? -1 : searched.FirstUnbeaten();
        MineOccupant o = i < 0 ? null : searched.occupants[i];
        Log.Debug("mine defenders: " + (teams == null ? 0 : teams.Count) + " teams");
        OpenTeamView(this, teams, cardSampleId, number, true, o);
    }

    public static void OpenTeamView(MineWindow hub, List<MineTeam> teams, int cardSampleId, int number, bool raid, MineOccupant o)
    {
        string name = o == null ? "" : o.name;
        int level = o == null ? 0 : o.level;
        WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<MineTeamViewWindow>(delegate(MineTeamViewWindow w)
        {
            w.Init(teams, cardSampleId, number, raid, name, level);
            w.SetPreviousWindow(hub);
        });
    }

    // A single page needs no marker: the dots' row shows from two pages on,
    // as the arrows do.
    private void Reposition()
    {
        if (dotGrid != null) dotGrid.gameObject.SetActive(dots.Count > 1);
        if (dotGrid != null) dotGrid.Reposition();
        if (pageGrid != null) pageGrid.Reposition();
    }

    public MinePageDot AddPage(GameObject page, int kind)
    {
        GameObject dotObject = (GameObject)Instantiate(dotPrefab);
        dotObject.SetActive(true);
        MinePageDot dot = dotObject.GetComponent<MinePageDot>();
        dot.SetKind(kind);
        dotObject.name = DotPrefix + pageCounter;
        page.name = PagePrefix + pageCounter;
        pageCounter++;
        Log.Debug("mine page " + pageCounter);
        dots.Add(dot);
        Transform dotParent = dotGrid != null ? dotGrid.transform : dotPrefab.transform.parent;
        dotObject.transform.parent = dotParent;
        dotObject.transform.localScale = Vector3.one;
        dot.SetOwnerWindow(this);
        dot.page = page.transform;
        Transform pageParent = pageGrid != null ? pageGrid.transform : transform;
        page.transform.parent = pageParent;
        page.transform.localPosition = Vector3.zero;
        page.transform.localScale = Vector3.one;
        page.SetActive(true);
        dot.SetSelected(false);
        return dot;
    }

    private MinePageDot AddMinePageNoCentre(Mine mine)
    {
        GameObject page = (GameObject)Instantiate(minePagePrefab);
        MinePageDot dot = AddPage(page, 1);
        page.GetComponent<MinePage>().SetMine(mine, this);
        dot.mine = mine;
        return dot;
    }

    public void AddMinePage(Mine mine)
    {
        MinePageDot dot = AddMinePageNoCentre(mine);
        Reposition();
        Centre(dot);
    }

    public void RefreshMinePage(Mine mine)
    {
        MinePageDot dot = dots.Find(d => ReferenceEquals(d.mine, mine));
        if (dot != null && dot.page != null) dot.page.GetComponent<MinePage>().SetMine(mine, this);
    }

    public void AddSearchedPage(bool centre)
    {
        Mine searched = Mines.searchedMine;
        if (searched == null) return;
        GameObject page = (GameObject)Instantiate(searchedPagePrefab);
        MinePageDot dot = AddPage(page, 2);
        page.GetComponent<SearchedMinePage>().SetMine(searched, this);
        dot.mine = searched;
        if (!centre) return;
        Reposition();
        Centre(dot);
        MaskWindow.Unlock();
    }

    public void CentreOnSearchedPage()
    {
        for (int i = dots.Count - 1; i >= 0; i--)
            if (dots[i].page != null && dots[i].page.GetComponent<SearchedMinePage>() != null)
            {
                Centre(dots[i]);
                break;
            }
        MaskWindow.Unlock();
    }

    // The first dot of the mine is centred; without one, the last page.
    private void FocusPage()
    {
        MinePageDot chosen = null;
        foreach (MinePageDot d in dots)
        {
            chosen = d;
            if (d.mine != null && d.mine.uid == focusUid) break;
        }
        if (chosen != null) Centre(chosen);
        focusUid = "";
    }

    private void CentreAt(int index)
    {
        if (dots.Count == 0) return;
        Centre(dots[Math.Max(0, Math.Min(index, dots.Count - 1))]);
    }

    // With a centring scroller the page is put in the middle of the strip
    // at once (a drag's release springs it there) and the scroller reports
    // it; without a working one only the page in view is shown.
    // Runs the strip's spring to its end now; its arrival reports the page.
    private static void FinishSpring(UIDragScroller strip)
    {
        UISpringMover spring = strip.panel.GetComponent<UISpringMover>();
        if (spring == null) return;
        if (spring.panel == null) spring.panel = strip.panel;
        if (spring.scroller == null) spring.scroller = strip;
        if (spring.cachedTransform == null) spring.cachedTransform = spring.transform;
        for (int i = 0; i < 100 && spring.enabled; i++) spring.Advance(1f);
    }

    // A page asked for while the hub was hidden: the strip springs to it
    // when the hub shows again.
    [NonSerialized] private MinePageDot pendingCentre;

    private void Centre(MinePageDot dot)
    {
        if (dot == null || dot.page == null) return;
        if (!(centerOnItem != null ? centerOnItem.gameObject : gameObject).activeInHierarchy)
        {
            pendingCentre = dot;
            return;
        }
        if (centerOnItem != null && centerOnItem.enabled && centerOnItem.scrollView != null && centerOnItem.scrollView.panel != null)
        {
            centerOnItem.CenterOn(dot.page);
            FinishSpring(centerOnItem.scrollView);
            return;
        }
        foreach (MinePageDot d in dots)
            if (d.page != null) d.page.gameObject.SetActive(d == dot);
        dot.page.localPosition = Vector3.zero;
        OnCenter(dot.page.gameObject);
    }

    public void OnCenter(GameObject centred)
    {
        if (dots.Count == 1)
        {
            Show(previousArrow, false);
            Show(nextArrow, false);
        }
        if (centred == null) return;
        int index = dots.FindIndex(d => d.page != null && d.page.name == centred.name);
        if (index < 0) return;
        currentIndex = index;
        Show(previousArrow, index != 0);
        Show(nextArrow, index != dots.Count - 1);
        MinePageDot dot = dots[index];
        if (dot == currentDot) return;
        if (currentDot != null) currentDot.SetSelected(false);
        MinePage page = dot.page.GetComponent<MinePage>();
        if (page != null)
        {
            // A page out of view let its countdown go: it starts again.
            if (page.timer == null && page.mine != null && !page.mine.IsComplete()) page.Refresh();
            page.MakeCurrent();
        }
        currentDot = dot;
        dot.SetSelected(true);
    }

    private void Step(int by)
    {
        currentIndex += by;
        Centre(dots[currentIndex]);
        MaskWindow.Unlock();
    }

    public override void ButtonClicked(GameObject button)
    {
        if (button != null && button.name.StartsWith(DotPrefix, StringComparison.Ordinal))
        {
            MinePageDot dot = button.GetComponent<MinePageDot>();
            if (dot != null && dot != currentDot) Centre(dot);
            MaskWindow.Unlock();
            return;
        }
        base.ButtonClicked(button);
    }

    public override void ButtonClicked(string name)
    {
        switch (name)
        {
            case NextArrowName:
                if (currentIndex >= dots.Count - 1) MaskWindow.Unlock();
                else Step(1);
                return;
            case PreviousArrowName:
                if (currentIndex < 1) MaskWindow.Unlock();
                else Step(-1);
                return;
            case CloseName:
                Close();
                return;
            case OccupyName:
                StartCoroutine(OccupyRoutine());
                return;
            case HelpName:
                GuideManager.GetInstance().NextGuideStepAndShow();
                if (fillHelp == null) fillHelp = delegate(MineDescWindow w) { w.Fill(TextTableManager.GetInstance().GetText(HelpTextId)); };
                WindowManager.get_Instance().OpenPopupWithCallback<MineDescWindow>(fillHelp);
                return;
            case LogName:
                Mines.SetHasNewLog(false);
                PortRegistry.get_Instance().GetPort<MineLogListPort>().Access(OnLogs);
                return;
            case ContinueRaidName:
                if (Mines.searchedMine != null && Mines.searchedMine.FirstUnbeaten() >= 0) RequestDefenders(Mines.searchedMine);
                else MaskWindow.Unlock();
                return;
            case SearchAgainName:
                if (Mines.searchCount < 1) MessageWindow.Show(TextTableManager.GetInstance().GetText(NoSearchesTextId));
                else
                {
                    SoundManager.GetInstance().PlaySound(600060);
                    Show(searchEffect, true);
                    PortRegistry.get_Instance().GetPort<MineViewPort>().Access(delegate(Mine m, string e) { StartCoroutine(ReplaceSearchedRoutine(m, e)); });
                }
                return;
            case SearchName:
                StartCoroutine(SearchRoutine());
                return;
            default:
                MaskWindow.Unlock();
                return;
        }
    }

    // Back where the mines were entered: the window that looked a mine up
    // (the menu when it is gone), else the window under the hub.
    private void Close()
    {
        WindowManager wm = WindowManager.get_Instance();
        string from = openedFrom;
        openedFrom = "";
        if (string.IsNullOrEmpty(from))
        {
            CloseWindow();
            return;
        }
        WindowBase w = wm.StackedWindows().Find(x => x != null && x != this && x.GetType().Name == from);
        if (w == null)
        {
            wm.OpenMainWindow();
            return;
        }
        CloseWindow();
        w.ShowWindow();
    }

    public void OnLogs(MineLog[] logs)
    {
        Mines.lastLogs = logs;
        WindowManager.get_Instance().OpenPopupWithCallback<MineLogWindow>(delegate(MineLogWindow w) { w.Fill(logs); });
    }

    private IEnumerator OccupyRoutine()
    {
        yield return new WaitForSeconds(StepWait);
        if (Mines.HasTwoRunning()) WindowManager.get_Instance().ShowMessageLine(TextTableManager.GetInstance().GetText("mine_two_running"));
        if (Mines.CountCollectable() > 2) WindowManager.get_Instance().ShowMessageLine(TextTableManager.GetInstance().GetText("mine_collect_first"));
        // The hub stays under the team windows: the new mine's page is added
        // to it.
        WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<MineSelectTimeWindow>(delegate(MineSelectTimeWindow w) { w.mineCreated = AddMinePage; });
    }

    private IEnumerator SearchRoutine()
    {
        yield return new WaitForSeconds(StepWait);
        if (Mines.searchedMine != null) CentreOnSearchedPage();
        else if (Mines.searchCount > 0)
        {
            SoundManager.GetInstance().PlaySound(600060);
            Show(searchEffect, true);
            PortRegistry.get_Instance().GetPort<MineViewPort>().Access(delegate(Mine m, string e) { StartCoroutine(ShowSearchedRoutine(m, e)); });
        }
        else MessageWindow.Show(TextTableManager.GetInstance().GetText(NoSearchesTextId));
    }

    private IEnumerator ShowSearchedRoutine(Mine mine, string error)
    {
        yield return new WaitForSeconds(SearchWait);
        if (error != null) MessageWindow.Show(error);
        Show(searchEffect, false);
        if (mine != null)
        {
            Mines.searchCount = Math.Max(0, Mines.searchCount - 1);
            AddSearchedPage(true);
        }
        else MaskWindow.Unlock();
    }

    private IEnumerator ReplaceSearchedRoutine(Mine mine, string error)
    {
        yield return new WaitForSeconds(SearchWait);
        if (error != null) MessageWindow.Show(error);
        Show(searchEffect, false);
        if (mine != null)
            for (int i = dots.Count - 1; i >= 0; i--)
            {
                SearchedMinePage p = dots[i].page == null ? null : dots[i].page.GetComponent<SearchedMinePage>();
                if (p == null) continue;
                Mines.searchCount = Math.Max(0, Mines.searchCount - 1);
                dots[i].mine = mine;
                p.SetMine(mine, this);
                break;
            }
        MaskWindow.Unlock();
    }

    public void RemovePageWithEffect(Mine mine) { StartCoroutine(RemovePageWithEffectRoutine(mine)); }

    public void RemovePage(Mine mine) { StartCoroutine(RemovePageRoutine(mine)); }

    private void RemoveDotAt(int i)
    {
        MinePageDot d = dots[i];
        if (d.page != null) Destroy(d.page.gameObject);
        Destroy(d.gameObject);
        if (d == currentDot) currentDot = null;
        dots.RemoveAt(i);
    }

    private IEnumerator RemovePageWithEffectRoutine(Mine mine)
    {
        MaskWindow.Lock();
        SoundManager.GetInstance().PlaySound(600062);
        Show(removalEffect, true);
        yield return new WaitForSeconds(1.5f);
        int index = dots.FindIndex(d => ReferenceEquals(d.mine, mine));
        if (index >= 0) RemoveDotAt(index);
        else index = 0;
        yield return new WaitForSeconds(0.1f);
        Show(removalEffect, false);
        Reposition();
        // The last page gone, the new last page comes into view.
        CentreAt(Math.Min(index, dots.Count - 1));
        MaskWindow.Unlock();
    }

    private IEnumerator RemovePageRoutine(Mine mine)
    {
        MaskWindow.Lock();
        for (int i = dots.Count - 1; i >= 0; i--)
            if (ReferenceEquals(dots[i].mine, mine)) RemoveDotAt(i);
        yield return new WaitForSeconds(0.1f);
        Reposition();
        CentreAt(0);
        MaskWindow.Unlock();
    }

    public void OnSearchedMineLost()
    {
        if (Mines.searchedMine != null) RemovePage(Mines.searchedMine);
        Mines.searchedMine = null;
    }
}
