// The dungeon's two small lists: the timed chapters, one row each with the
// times left, and the missions of the chapter chosen, each a mission stage
// row (its icon, its stamina cost, the level it needs while locked), from
// which the team is edited or a mission, its start checks passed, prepared.
using System;
using NuvraEngine;

// One timed chapter: its name and the times left of the day; a tap makes it
// the chosen chapter and lists its missions over the list.
public class FuBenChapterItem : ItemControl
{
    public const string TimesSeparator = "/";
    public UITextLabel timesLabel;
    [NonSerialized] public ChapterRecord record;

    public void Set(ChapterRecord value)
    {
        record = value;
        RefreshLabels();
    }

    public void RefreshLabels()
    {
        StageSample stage = record == null ? null : StageSampleManager.GetInstance().FindSample(record.stageSid);
        ShowName(stage == null ? "" : stage.name);
        if (timesLabel != null)
            timesLabel.text = record == null ? "" : Math.Max(0, record.GetRemainingTimes()) + TimesSeparator + record.GetMaxTimes();
    }

    public override void DoClickCallback()
    {
        if (record == null)
        {
            MaskWindow.Unlock();
            return;
        }
        FuBenManager.GetInstance().currentMissionId = record.stageSid;
        WindowManager.get_Instance().OpenWindowHidePrevious<FuBenMissionListWindow>();
    }
}

// The timed chapters, taller rows while they fit without scrolling.
public class FuBenChapterListView : TypedListView
{
    public const string OwnerClass = "FuBenChapterListWindow";
    public const int ManyCell = 170;
    public const int FewCell = 220;
    public const int FewChapters = 4;
    [NonSerialized] public ChapterRecord[] records = new ChapterRecord[0];

    public static int CellSizeFor(int chapters) { return chapters > FewChapters ? ManyCell : FewCell; }

    public void Load()
    {
        records = FuBenManager.GetInstance().GetChapterList() ?? new ActivityChapterRecord[0];
        if (records.Length == 0) return;
        cellHeight = CellSizeFor(records.Length);
        Reload(records.Length);
    }

    public override void CreateItem(int i) { FillItem(ItemAt(i, WindowPrefab(OwnerClass)), i); }

    public override void FillItem(GameObject item, int i)
    {
        FuBenChapterItem control = OwnedControl<FuBenChapterItem>(item);
        if (control != null) control.Set(i < records.Length ? records[i] : null);
    }
}

public class FuBenChapterListWindow : WindowBase, IItemListOwner
{
    public const string CloseName = "close";
    public const string TitleTextKey = "fuben_chapter_list_title";
    public const string Background = BackGroundWindow.Common;

    public UITextLabel headingLabel;
    public FuBenChapterListView chapterList;
    public GameObject itemPrefab;
    public GameObject ItemPrefab { get { return itemPrefab; } }

    public override void PlayOpenSound()
    {
        base.PlayOpenSound();
        BackGroundWindow.ChangeTo(Background);
    }

    public override void OnBegin()
    {
        GuideManager.GetInstance().ShowGuide();
        if (headingLabel != null) headingLabel.text = TextTableManager.GetInstance().GetText(TitleTextKey);
        if (chapterList != null)
        {
            chapterList.ownerWindow = this;
            if (!closedByAnimation) chapterList.Load();
            foreach (Transform child in chapterList.transform)
            {
                FuBenChapterItem item = child.GetComponent<FuBenChapterItem>();
                if (item != null) item.RefreshLabels();
            }
        }
        MaskWindow.Unlock();
    }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == CloseName) CloseWindow();
        else MaskWindow.Unlock();
    }
}

// The chosen chapter's missions; it keeps the chapter it was given.
public class ChapterMissionListView : MissionListView
{
    public const string OwnerClass = "FuBenMissionListWindow";
    [NonSerialized] public ChapterRecord chapter;

    public void SetMissions(int[] missionIds, ChapterRecord record)
    {
        chapter = record;
        SetMissions(missionIds);
    }

    public override void CreateItem(int i) { Bind(ItemAt(i, WindowPrefab(OwnerClass)), i); }

    protected override void Bind(GameObject item, int i)
    {
        MissionStageButton control = OwnedControl<MissionStageButton>(item);
        if (control != null) control.Refresh(MissionAt(i), chapter);
    }
}

public class FuBenMissionListWindow : WindowBase, IItemListOwner, IMissionStartHost
{
    public const string CloseName = "close";
    public const string TeamName = "team";
    public const string TimesName = "times";
    public const int TeamEditMode = 3;

    // A row's start, its checks passed: the team's preparation of the
    // mission over the list, which shows again when the preparation closes.
    public void PrepareStart(Mission mission, int repetitions) { OpenPreparation(mission); }

    public static void OpenPreparation(Mission mission)
    {
        if (mission == null)
        {
            MaskWindow.Unlock();
            return;
        }
        WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<TeamPrepareWindow>(delegate(TeamPrepareWindow w) { w.InitWithMission(mission, TeamPrepareWindow.DungeonListMode(mission)); });
    }

    public ChapterMissionListView missionList;
    public UITextLabel headingLabel;
    public GameObject itemPrefab;
    // The chapter's challenges, for a chapter that counts its times by its
    // kind's record.
    public GameObject timesButton;
    [NonSerialized] public int timesKind = -1;
    [NonSerialized] public ActivityChapterRecord chapterInfo;
    [NonSerialized] public int[] missionIds = new int[0];
    public GameObject ItemPrefab { get { return itemPrefab; } }

    // The window opens without the common sound: it names its chapter and
    // takes the missions the player reaches in it.
    public override void PlayOpenSound()
    {
        FuBenManager dungeon = FuBenManager.GetInstance();
        int chapter = dungeon.currentMissionId;
        chapterInfo = dungeon.FindFuBenInfo(chapter);
        StageSample stage = StageSampleManager.GetInstance().FindSample(chapter);
        if (headingLabel != null) headingLabel.text = stage == null ? "" : stage.name;
        missionIds = dungeon.GetReachableMissions(chapter) ?? new int[0];
        timesKind = TimesKindOf(chapter);
        if (timesButton != null) timesButton.SetActive(timesKind >= 0);
    }

    // The kind whose record counts a chapter's challenge times; -1 for a
    // chapter no kind's record stands for.
    public static int TimesKindOf(int chapter)
    {
        StageSample stage = StageSampleManager.GetInstance().FindSample(chapter);
        if (stage == null) return -1;
        ChapterRecord r = FuBenManager.GetInstance().GetChapterRecordOfKind(stage.kind);
        return r != null && r.stageSid == chapter ? stage.kind : -1;
    }

    // The record that counts the stage's challenges for its rows: the timed
    // chapter's own, else its kind's; none for a stage neither counts.
    public ChapterRecord StageRecord()
    {
        if (chapterInfo != null) return chapterInfo;
        return timesKind >= 0 ? FuBenManager.GetInstance().GetChapterRecordOfKind(timesKind) : null;
    }

    public override void OnBegin()
    {
        if (missionList != null)
        {
            missionList.ownerWindow = this;
            missionList.SetMissions(missionIds, StageRecord());
        }
        MaskWindow.Unlock();
    }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == CloseName)
        {
            CloseWindow();
            return;
        }
        if (buttonName == TeamName)
        {
            PlayCloseAnimation();
            FuBenMissionListWindow self = this;
            // The list stays under the team editor (its own slide-out hid
            // it); the editor's way back shows it again, once.
            WindowManager.get_Instance().OpenWindowOptionalHide<TeamEditWindow>(delegate(TeamEditWindow w)
            {
                w.SetMode(TeamEditMode);
                w.closeCallback = delegate { if (!self.isDestroyed && !self.IsOpen && !self.IsOpenPending()) self.ShowWindow(); };
            }, false);
            return;
        }
        if (buttonName == TimesName && timesKind >= 0)
        {
            int kind = timesKind;
            WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<ChapterChallengeWindow>(delegate(ChapterChallengeWindow w) { w.Init(kind); });
            return;
        }
        MaskWindow.Unlock();
    }
}
