// The squad preparation's chapter strip: the chapter's missions one a page,
// each as its mission card; the page in the middle names the window after
// its boss and decides whether it may be swept; beside the strip the
// chapter's challenge times, the chosen mission's award rows and the fight,
// sweep and buy-times buttons, whose clicks the window hands on here.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class MissionSelectPanel : BehaviourBase
{
    public const string FightName = MissionPanel.StartName;
    public const string SweepName = "sweep";
    public const string BuyTimesName = "buyTimes";
    public const string TimesPrefixKey = "mission_select_times";
    public const string TimesSeparator = "/";
    public const int AwardsShown = 5;
    public const float AwardSpacing = 85f;
    public const float AwardScale = 0.8f;

    public UITextLabel timesLabel;
    public MissionPageView missionStrip;
    public ButtonBase fightButton;
    public GameObject firstAwardParent;
    public GameObject secondAwardParent;
    public WindowBase ownerWindow;
    public UIWidget rightArrow;
    public UIWidget leftArrow;
    public UITextLabel sweepHint;
    public ButtonBase sweepButton;
    // Opens the centred mission's awards, every one of them.
    public MissionAwardButton awardsButton;
    [NonSerialized] public Mission currentMission;
    [NonSerialized] public List<Mission> missions = new List<Mission>();
    [NonSerialized] public MissionCardButton centredItem;
    // The mission of the page in the middle, which the buttons act on.
    [NonSerialized] public Mission shownMission;

    private static FuBenManager Dungeons { get { return FuBenManager.GetInstance(); } }

    // The record whose challenge times the chapter counts: the main story
    // keeps none, so its missions are held back by no chapter times.
    public ChapterRecord Record()
    {
        Mission m = shownMission ?? currentMission;
        return m == null ? null : Dungeons.GetChapterRecordOfKind(m.GetChapterKind());
    }

    public void Setup(IList<GameObject>[] awards, List<Mission> list, Mission current)
    {
        currentMission = current;
        shownMission = current;
        if (awardsButton != null) awardsButton.mission = current;
        missions = list ?? new List<Mission>();
        UpdateTimes(awards);
        BuildStrip();
    }

    // Where the strip opens: the current mission's place, else the first.
    public static int StartIndex(List<Mission> list, Mission current)
    {
        if (list == null || current == null) return 0;
        int i = list.FindIndex(m => m != null && m.sid == current.sid);
        return i < 0 ? 0 : i;
    }

    public void BuildStrip()
    {
        if (missionStrip == null) return;
        missionStrip.ownerWindow = ownerWindow;
        missionStrip.nextArrow = rightArrow;
        missionStrip.previousArrow = leftArrow;
        missionStrip.itemFilled = OnItemCreated;
        missionStrip.itemCentred = OnItemCentred;
        missionStrip.SetMissions(missions);
        if (missions.Count > 0) missionStrip.ShowMission(missions[StartIndex(missions, currentMission)]);
    }

    private Mission MissionOf(GameObject item)
    {
        int i = item == null ? -1 : GameUtil.ParseInt(item.name) - 1;
        return i >= 0 && i < missions.Count ? missions[i] : null;
    }

    public void OnItemCreated(GameObject item)
    {
        Mission m = MissionOf(item);
        MissionCardButton card = item == null ? null : item.GetComponent<MissionCardButton>();
        if (m == null || card == null) return;
        centredItem = card;
        card.ShowMission(m);
    }

    // The strip has already titled the window, selected the mission in it
    // and faded its arrows; the panel follows with the buttons.
    public void OnItemCentred(GameObject item)
    {
        Mission m = MissionOf(item);
        if (m == null) return;
        shownMission = m;
        if (awardsButton != null) awardsButton.mission = m;
        UpdateSweep(m);
        UpdateFightButton();
    }

    public static bool SweepAllowed(int playerLevel, int sweepLevel) { return playerLevel >= sweepLevel; }

    public void UpdateSweep(Mission m)
    {
        Player me = PlayerManager.GetInstance().player;
        int level = SweepTable.get_Instance().missionWindowLevel;
        bool allowed = SweepAllowed(me == null ? 0 : me.level, level);
        if (sweepButton != null) sweepButton.SetDisabled(!(allowed && m != null && m.GetStateText() == Mission.CompletedText));
        if (sweepHint == null) return;
        sweepHint.gameObject.SetActive(!allowed);
        if (!allowed) sweepHint.text = TextTableManager.GetInstance().GetTextWithOneArg(MissionDetailPanel.SweepLevelKey, level);
    }

    public static string TimesText(ChapterRecord r)
    {
        if (r == null) return "";
        return TextTableManager.GetInstance().GetTextWithOneArg(TimesPrefixKey, r.GetRemainingTimes() + TimesSeparator + r.GetMaxTimes());
    }

    public void UpdateTimes(IList<GameObject>[] awards)
    {
        if (timesLabel != null) timesLabel.text = TimesText(Record());
        UpdateFightButton();
        ShowAwards(awards);
    }

    public static bool MayFight(int playerLevel, int requiredLevel, bool unlocked) { return playerLevel >= requiredLevel && unlocked; }

    public void UpdateFightButton()
    {
        Mission m = shownMission ?? currentMission;
        if (fightButton == null || m == null) return;
        Player me = PlayerManager.GetInstance().player;
        fightButton.SetDisabled(!MayFight(me == null ? 0 : me.level, m.GetRequiredLevel(), Dungeons.IsMissionUnlocked(m.sid)));
    }

    public void ClearAwards(IList<GameObject>[] awards)
    {
        foreach (GameObject parent in new[] { firstAwardParent, secondAwardParent })
        {
            if (parent == null) continue;
            Transform t = parent.transform;
            for (int i = t.childCount - 1; i >= 0; i--) Destroy(t.GetChild(i).gameObject);
        }
        UpdateTimes(awards);
    }

    // Where award icon i of a row stands, and whether it shows: a row holds
    // at most five, each with the count it gives on its plate.
    public static Vector3 AwardPlace(int i) { return new Vector3(AwardSpacing * i, 0f, 0f); }
    public static bool AwardShown(int i) { return i < AwardsShown; }

    public void ShowAwards(IList<GameObject>[] awards)
    {
        if (awards == null) return;
        if (awards.Length > 0) PlaceRow(awards[0], firstAwardParent);
        if (awards.Length > 1) PlaceRow(awards[1], secondAwardParent);
    }

    private static void PlaceRow(IList<GameObject> row, GameObject parent)
    {
        if (row == null || row.Count == 0 || parent == null) return;
        for (int i = 0; i < row.Count; i++)
        {
            GameObject icon = row[i];
            if (icon == null) continue;
            icon.transform.parent = parent.transform;
            icon.transform.localPosition = AwardPlace(i);
            icon.transform.localScale = new Vector3(AwardScale, AwardScale, AwardScale);
            icon.SetActive(AwardShown(i));
        }
    }

    // ---- the buttons ----

    public const string TimesFullKey = ChapterChallengeWindow.TimesFullKey;

    // The window's clicks by the clicked object's name; false for a name
    // the panel does not own. fight goes on through the window's own start
    // (stamina, challenges, level and the power warning).
    public bool OnButton(TeamPrepareWindow window, int teamValue, GameObject clicked, int missionSid)
    {
        if (clicked == null) return false;
        GuideManager guide = GuideManager.GetInstance();
        ChapterRecord r = Record();
        switch (clicked.name)
        {
            case FightName:
                guide.NextGuideStep();
                guide.HideGuideObjects();
                if (r != null && r.GetRemainingTimes() <= 0)
                {
                    BuyTimes();
                    return true;
                }
                if (window != null) window.StartChecked(clicked);
                return true;
            case SweepName:
                guide.NextGuideStep();
                guide.HideGuideObjects();
                if (r != null && r.GetRemainingTimes() <= 0)
                {
                    BuyTimes();
                    return true;
                }
                int sid = missionSid;
                WindowManager.get_Instance().OpenWindowWithCallback<SweepNumberWindow>(w => w.Init(SweepNumberWindow.MissionKind, sid, 1));
                return true;
            case BuyTimesName:
                if (r != null && r.GetRemainingTimes() < r.GetMaxTimes()) BuyTimes();
                else MessageWindow.Show(TextTableManager.GetInstance().GetText(TimesFullKey));
                return true;
        }
        return false;
    }

    public void BuyTimes()
    {
        Mission m = shownMission ?? currentMission;
        MissionSelectPanel self = this;
        ChapterChallengeWindow.OfferTimes(m == null ? 0 : m.GetChapterKind(), delegate(int n) { self.OnTimesBought(n); });
    }

    public void OnTimesBought(int n)
    {
        if (n > 0 && timesLabel != null) timesLabel.text = TimesText(Record());
    }
}
