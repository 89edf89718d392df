// The dungeon map: the main line's stages as nodes on a tall map scrolled
// up and down, the newest reachable one brought to the middle of the view
// on the first show, with the remaining times of the two special chapters
// and the hero road's badge. A node's tap opens its stage's award window;
// the entries below the map lead to the activity chapter's missions, the
// timed chapters, the summit's preparation and the hero roads, each over
// the map, which shows again when they close.
using System;
using NuvraEngine;

// One stage of the map: the stage it shows, its name, its colour, the
// place of its progress item and the marker of the newest stage. Its
// enabled flag makes it tappable; a stage not yet reached wears a lock.
public class StageNodeView : MonoBehaviour
{
    public const string NumberedTextId = "chapter_node_numbered";

    public UIWidget colourWidget;
    public Transform itemContainer;
    public GameObject currentMarker;
    public UITextLabel nameLabel;
    public GameObject lockMark;
    [NonSerialized] public StageSample stage;

    public void Show(StageSample sample)
    {
        stage = sample;
        ShowName(sample, 0);
        if (colourWidget != null) colourWidget.color = Color.white;
        if (lockMark != null) lockMark.SetActive(false);
        enabled = true;
        UIToolkitUtil.SetColliderEnabled(gameObject, true);
    }

    // The stage still to come at this place of the map (null when the line
    // has none there), named by its chapter or else by its place.
    public void ShowLocked(StageSample coming, int place)
    {
        ShowName(coming, place);
        if (colourWidget != null) colourWidget.color = Color.blue;
        if (lockMark != null) lockMark.SetActive(true);
        enabled = false;
        UIToolkitUtil.SetColliderEnabled(gameObject, false);
    }

    private void ShowName(StageSample sample, int place)
    {
        if (nameLabel == null) return;
        if (sample != null && !string.IsNullOrEmpty(sample.name)) nameLabel.text = sample.name;
        else if (place > 0) nameLabel.text = TextTableManager.GetInstance().GetTextWithOneArg(NumberedTextId, place.ToString());
    }

    public void SetCurrent(bool current)
    {
        if (currentMarker != null) currentMarker.SetActive(current);
    }
}

public class ChapterSelectWindow : WindowBase
{
    public const string CloseName = "close";
    public const string NodePrefix = "stage";
    public const string ItemNameFormat = "000";
    public const string TimesSeparator = "/";
    public const string EliteTimesPrefix = "";
    public const int StageIdBase = 2000;
    public const int DefaultScrollLimit = 3488;
    public const int ScrollLimitWithoutLast = 3296;
    public const int ScrollLimitWithoutBoth = 3089;
    public const int ScrollStrength = 5;
    public const int FirstShowLift = 285;
    public const int GuideStep = 123001000;
    public const int EliteLevel = 14;
    public const int FirstSwitchedNode = 18;
    public const int SecondSwitchedNode = 19;
    public const int FirstSwitch = 8;
    public const int SecondSwitch = 9;
    public const int LeastNodes = 20;
    // The entries below the map.
    public const string EliteName = "elite";
    public const string SecondKindName = "trials";
    public const string SpecialName = "summit";
    public const string FurtherName = "roads";
    public const int TimedKind = 3;
    public const string HeroRoadBadgeTextId = "chapter_hero_road_badge";

    public UITextLabel eliteTimesLabel;
    public UITextLabel secondTimesLabel;
    public UITextLabel heroRoadBadgeLabel;
    public GameObject kind3EntryButton;
    public GameObject kind3Marker;
    public ButtonBase lockedEntry;
    [NonSerialized] public ActivityChapterRecord kind3Record;
    public StageNodeView[] stageNodes = new StageNodeView[0];
    public GameObject stageItemPrefab;
    public UIPanel mapPanel;
    [NonSerialized] public int missionMode = 1;
    [NonSerialized] public int scrollLimit;
    [NonSerialized] public bool shownBefore;
    [NonSerialized] public bool scrolled;
    [NonSerialized] public int[] stageIds = new int[0];
    private bool shortNodesLogged;

    public override void OnBegin()
    {
        NuvraEngine.Camera ui = WindowManager.get_Instance().uiCamera;
        if (ui != null) ui.clearFlags = NuvraEngine.CameraClearFlags.SolidColor;
        GuideManager guide = GuideManager.GetInstance();
        if (guide != null && guide.IsCurrentStep(GuideStep)) guide.ShowGuide();
        Player me = PlayerManager.GetInstance().player;
        FeatureUnlockGate gate;
        if (me != null && me.firstUnlockFlag && lockedEntry != null && (gate = FeatureUnlockGate.On(lockedEntry)) != null) gate.Unlock();
        TimedSwitchManager switches = TimedSwitchManager.GetInstance();
        bool first = ShowSwitchedNode(FirstSwitchedNode, switches != null && switches.IsOpenNow(FirstSwitch));
        bool second = ShowSwitchedNode(SecondSwitchedNode, switches != null && switches.IsOpenNow(SecondSwitch));
        scrollLimit = ScrollLimitFor(first, second);
        ChapterSelectWindow self = this;
        PortRegistry.get_Instance().GetPort<FuBenInfoPort>().Access(delegate
        {
            if (self.isDestroyed) { MaskWindow.Unlock(); return; }
            self.BuildStages();
            self.RefreshInfo();
        }, FuBenManager.MainKind);
    }

    private bool ShowSwitchedNode(int i, bool open)
    {
        if (i >= stageNodes.Length || stageNodes[i] == null) return false;
        stageNodes[i].gameObject.SetActive(open);
        return open;
    }

    // The highest map position: none of its own while the last switched
    // node shows, lower as the switched nodes at the map's end are closed.
    public static int ScrollLimitFor(bool node18Shown, bool node19Shown)
    {
        if (node19Shown) return 0;
        return node18Shown ? ScrollLimitWithoutLast : ScrollLimitWithoutBoth;
    }

    public override void PlayOpenSound()
    {
        base.PlayOpenSound();
        BackGroundWindow.HideNow();
        if (!shownBefore && Reachable().Length > 1 && mapPanel != null && mapPanel.transform.parent != null)
        {
            Transform parent = mapPanel.transform.parent;
            parent.localPosition = parent.localPosition + new Vector3(0, FirstShowLift, 0);
            Vector4 r = mapPanel.clipRegion;
            mapPanel.clipRegion = new Vector4(r.x, r.y - FirstShowLift, r.z, r.w);
        }
    }

    // The main line's chapter at map place i, 0 past its end.
    private static int ComingChapter(int i)
    {
        ChapterGroup g = ChapterGroupConfig.GetInstance().GetGroup(MissionWindow.StoryGroup);
        return g != null && i < g.chapterSids.Length ? g.chapterSids[i] : 0;
    }

    private static int[] Reachable()
    {
        return FuBenManager.GetReachableChapters(MissionWindow.StoryGroup) ?? new int[0];
    }

    public void BuildStages()
    {
        stageIds = Reachable();
        if (stageNodes.Length < LeastNodes && !shortNodesLogged)
        {
            shortNodesLogged = true;
            Debug.Log("ChapterSelectWindow: the map has " + stageNodes.Length + " nodes, fewer than " + LeastNodes);
        }
        StageSampleManager samples = StageSampleManager.GetInstance();
        if (stageNodes.Length > 0 && stageNodes[0] != null)
        {
            StageNodeView n0 = stageNodes[0];
            if (stageIds.Length == 1)
            {
                n0.gameObject.SetActive(true);
                n0.Show(samples.FindSample(stageIds[0]));
                n0.SetCurrent(true);
            }
            else n0.gameObject.SetActive(false);
        }
        for (int i = 1; i < stageNodes.Length; i++)
        {
            StageNodeView node = stageNodes[i];
            if (node == null) continue;
            node.SetCurrent(false);
            if (i >= stageIds.Length) { node.ShowLocked(samples.FindSample(ComingChapter(i)), i + 1); continue; }
            int id = stageIds[i];
            node.Show(samples.FindSample(id));
            StageItemButton item = ItemOf(node, i);
            if (item != null) item.Init(id);
            if (i == stageIds.Length - 1) node.SetCurrent(true);
        }
        if (!shownBefore)
        {
            shownBefore = true;
            ScrollToNewest();
        }
        MaskWindow.Unlock();
    }

    // The row under the node of stage i, the first of them (i = 1) the
    // stage list's first row.
    private StageItemButton ItemOf(StageNodeView node, int i)
    {
        if (node.itemContainer == null) return null;
        if (node.itemContainer.childCount == 0)
        {
            if (stageItemPrefab == null) return null;
            GameObject made = UIToolkitUtil.AddChild(node.itemContainer.gameObject, stageItemPrefab);
            made.transform.localScale = new Vector3(1, 1, 1);
            made.transform.localPosition = Vector3.zero;
            made.name = i.ToString(ItemNameFormat);
            made.SetActive(true);
        }
        StageItemButton row = node.itemContainer.GetChild(0).GetComponent<StageItemButton>();
        if (row != null) row.SetOwnerWindow(this);
        return row;
    }

    // The map springs so that the newest reachable node comes to the middle
    // of the view, no further than the map's highest position.
    private void ScrollToNewest()
    {
        if (mapPanel == null || stageNodes.Length == 0) return;
        int last = Math.Min(stageIds.Length, stageNodes.Length) - 1;
        if (last < 0 || stageNodes[last] == null) return;
        scrolled = true;
        Transform t = mapPanel.transform;
        Vector3[] corners = mapPanel.worldCorners;
        Vector3 centre = t.InverseTransformPoint((corners[0] + corners[2]) * 0.5f);
        Vector3 node = t.InverseTransformPoint(stageNodes[last].transform.position);
        float dy = ScrollOffset(t.localPosition.y, node.y - centre.y, scrollLimit);
        UISpringMover.Begin(mapPanel.gameObject, t.localPosition - new Vector3(0, dy, 0), ScrollStrength);
    }

    // How far the map moves back: to its highest position at most, not at
    // all for a node above the middle.
    public static float ScrollOffset(float y, float offsetY, int limit)
    {
        int top = limit > 0 ? limit : DefaultScrollLimit;
        if (y - offsetY > top) return y - top;
        if (offsetY > 0) return 0;
        return offsetY;
    }

    public void RefreshInfo()
    {
        FuBenManager dungeon = FuBenManager.GetInstance();
        Player player = PlayerManager.GetInstance().player;
        ChapterRecord elite = dungeon.GetActivityChapter();
        if (elite != null && player != null && player.level >= EliteLevel && eliteTimesLabel != null)
        {
            eliteTimesLabel.gameObject.SetActive(true);
            eliteTimesLabel.text = EliteTimesPrefix + elite.GetRemainingTimes() + TimesSeparator + elite.GetMaxTimes();
        }
        ChapterRecord special = dungeon.GetSpecialChapter();
        if (secondTimesLabel != null)
        {
            if (special == null) secondTimesLabel.gameObject.SetActive(false);
            else secondTimesLabel.text = special.GetRemainingTimes() + TimesSeparator + special.GetMaxTimes();
        }
        ChapterSelectWindow self = this;
        PortRegistry.get_Instance().GetPort<FuBenInfoPort>().Access(delegate { self.OnKind3Info(); }, TimedKind);
        int n = HeroRoadManager.GetInstance().GetTotalPlayable();
        if (heroRoadBadgeLabel != null)
        {
            heroRoadBadgeLabel.gameObject.SetActive(n > 0);
            if (n > 0) heroRoadBadgeLabel.text = TextTableManager.GetInstance().GetTextWithOneArg(HeroRoadBadgeTextId, n.ToString());
        }
    }

    // The timed chapters' data came: their entry shows, marked while one of
    // them is open now. A map closed meanwhile only frees the screen.
    public void OnKind3Info()
    {
        if (isDestroyed)
        {
            MaskWindow.Unlock();
            return;
        }
        FuBenManager dungeon = FuBenManager.GetInstance();
        kind3Record = dungeon.FindFuBenInfoByKind(TimedKind);
        if (kind3EntryButton != null) kind3EntryButton.SetActive(true);
        if (kind3Marker != null) kind3Marker.SetActive(dungeon.HasAvailableFuBenInfoOfKind(TimedKind));
        MaskWindow.Unlock();
    }

    // The stage number of a node's name ("stage_3" is 3); -1 when the name
    // is not a node's.
    public static int NodeNumber(string name)
    {
        if (name == null || !name.StartsWith(NodePrefix + "_")) return -1;
        int n;
        return int.TryParse(name.Substring(NodePrefix.Length + 1), System.Globalization.NumberStyles.None,
                            System.Globalization.CultureInfo.InvariantCulture, out n) ? n : -1;
    }

    // The stage node n (counted from 1) opens: the one it shows, else the
    // main line's stage numbered from 2000.
    public int StageOfNode(int n)
    {
        if (n >= 1 && n <= stageIds.Length) return stageIds[n - 1];
        return StageIdBase + n;
    }

    public override void ButtonClicked(GameObject button)
    {
        string buttonName = button == null ? null : button.name;
        if (buttonName == CloseName || (buttonName != null && buttonName.StartsWith(NodePrefix + "_")))
        {
            ButtonClicked(buttonName);
            return;
        }
        FuBenManager dungeon = FuBenManager.GetInstance();
        WindowManager windows = WindowManager.get_Instance();
        switch (buttonName)
        {
            case EliteName:
                GuideManager.GetInstance().NextGuideStep();
                int mode = missionMode;
                PortRegistry.get_Instance().GetPort<FuBenInfoPort>().Access(delegate
                {
                    ChapterRecord elite = dungeon.GetActivityChapter();
                    if (elite == null)
                    {
                        MaskWindow.Unlock();
                        return;
                    }
                    dungeon.currentMissionId = elite.stageSid;
                    dungeon.entryMode = mode;
                    windows.OpenWindowHidePrevious<FuBenMissionListWindow>();
                }, FuBenManager.ActivityKind);
                return;
            case SecondKindName:
                GuideManager.GetInstance().NextGuideStep();
                dungeon.entryMode = missionMode;
                windows.OpenWindowHidePrevious<FuBenChapterListWindow>();
                return;
            case SpecialName:
                GuideManager.GetInstance().NextGuideStep();
                ChapterRecord special = dungeon.GetSpecialChapter();
                if (special == null)
                {
                    MaskWindow.Unlock();
                    return;
                }
                dungeon.currentMissionId = special.stageSid;
                dungeon.entryMode = missionMode;
                if (prepareSpecial == null) prepareSpecial = delegate(TeamPrepareWindow w) { w.Init(FirstMissionOf(FuBenManager.GetInstance().currentMissionId), TeamPrepareWindow.ChapterMode); };
                windows.OpenWindowHidePreviousWithCallback<TeamPrepareWindow>(prepareSpecial);
                return;
            case FurtherName:
                GuideManager.GetInstance().NextGuideStep();
                windows.OpenWindowHidePrevious<HeroRoadWindow>();
                return;
        }
        StageItemButton item = button == null ? null : button.GetComponent<StageItemButton>();
        if (item != null && item.stageId != 0)
        {
            GuideManager.GetInstance().NextGuideStep();
            OpenStageMissions(item.stageId);
            return;
        }
        MaskWindow.Unlock();
    }

    private static Action<TeamPrepareWindow> prepareSpecial;

    // The preparation takes a mission: the chapter's first one it reaches,
    // else its first, else the chapter's own id.
    public static int FirstMissionOf(int chapterId)
    {
        int[] reachable = FuBenManager.GetInstance().GetReachableMissions(chapterId);
        if (reachable != null && reachable.Length > 0) return reachable[0];
        StageSample stage = StageSampleManager.GetInstance().FindSample(chapterId);
        return stage != null && stage.missionIds.Length > 0 ? stage.missionIds[0] : chapterId;
    }

    // A stage's own missions: the mission screen on that stage, its first
    // mission the selected one.
    public static void OpenStageMissions(int chapterId)
    {
        FuBenManager dungeon = FuBenManager.GetInstance();
        StageSample stage = StageSampleManager.GetInstance().FindSample(chapterId);
        dungeon.currentMissionId = chapterId;
        if (stage != null && stage.missionIds.Length > 0) dungeon.entryMode = stage.missionIds[0];
        WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<MissionWindow>(delegate(MissionWindow w) { w.currentChapter = chapterId; });
    }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == CloseName) { CloseWindow(); return; }
        if (buttonName != null && buttonName.StartsWith(NodePrefix + "_"))
        {
            int n = NodeNumber(buttonName);
            if (n < 0)
            {
                Debug.Log("ChapterSelectWindow: no stage in the node name " + buttonName);
                MaskWindow.Unlock();
                return;
            }
            int chapter = StageOfNode(n);
            ChapterSelectWindow self = this;
            WindowManager.get_Instance().OpenPopupWithCallback<MissionAwardWindow>(delegate(MissionAwardWindow w)
            {
                w.Init(chapter);
                w.onDestroyCallbacks.Add(delegate { if (!self.isDestroyed) self.BuildStages(); });
            });
            return;
        }
        MaskWindow.Unlock();
    }
}
