// The windows the tutorial opens: each keeps the callbacks it was opened
// with until the player acts on it.
using System;
using System.Collections.Generic;
using NuvraEngine;

// Tells the player that the guided part of the game is over: two picture
// pages under a pulsing hint; the next button shows the second page and
// then closes the window, whose end runs the tutorial's callback once.
public class GuideOverWindow : WindowBase
{
    public const string NextName = "next";
    public const int OpenedStep = 40;
    public const int DoneStep = 41;

    public UIWidget hintWidget;
    [NonSerialized] public Action onFinished;
    public GameObject[] pages = new GameObject[0];
    [NonSerialized] public int page;

    // The tutorial's callback, run once when the window goes.
    public Action advance { get { return onFinished; } set { onFinished = value; } }

    public void SetCallback(Action callback)
    {
        GameController.ReportGameStep(OpenedStep);
        onFinished = callback;
    }

    public void ShowPage(int n)
    {
        page = n;
        if (n != 0 && n != 1) return;
        for (int i = 0; i < pages.Length && i < 2; i++)
            if (pages[i] != null) pages[i].SetActive(i == n);
    }

    public int GetPage() { return page; }

    // The first page shows at the start.
    public void Start() { ShowPage(0); }

    protected virtual void Update()
    {
        if (hintWidget != null) hintWidget.alpha = BehaviourBase.ReadablePulseValue();
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    public override void ButtonClicked(string name)
    {
        if (name != NextName || page >= 2)
        {
            MaskWindow.Unlock();
            return;
        }
        ShowPage(page + 1);
        if (page == 2)
        {
            GameController.ReportGameStep(DoneStep);
            CloseWindow();
            return;
        }
        MaskWindow.Unlock();
    }

    public override void OnDeactivated()
    {
        base.OnDeactivated();
        GuideManager.GetInstance().guideOverShown = false;
        Action once = onFinished;
        onFinished = null;
        if (once != null) once();
    }
}

// Fades the screen before a scene load; then runs its callback.
public class SceneFadeWindow : WindowBase
{
    public Action then;

    // Once the fade covers the screen, what it was opened for runs, once.
    public override void OnOpened()
    {
        base.OnOpened();
        Action next = then;
        then = null;
        if (next != null) next();
    }
}

// The mission screen of the main story: the missions of a chapter the
// player can reach, one button each (a button leads on to the squad's
// preparation and the mission's start), and the close control back to the
// menu.
public class MissionWindow : WindowBase
{
    public const string CloseName = "close";
    // The first chapter of the main story's chapter group.
    public const int StoryGroup = 1;

    // The chapter shown, and the button of its open mission.
    public int currentChapter;
    [System.NonSerialized] public ChapterMissionButton currentMissionButton;
    // The mission buttons, in the chapter's order; the prefab gives as
    // many as a chapter shows.
    public ChapterMissionButton[] missionButtons = new ChapterMissionButton[0];

    // The chapter's name, and the arrows to the story's chapter before and
    // after it; an arrow shows only where a reachable chapter lies.
    public const string PrevChapterName = "prevChapter";
    public const string NextChapterName = "nextChapter";
    public UITextLabel chapterLabel;
    public GameObject prevChapterButton;
    public GameObject nextChapterButton;
    // The story's chapters as a strip of named stops, those reached shown,
    // brought round to the newest reached.
    public StageMapScroller storyMap;
    public const string StoryMapLine = "mission screen: story map centred on ";

    public override void OnBegin()
    {
        if (currentChapter == 0) currentChapter = FuBenManager.GetGroupChapter(StoryGroup, 1);
        ShowMissions();
        MaskWindow.Unlock();
        // The main story's cleared missions, which decide how far the chapter
        // reaches, are asked once a login, the first time a chapter shows.
        MissionWindow self = this;
        PortRegistry.get_Instance().GetPort<FuBenInfoPort>().Access(delegate
        {
            MaskWindow.Unlock();
            if (self.isDestroyed) return;
            self.ShowMissions();
            // The strip glides once, to the newest chapter the reply says
            // is reached.
            self.ShowStoryMap();
            // A tutorial step that points at a mission finds it now; a
            // step shown as a talk was shown by whoever opened the window.
            GuideManager guide = GuideManager.GetInstance();
            if (!guide.IsGuideOver() && guide.GetTalkId() == 0) guide.ShowGuide();
        }, FuBenManager.MainKind);
    }

    // The chapter's reachable missions on the buttons; the buttons left
    // over are hidden.
    public void ShowMissions()
    {
        ShowChapterChoice();
        int[] reachable = WithGuidedMission(currentChapter <= 0 ? new int[0] : FuBenManager.GetInstance().GetReachableMissions(currentChapter));
        MissionManager missions = MissionManager.GetInstance();
        for (int i = 0; i < missionButtons.Length; i++)
        {
            ChapterMissionButton b = missionButtons[i];
            if (b == null) continue;
            Mission m = i < reachable.Length ? missions.CreateMission(reachable[i]) : null;
            b.gameObject.SetActive(m != null);
            if (m != null) b.SetMission(m);
        }
        MarkShownStop();
    }

    // Each stop of the strip is the story group's chapter at its place,
    // shown once the player has reached it; the strip then glides to the
    // newest of them.
    public void ShowStoryMap()
    {
        if (storyMap == null) return;
        ChapterGroup group = ChapterGroupConfig.GetInstance().GetGroup(StoryGroup);
        storyMap.Init(group, ReachedStops(group, ReachableStoryChapters(), storyMap.nodes.Length), OnStoryMapCentred);
        MarkShownStop();
    }

    // The strip's stop of the chapter whose missions stand above it wears
    // the gold frame, the others the plain one, so the strip says which
    // chapter is shown.
    public const string ShownStopFrame = "frame_gold";
    public const string StopFrame = "frame_white";

    private void MarkShownStop()
    {
        if (storyMap == null || storyMap.nodes == null) return;
        StageSample stage = StageSampleManager.GetInstance().FindSample(currentChapter);
        string shown = stage == null ? null : stage.name;
        foreach (StageMapNode node in storyMap.nodes)
        {
            if (node == null) continue;
            Transform frame = node.transform.Find("Frame");
            UIAtlasSprite sprite = frame == null ? null : frame.GetComponent<UIAtlasSprite>();
            if (sprite == null) continue;
            bool on = shown != null && node.label != null && node.label.text == shown;
            sprite.spriteName = on ? ShownStopFrame : StopFrame;
        }
    }

    // Whether the group's chapter at each of the strip's places is reached.
    public static bool[] ReachedStops(ChapterGroup group, int[] reachable, int stops)
    {
        bool[] reached = new bool[stops];
        for (int i = 0; i < stops && group != null; i++)
        {
            int sid = group.GetStageSid(i + 1);
            reached[i] = sid > 0 && Array.IndexOf(reachable, sid) >= 0;
        }
        return reached;
    }

    private void OnStoryMapCentred()
    {
        if (storyMap == null) return;
        int i = storyMap.currentIndex;
        StageMapNode node = i >= 0 && i < storyMap.nodes.Length ? storyMap.nodes[i] : null;
        Log.Debug(StoryMapLine + (node == null || node.label == null ? "" : node.label.text));
    }

    // The story's chapters the player has reached, in the group's order
    // (the first always among them); an empty list when the group is not
    // in the tables.
    public static int[] ReachableStoryChapters()
    {
        return FuBenManager.GetReachableChapters(StoryGroup) ?? new int[0];
    }

    // The chapter `step` places from `chapter` among `reachable`; the
    // chapter itself when that place lies outside the list or the chapter
    // is not in it.
    public static int StepChapter(int[] reachable, int chapter, int step)
    {
        int i = Array.IndexOf(reachable, chapter);
        if (i < 0) return chapter;
        int j = i + step;
        return j < 0 || j >= reachable.Length ? chapter : reachable[j];
    }

    private void ShowChapterChoice()
    {
        int[] reachable = ReachableStoryChapters();
        int i = Array.IndexOf(reachable, currentChapter);
        if (prevChapterButton != null) prevChapterButton.SetActive(i > 0);
        if (nextChapterButton != null) nextChapterButton.SetActive(i >= 0 && i < reachable.Length - 1);
        StageSample stage = StageSampleManager.GetInstance().FindSample(currentChapter);
        if (chapterLabel != null) chapterLabel.text = stage == null ? "" : stage.name;
    }

    // The tutorial's missions, in the order it leads through them.
    public static readonly int[] TutorialMissions = { MissionSceneController.Mission1, MissionSceneController.Mission2, MissionSceneController.Mission3 };

    // While the tutorial runs, the mission it leads to stands first, whatever
    // chapter holds it (the tutorial's missions belong to none): the one its
    // login navigation made the current one, else the first of its missions
    // not yet cleared.
    public static int[] WithGuidedMission(int[] reachable)
    {
        if (GuideManager.GetInstance().IsGuideOver()) return reachable;
        int guided = GuidedMission();
        if (guided <= 0 || Array.IndexOf(reachable, guided) >= 0) return reachable;
        int[] shown = new int[reachable.Length + 1];
        shown[0] = guided;
        Array.Copy(reachable, 0, shown, 1, reachable.Length);
        return shown;
    }

    private static int GuidedMission()
    {
        Mission current = MissionManager.GetInstance().currentMission;
        if (current != null && current.sid > 0) return current.sid;
        FuBenManager dungeon = FuBenManager.GetInstance();
        foreach (int sid in TutorialMissions)
            if (!dungeon.IsMissionDone(sid)) return sid;
        return 0;
    }

    // The chapter's map: its missions on a path and its star awards.
    public const string MapName = "map";
    // The dungeon's map of the main line's stages.
    public const string StagesName = "stages";

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == CloseName) CloseWindow();
        else if (buttonName == MapName)
        {
            MissionChapterWindow.OpenOn(currentChapter);
        }
        else if (buttonName == StagesName)
        {
            WindowManager.get_Instance().OpenWindow<ChapterSelectWindow>();
        }
        else if (buttonName == PrevChapterName || buttonName == NextChapterName)
        {
            currentChapter = StepChapter(ReachableStoryChapters(), currentChapter, buttonName == NextChapterName ? 1 : -1);
            ShowMissions();
            MaskWindow.Unlock();
        }
        else MaskWindow.Unlock();
    }
}

// The chapter list of the dungeon, of one chapter kind.
public class ChapterWindow : WindowBase, IItemListOwner
{
    public const string TitleTextPrefix = "chapter_window_title_";

    public int chapterKind;
    public UITextLabel headingLabel;
    public ChapterListView chapterList;
    public GameObject itemPrefab;
    public GameObject ItemPrefab { get { return itemPrefab; } }

    // The title names the kind; a kind without its own text takes the
    // main story's.
    public static readonly int[] TitledKinds = { FuBenManager.MainKind, MissionManager.SentinelChapterKind, MissionManager.HeroRoadChapterKind, FuBenManager.ActivityKind, FuBenManager.SpecialKind };

    public static string TitleKey(int kind) { return TitleTextPrefix + (Array.IndexOf(TitledKinds, kind) >= 0 ? kind : FuBenManager.MainKind); }

    public override void OnBegin()
    {
        if (headingLabel != null) headingLabel.text = TextTableManager.GetInstance().GetText(TitleKey(chapterKind));
        ShowChapters();
        MaskWindow.Unlock();
        // The story's reach comes with its cleared missions, asked once a
        // login; the list is made again when they are in.
        if (chapterKind != FuBenManager.MainKind) return;
        ChapterWindow self = this;
        PortRegistry.get_Instance().GetPort<FuBenInfoPort>().Access(delegate
        {
            MaskWindow.Unlock();
            if (!self.isDestroyed) self.ShowChapters();
        }, FuBenManager.MainKind);
    }

    public void ShowChapters()
    {
        if (chapterList == null) return;
        chapterList.ownerWindow = this;
        chapterList.Load(chapterKind);
    }

    // The chapters of a kind the player can enter, in their order: the
    // main story's reached chapters; for another kind its counted record's
    // chapter, then the dungeon's chapters of that kind. A sid is listed
    // once, and a sid the stage table does not know is left out.
    public static int[] ChaptersOf(int kind)
    {
        FuBenManager dungeon = FuBenManager.GetInstance();
        List<int> sids = new List<int>();
        if (kind == FuBenManager.MainKind)
        {
            foreach (int sid in MissionWindow.ReachableStoryChapters()) Add(sids, sid);
            return sids.ToArray();
        }
        ChapterRecord record = dungeon.GetChapterRecordOfKind(kind);
        if (record != null) Add(sids, record.stageSid);
        ActivityChapterRecord[] infos = dungeon.GetFuBenInfos();
        if (infos != null)
            foreach (ActivityChapterRecord info in infos)
                if (info != null && info.GetKind() == kind) Add(sids, info.stageSid);
        return sids.ToArray();
    }

    private static void Add(List<int> sids, int sid)
    {
        if (sid <= 0 || sids.Contains(sid) || StageSampleManager.GetInstance().FindSample(sid) == null) return;
        sids.Add(sid);
    }

    // A chapter's row leads to its missions: the story's chapter screen, or
    // the mission list of another kind's chapter; either shows this list
    // again when it closes.
    public void OpenChapter(int sid)
    {
        if (sid <= 0)
        {
            MaskWindow.Unlock();
            return;
        }
        WindowManager windows = WindowManager.get_Instance();
        if (chapterKind == FuBenManager.MainKind)
        {
            windows.OpenWindowHidePreviousWithCallback<MissionWindow>(delegate(MissionWindow w) { w.currentChapter = sid; });
            return;
        }
        FuBenManager.GetInstance().currentMissionId = sid;
        windows.OpenWindowHidePrevious<FuBenMissionListWindow>();
    }
}

public class ChapterListView : TypedListView
{
    public const string OwnerClass = "ChapterWindow";
    [System.NonSerialized] public int[] chapters = new int[0];

    // Rows stand 220 apart while four chapters or fewer are listed, 170
    // apart from five on, so more of a long list shows.
    public const int FewRows = 4;
    public const int FewRowsDistance = 220;
    public const int ManyRowsDistance = 170;

    public static int RowDistance(int count) { return count > FewRows ? ManyRowsDistance : FewRowsDistance; }

    // A kind with no chapter to list leaves the rows as they were.
    public void Load(int kind)
    {
        int[] listed = ChapterWindow.ChaptersOf(kind);
        if (listed.Length == 0) return;
        chapters = listed;
        cellHeight = RowDistance(chapters.Length);
        Reload(chapters.Length);
    }

    public override void CreateItem(int i) { FillItem(ItemAt(i, WindowPrefab(OwnerClass)), i); }

    public override void FillItem(GameObject item, int i)
    {
        ChapterEntryButton control = OwnedControl<ChapterEntryButton>(item);
        if (control == null) return;
        int sid = i < chapters.Length ? chapters[i] : 0;
        if (sid <= 0)
        {
            control.SetChapter(null);
            return;
        }
        // A chapter without a dungeon record of its own (the story's)
        // counts its times by mission and shows none.
        ChapterRecord record = ChapterEntryButton.RecordOf(sid);
        control.counted = record != null;
        control.SetChapter(record ?? new ChapterRecord(sid));
    }
}
