// The arena's finals as a bracket: four groups of sixteen, each played down
// to its winner, and a last group of the four winners. One tab per group
// shows its bracket; badges count the matches open for guessing; buttons
// centre the player's own match or the match open now, and open the arena's
// award windows. The round being played counts down once a second and the
// bracket is asked for again when the round ends. Heads beside the bracket's
// view point where more of it lies beyond the view.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public class ArenaFinalsWindow : WindowBase
{
    public const string CloseName = "close";
    public const string AwardsAName = "awardsA";
    public const string AwardsBName = "awardsB";
    public const string AwardsCName = "awardsC";
    public const string ThirdWindowName = "auditions";
    public const string MyMatchName = "myMatch";
    public const string LiveMatchName = "liveMatch";
    public const string TabPrefix = "tab";
    public const string ItemPrefix = "match";
    public const int TickMs = 1000;
    public const int FirstRound = 2;
    public const int LastRound = 7;
    public const int EndPhase = 8;
    public const int GroupCount = 5;
    public const float SpringStrength = 9f;
    public const int GuideStep = 121003000;
    public const int GuideNextStep = 121005000;
    public static readonly Vector3 FirstItemPlace = new Vector3(-263f, 62f, 0f);
    public const float ItemStepY = -233f;
    public const float ColumnStepX = 200f;
    public const string RoundKeyPrefix = "arena_round_";
    public const string PhaseOneArgKey = "arena_finals_phase";
    public const string PhaseTwoArgsKey = "arena_finals_phase_match";
    public const string OutsideKey = "arena_finals_not_running";
    public const string StartsKey = "arena_finals_starts";
    public const string CountdownTitleKey = "arena_finals_round_ends";
    public const string FinalPlaceKey = "arena_final_place";
    public const string FinalPlaceSeparator = ": ";
    public const string PlaceKeyPrefix = "arena_place_";
    public const string PlaceKeySuffix = "_name";
    public const string OverKey = "arena_finals_over";

    public GameObject matchItemPrefab;
    public GameObject bracketContent;
    public GameObject[] groupTabs;
    public UITextLabel[] groupBadges;
    public UITextLabel phaseLabel;
    public UITextLabel countdownLabel;
    public UITextLabel infoLabel;
    public UITextLabel finalPlaceLabel;
    public GameObject inBracketMark;
    public UITextLabel openMatchesLabel;
    public GameObject loadingCover;
    // The heads across and down the bracket's view.
    public ScrollHintArrows[] moreHints;
    // The bracket's 3D stage, made once per window from its template.
    public GameObject stagePrefab;
    [NonSerialized] public ArenaStageView stageView;
    [NonSerialized] public Timer countdownTimer;
    [NonSerialized] public Timer closingWatchTimer;
    [NonSerialized] public ArenaManager arena;
    [NonSerialized] public List<ArenaBracketEntry>[] groupEntries = new List<ArenaBracketEntry>[GroupCount];
    [NonSerialized] public ArenaLiveMatchFinder liveMatchFinder;
    [NonSerialized] public ArenaLiveMatch pendingLiveMatch;
    [NonSerialized] public ArenaMatchNode playerItem;
    [NonSerialized] public readonly List<ArenaMatchNode> items = new List<ArenaMatchNode>();
    [NonSerialized] public int selectedGroup;
    [NonSerialized] public int playerGroup = -1;
    [NonSerialized] public int liveGroup = -1;
    [NonSerialized] public int finalPlace;
    [NonSerialized] public int pendingJump;
    [NonSerialized] public int[] openCounts = new int[GroupCount];
    [NonSerialized] public bool shownBefore;

    private static readonly Action<ArenaAwardWindow> openPlaceAwards = delegate(ArenaAwardWindow w) { w.Init(1); };
    private static readonly Action<ArenaAwardWindow> openScoreAwards = delegate(ArenaAwardWindow w) { w.Init(3); };

    public int GetFinalPlace() { return finalPlace; }

    public override void PlayOpenSound()
    {
        if (arena != null) return;
        arena = ArenaManager.GetInstance();
        BuildStage();
        closingWatchTimer = TimerManager.get_Instance().CreateTimer(TickMs);
        closingWatchTimer.SetOnTick(WatchArenaEnd);
        closingWatchTimer.Start();
    }

    public override void OnBegin()
    {
        if (arena == null) arena = ArenaManager.GetInstance();
        GuideManager guide = GuideManager.GetInstance();
        if (guide != null && guide.IsCurrentStep(GuideStep))
        {
            guide.NextGuideStep();
            guide.SetStep(GuideNextStep);
            guide.ShowGuide();
        }
        BackGroundWindow.HideNow();
        ShowStage();
        if (shownBefore)
        {
            MaskWindow.Unlock();
            return;
        }
        shownBefore = true;
        if (loadingCover != null) loadingCover.SetActive(true);
        RequestBracket();
    }

    public void BuildStage()
    {
        if (stageView != null || stagePrefab == null) return;
        GameObject made = (GameObject)Instantiate(stagePrefab);
        made.transform.parent = null;
        made.transform.position = ArenaAuditionsWindow.StageOrigin;
        made.transform.localScale = Vector3.one;
        made.SetActive(true);
        made.name = stagePrefab.name;
        stageView = made.GetComponent<ArenaStageView>();
    }

    // The stage shows through the UI, which no longer clears the screen.
    // What the bracket's stage holds, for the log.
    public string StageLine()
    {
        int markers = 0, lines = 0, figures = 0;
        foreach (ArenaMatchNode n in items)
        {
            if (n.marker != null) markers++;
            if (n.firstLine != null) lines++;
            if (n.secondLine != null) lines++;
            if (n.avatar != null) figures++;
        }
        return "arena finals: stage of " + markers + " places, " + lines + " connectors, " + figures + " figures";
    }

    public void ShowStage()
    {
        ArenaAuditionsWindow.SetUiClearFlags(BattleSceneController.UiClearDepthOnly);
        if (stageView == null) return;
        SceneLoader.SetLayerRecursively(stageView.gameObject, ArenaAuditionsWindow.StageLayer);
        if (stageView.stageCamera != null) stageView.stageCamera.cullingMask = 1 << ArenaAuditionsWindow.StageLayer;
    }

    public void RequestBracket()
    {
        if (arena.bracket != null) ShowFinals();
        else PortRegistry.get_Instance().GetPort<ArenaBracketPort>().Access(ShowFinals);
    }

    public void ShowFinals()
    {
        if (isDestroyed) return;
        TextTableManager texts = TextTableManager.GetInstance();
        int phase = arena.state;
        if (phase < FirstRound || phase > LastRound)
        {
            DateTime at = TimeKit.FromSeconds(arena.stateEndTime);
            SetText(infoLabel, texts.GetTextWithTwoArgs(StartsKey, at.Month, at.Day));
            if (countdownLabel != null) countdownLabel.gameObject.SetActive(false);
            SetText(phaseLabel, texts.GetText(OutsideKey));
            SetText(finalPlaceLabel, "");
            StopTimer(ref countdownTimer);
        }
        else
        {
            SetText(phaseLabel, PhaseText(phase, arena.bracketValue));
            if (countdownTimer == null && arena.bracketTimer > 0)
            {
                countdownTimer = TimerManager.get_Instance().CreateTimer(TickMs);
                countdownTimer.SetOnTick(TickCountdown);
                countdownTimer.Start();
            }
            TickCountdown();
        }
        BuildGroupEntries();
        SelectTab(selectedGroup);
    }

    // The round's name; up to the last eight with the round's match count.
    public static string PhaseText(int phase, int roundMatch)
    {
        TextTableManager texts = TextTableManager.GetInstance();
        string roundName = texts.GetText(RoundKeyPrefix + phase);
        return phase > 5 || roundMatch < 1
            ? texts.GetTextWithOneArg(PhaseOneArgKey, roundName)
            : texts.GetTextWithTwoArgs(PhaseTwoArgsKey, roundName, roundMatch);
    }

    public void TickCountdown()
    {
        if (isDestroyed) return;
        if (countdownLabel != null)
        {
            countdownLabel.text = TimeKit.FormatClock(Math.Max(0, arena.bracketTimer) * 1000.0);
            countdownLabel.gameObject.SetActive(true);
        }
        SetText(infoLabel, TextTableManager.GetInstance().GetText(CountdownTitleKey));
        if (arena.bracketTimer > 0)
        {
            arena.bracketTimer--;
            return;
        }
        if (countdownTimer == null) return;
        // Stopped before asking, so the round's end asks only once.
        StopTimer(ref countdownTimer);
        PortRegistry.get_Instance().GetPort<ArenaBracketPort>().Access(ShowFinals);
    }

    // The ranges of each group's rounds in the bracket, in round order:
    // groups 0 to 3 from their sixteen to their winner, the last group from
    // the four winners to the champion.
    public static int[][] GroupRanges(int group)
    {
        if (group < 4)
            return new[] { new[] { 16 * group, 16 }, new[] { 64 + 8 * group, 8 }, new[] { 96 + 4 * group, 4 },
                           new[] { 112 + 2 * group, 2 }, new[] { 120 + group, 1 } };
        return new[] { new[] { 120, 4 }, new[] { 124, 2 }, new[] { 126, 1 } };
    }

    // Each group's entries with the round each is played in. The player's
    // group is that of his first round; his final place is the last round
    // he reached less one, wherever in the bracket it lies.
    public void BuildGroupEntries()
    {
        string me = PlayerManager.GetInstance().player == null ? null : PlayerManager.GetInstance().player.uid;
        playerGroup = -1;
        finalPlace = 0;
        bool haveBracket = arena.bracket != null && arena.bracket.Count >= ArenaManager.BracketSize;
        for (int g = 0; g < GroupCount; g++)
        {
            List<ArenaBracketEntry> list = new List<ArenaBracketEntry>();
            int[][] ranges = GroupRanges(g);
            for (int r = 0; haveBracket && r < ranges.Length; r++)
                foreach (ArenaBracketEntry e in arena.GetEntryRange(ranges[r][0], ranges[r][1]))
                {
                    e.round = r + (g < 4 ? 2 : 6);
                    list.Add(e);
                    if (string.IsNullOrEmpty(me) || e.Id != me) continue;
                    if (playerGroup < 0) playerGroup = g;
                    finalPlace = Math.Max(finalPlace, e.round - 1);
                }
            groupEntries[g] = list;
        }
        SetText(finalPlaceLabel, FinalPlaceText(finalPlace));
        if (inBracketMark != null) inBracketMark.SetActive(playerGroup >= 0);
    }

    public static string FinalPlaceText(int place)
    {
        TextTableManager texts = TextTableManager.GetInstance();
        return texts.GetText(FinalPlaceKey) + FinalPlaceSeparator + texts.GetText(PlaceKeyPrefix + place + PlaceKeySuffix);
    }

    public void SelectTab(int group)
    {
        GameObject tab = groupTabs != null && group >= 0 && group < groupTabs.Length ? groupTabs[group] : null;
        if (tab != null) ToggleChanged(tab, true);
        else
        {
            selectedGroup = Math.Max(0, group);
            StartBuild();
        }
    }

    public override void ToggleChanged(GameObject tab, bool on)
    {
        if (!on) return;
        MaskWindow.Lock();
        int index = groupTabs == null ? -1 : Array.IndexOf(groupTabs, tab);
        selectedGroup = index < 0 ? 0 : index;
        StartBuild();
    }

    // The build goes on on the game's own object, so a window hidden
    // meanwhile does not leave it half done. A build begun while another
    // waits between frames (a group's tab chosen as the window opens) takes
    // the bracket over: the one it overtook stops where it waited, since
    // the later one clears the places it made, and leaves the lock to it.
    [NonSerialized] public int builds;
    // The build that last finished: the bracket is still coming in while a
    // later one runs.
    [NonSerialized] public int built;

    public override bool Settling { get { return HasObject && built != builds; } }

    private void StartBuild()
    {
        MonoBehaviour host = GameController.instance != null ? (MonoBehaviour)GameController.instance : this;
        host.StartCoroutine(BuildBracket(selectedGroup));
    }

    public IEnumerator BuildBracket(int group)
    {
        int build = ++builds;
        if (bracketContent != null)
        {
            // A spring to a match of the group before would carry the new
            // bracket away from where it starts.
            UISpringToTarget spring = bracketContent.GetComponent<UISpringToTarget>();
            if (spring != null) spring.enabled = false;
            bracketContent.transform.localPosition = Vector3.zero;
            BackToRest();
        }
        yield return null;
        if (build != builds) yield break;
        if (isDestroyed || bracketContent == null)
        {
            built = build;
            MaskWindow.Unlock();
            yield break;
        }
        if (liveMatchFinder == null) liveMatchFinder = new ArenaLiveMatchFinder();
        liveMatchFinder.Reset();
        // The places go at the frame's end; put out of the bracket now, they
        // no longer count in what the view holds.
        for (int i = bracketContent.transform.childCount - 1; i >= 0; i--)
        {
            GameObject old = bracketContent.transform.GetChild(i).gameObject;
            old.SetActive(false);
            NuvraEngine.Object.Destroy(old);
        }
        items.Clear();
        playerItem = null;
        if (stageView != null) stageView.ClearAll();
        List<ArenaBracketEntry> entries = groupEntries[group] ?? new List<ArenaBracketEntry>();
        string me = PlayerManager.GetInstance().player == null ? null : PlayerManager.GetInstance().player.uid;
        int[][] ranges = GroupRanges(group);
        int at = 0;
        int now = GameUtil.GetServerTimeSeconds();
        List<ArenaMatchNode> previous = null;
        List<Vector3> previousPlaces = null;
        for (int c = 0; c < ranges.Length; c++)
        {
            List<ArenaMatchNode> column = new List<ArenaMatchNode>();
            List<Vector3> places = new List<Vector3>();
            for (int j = 0; j < ranges[c][1] && at < entries.Count; j++, at++)
            {
                if (matchItemPrefab == null) break;
                GameObject made = UIToolkitUtil.AddChild(bracketContent, matchItemPrefab);
                made.name = ItemPrefix + (100 * c) + j;
                made.SetActive(true);
                made.transform.localScale = Vector3.one;
                Vector3 place = ItemPlace(c, j, previousPlaces);
                places.Add(place);
                made.transform.localPosition = place;
                ArenaMatchNode item = made.GetComponent(typeof(ArenaMatchNode)) as ArenaMatchNode;
                if (item == null) continue;
                item.Init(this, entries[at]);
                column.Add(item);
                items.Add(item);
                if (previous != null && 2 * j + 1 < previous.Count)
                    item.LinkFeeders(previous[2 * j], previous[2 * j + 1]);
                if (item.IsLiveAt(now))
                    liveMatchFinder.Register(place, c, j, !item.IsGuessed, group, made.name);
                if (!string.IsNullOrEmpty(me) && entries[at].Id == me && playerItem == null)
                {
                    playerItem = item;
                    yield return null;
                    if (isDestroyed || build != builds) yield break;
                }
            }
            previous = column;
            previousPlaces = places;
        }
        liveMatchFinder.Finish();
        if (stageView != null) Debug.Log(StageLine());
        JumpAfterBuild();
        RefreshMoreHints();
        CountOpenMatches();
        if (loadingCover != null) loadingCover.SetActive(false);
        built = build;
        MaskWindow.Unlock();
    }

    // Column 0 stacks its places 233 apart from the top; each later place
    // sits 200 to the right of its two feeders, halfway between them.
    public static Vector3 ItemPlace(int column, int row, List<Vector3> previous)
    {
        if (column == 0 || previous == null || 2 * row + 1 >= previous.Count)
            return FirstItemPlace + new Vector3(ColumnStepX * column, ItemStepY * row, 0f);
        Vector3 a = previous[2 * row], b = previous[2 * row + 1];
        return new Vector3(a.x + ColumnStepX, (a.y + b.y) / 2f, 0f);
    }

    // The bracket's view: the panel that shows the part of the bracket that
    // fits under the buttons, and that a drag moves over the rest.
    public UIDragScroller BracketScroller
    {
        get { return bracketContent == null || bracketContent.transform.parent == null ? null : bracketContent.transform.parent.GetComponent<UIDragScroller>(); }
    }

    public UIPanel BracketView
    {
        get { return bracketContent == null || bracketContent.transform.parent == null ? null : bracketContent.transform.parent.GetComponent<UIPanel>(); }
    }

    // Where the view stood before any drag: a new bracket starts there, its
    // first places where the window lays them out.
    [NonSerialized] private Vector3 viewRest;
    [NonSerialized] private bool viewRestKept;

    private void BackToRest()
    {
        UIPanel view = BracketView;
        if (view == null) return;
        UIDragScroller scroller = BracketScroller;
        if (scroller != null) scroller.StopSpring();
        if (!viewRestKept)
        {
            viewRest = view.transform.localPosition;
            viewRestKept = true;
        }
        view.transform.localPosition = viewRest;
        view.clipOffset = Vector2.zero;
    }

    public void JumpAfterBuild()
    {
        int jump = pendingJump;
        pendingJump = 0;
        if (jump == 1)
        {
            if (playerItem != null) SpringTo(playerItem.transform.localPosition);
        }
        else if (jump == 2)
        {
            if (pendingLiveMatch != null)
            {
                SpringTo(pendingLiveMatch.position);
                pendingLiveMatch = null;
            }
            else if (liveMatchFinder.GetLiveMatch() != null) SpringTo(liveMatchFinder.GetLiveMatch().position);
        }
    }

    // The bracket moves inside its view, so the heads are told once it
    // stands.
    private void SpringTo(Vector3 itemPlace)
    {
        if (bracketContent == null) return;
        UISpringToTarget.Begin(bracketContent, -itemPlace, SpringStrength).onFinished = RefreshMoreHints;
    }

    public void RefreshMoreHints()
    {
        if (isDestroyed || moreHints == null) return;
        foreach (ScrollHintArrows hints in moreHints)
            if (hints != null) hints.Refresh();
    }

    // A group's match is open when its leading place's guessing started a
    // minute ago or more and has not ended; it counts until the player
    // guessed it.
    public void CountOpenMatches()
    {
        int now = GameUtil.GetServerTimeSeconds();
        int total = 0;
        for (int g = 0; g < GroupCount; g++)
        {
            int count = CountOpen(groupEntries[g], now, g);
            openCounts[g] = count;
            total += count;
            UITextLabel badge = groupBadges != null && g < groupBadges.Length ? groupBadges[g] : null;
            if (badge == null) continue;
            if (badge.transform.parent != null) badge.transform.parent.gameObject.SetActive(count > 0);
            badge.text = count.ToString();
        }
        if (openMatchesLabel == null) return;
        openMatchesLabel.gameObject.SetActive(total > 0);
        openMatchesLabel.text = total.ToString();
    }

    public int CountOpen(List<ArenaBracketEntry> entries, int now, int group)
    {
        if (entries == null) return 0;
        int count = 0;
        for (int i = 0; i + 1 < entries.Count; i += 2)
        {
            ArenaBracketEntry a = entries[i], b = entries[i + 1];
            // Pairs stay within one round: a round's count is even except
            // the last place of a group, which is never paired.
            if (a.round != b.round) continue;
            ArenaBracketEntry lead = a.IsFilled ? a : b;
            if (!(now >= lead.value3 + ArenaMatchNode.GuessDelaySeconds && lead.value4 >= now)) continue;
            liveGroup = group;
            if (!a.flag1 && !b.flag1) count++;
        }
        return count;
    }

    public override void ButtonClicked(GameObject button)
    {
        string n = button == null ? null : button.name;
        if (n == null) { MaskWindow.Unlock(); return; }
        if (n.StartsWith(ItemPrefix, StringComparison.Ordinal)) return;
        WindowManager windows = WindowManager.get_Instance();
        switch (n)
        {
            case CloseName:
                // The arena is entered from the competitions' hall: back to it
                // when it is still open, otherwise it opens again.
                if (windows.FindWindow<ArenaHallWindow>() != null) CloseWindow();
                else windows.OpenWindow<ArenaHallWindow>();
                return;
            case AwardsAName:
                windows.OpenWindowHidePreviousWithCallback(openPlaceAwards);
                return;
            case AwardsBName:
            {
                ArenaFinalsWindow self = this;
                windows.OpenWindowHidePreviousWithCallback<ArenaAwardWindow>(delegate(ArenaAwardWindow w)
                {
                    w.Init(2);
                    w.onDestroyCallbacks.Add(self.ShowFinals);
                });
                return;
            }
            case AwardsCName:
                windows.OpenWindowHidePreviousWithCallback(openScoreAwards);
                return;
            case MyMatchName:
                JumpToMyMatch();
                return;
            case LiveMatchName:
                JumpToLiveMatch();
                return;
        }
        if (n.StartsWith(TabPrefix, StringComparison.Ordinal))
        {
            int index = groupTabs == null ? -1 : Array.IndexOf(groupTabs, button);
            if (index >= 0)
            {
                ToggleChanged(button, true);
                return;
            }
        }
        MaskWindow.Unlock();
    }

    // A player outside the bracket has no match to go to: nothing happens.
    public void JumpToMyMatch()
    {
        if (playerGroup < 0 || selectedGroup == playerGroup)
        {
            if (playerGroup >= 0 && playerItem != null) SpringTo(playerItem.transform.localPosition);
            MaskWindow.Unlock();
            return;
        }
        pendingJump = 1;
        SelectTab(playerGroup);
    }

    public void JumpToLiveMatch()
    {
        ArenaLiveMatch live = liveMatchFinder == null ? null : liveMatchFinder.GetLiveMatch();
        if (live != null)
        {
            if (live.group == selectedGroup)
            {
                SpringTo(live.position);
                MaskWindow.Unlock();
                return;
            }
            pendingJump = 2;
            pendingLiveMatch = live;
            SelectTab(live.group);
            return;
        }
        if (liveGroup < 0)
        {
            MaskWindow.Unlock();
            return;
        }
        pendingJump = 2;
        SelectTab(liveGroup);
    }

    // A guess made from this bracket: its match is no longer open.
    public void OnMatchGuessed(ArenaMatchNode item)
    {
        if (liveMatchFinder != null && item != null) liveMatchFinder.Close(item.gameObject.name);
        CountOpenMatches();
    }

    public void WatchArenaEnd()
    {
        if (arena == null || arena.state != EndPhase) return;
        if (GameUtil.GetServerTimeSeconds() < arena.stateEndTime || !gameObject.activeInHierarchy) return;
        StopTimer(ref closingWatchTimer);
        MessageWindow.ShowWithCallback(TextTableManager.GetInstance().GetText(OverKey), delegate
        {
            arena.bracket = null;
            WindowManager.get_Instance().OpenWindow<ArenaHallWindow>();
        });
    }

    // However the window is closed, the UI clears the screen again. A
    // window destroyed by a scene change leaves the flags to the scene.
    public override void OnCloseBegin()
    {
        ArenaAuditionsWindow.SetUiClearFlags(BattleSceneController.UiClearSolid);
        BackGroundWindow.ChangeTo(BackGroundWindow.Common);
    }

    public override void OnDeactivated()
    {
        base.OnDeactivated();
        if (stageView != null) SceneLoader.SetLayerRecursively(stageView.gameObject, ArenaAuditionsWindow.HiddenStageLayer);
    }

    public override void OnDestroyHook()
    {
        StopTimer(ref countdownTimer);
        StopTimer(ref closingWatchTimer);
        liveMatchFinder = null;
        if (stageView != null && !stageView.keep) Destroy(stageView.gameObject);
        stageView = null;
    }

    private static void StopTimer(ref Timer t)
    {
        if (t == null) return;
        t.Stop();
        t = null;
    }

    private static void SetText(UITextLabel l, string t) { if (l != null) l.text = t; }
}
