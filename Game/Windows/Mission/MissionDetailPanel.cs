// The part of the mission entry and team windows that shows one mission:
// its rewards, stamina cost, stars and the three difficulty rows, and that
// decides what a row's start or sweep button does: stamina first, then the
// entry cost of a hero road, the daily attempts of the hard row and the
// army's power against the difficulty's requirement, which a confirm box
// can overrule. The starts themselves belong to the owning window.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class MissionDetailPanel : MonoBehaviour
{
    public const string StartPrefix = "start";
    public const string SweepPrefix = "sweep";
    public const char NameSeparator = ':';
    public const string LitStar = "star";
    public const string UnlitStar = "star_empty";
    public const string StaminaKey = "mission_detail_stamina";
    // The panel's stamina figure says it is what a start costs.
    public const string StaminaCostKey = "mission_detail_stamina_cost";
    // A reward's count beside what it gives: "Gold x300".
    public const string RewardKey = "mission_detail_reward";
    public const string AttemptsSeparatorKey = "mission_detail_attempts_separator";
    public const string SweepLevelKey = "mission_detail_sweep_level";
    public const string NoAttemptsKey = "mission_detail_no_attempts";
    public const string ClearAboveKey = "mission_detail_clear_above";
    public const string ClearToSweepKey = "mission_detail_clear_to_sweep";
    public const string PowerKey = "mission_power_required";
    public const string PowerShareKey = "mission_power_required_share";
    public const string ConfirmKey = "mission_detail_confirm";
    public const string CancelKey = "mission_detail_cancel";
    public const int HeroRoadKind = 101;
    public const int HardRow = 2;
    public const int SmallPotionSid = 71001;
    public const float IconSpacing = 80f;
    public const int SecondRowMax = 5;

    public UITextLabel[] rewardLabels = new UITextLabel[0];
    public UITextLabel staminaLabel;
    public UIAtlasSprite[] stars = new UIAtlasSprite[0];
    public GameObject[] rowMarkers = new GameObject[0];
    public ButtonBase[] startButtons = new ButtonBase[0];
    public SweepMissionButton[] sweepButtons = new SweepMissionButton[0];
    public UITextLabel[] levelNotes = new UITextLabel[0];
    public UITextLabel attemptsLabel;
    public Transform firstIconParent;
    public Transform secondIconParent;
    // The words before each prize row: what every win pays, and what the
    // first clear adds. A row without an icon shows no heading.
    public UITextLabel[] rowHeadings = new UITextLabel[0];
    [NonSerialized] public Mission mission;
    [NonSerialized] public int missionSid;

    private static FuBenManager Dungeons { get { return FuBenManager.GetInstance(); } }
    private static TextTableManager Texts { get { return TextTableManager.GetInstance(); } }

    // The mission selected in the dungeon manager, with the owner's two
    // rows of prize icons.
    public void ShowSelectedMission(List<GameObject>[] rows)
    {
        int sid = Dungeons.currentMissionId;
        MissionSample sample = MissionSampleManager.GetInstance().GetSample(sid);
        string[] rewards = RewardTexts(sample);
        for (int i = 0; i < rewardLabels.Length && i < rewards.Length; i++)
            if (rewardLabels[i] != null) rewardLabels[i].text = rewards[i];
        if (staminaLabel != null) staminaLabel.text = Texts.GetTextWithOneArg(StaminaCostKey, StaminaCost(sample));
        ShowStars(Dungeons.GetMissionMaxRating(sid), Dungeons.GetMissionBestRating(sid));
        ShowRewardLists(rows);
    }

    // The first prize counts of the mission's two prize lists; a mission
    // carries no third reward, so the third label stays empty (the stamina
    // label says what a start costs).
    private static int[] RewardValues(MissionSample sample)
    {
        if (sample == null) return new int[3];
        return new[] { First(sample.prizes), First(sample.prizes2), 0 };
    }

    private static int First(PrizeSample[] list) { return list == null || list.Length == 0 || list[0] == null ? 0 : list[0].num; }

    // The same, each said with what it counts: a prize by its name; a list
    // without a prize says nothing.
    public static string[] RewardTexts(MissionSample sample)
    {
        int[] values = RewardValues(sample);
        PrizeSample[][] lists = sample == null ? new PrizeSample[0][] : new[] { sample.prizes, sample.prizes2 };
        string[] texts = new string[values.Length];
        for (int i = 0; i < values.Length; i++)
        {
            PrizeSample first = i >= lists.Length || lists[i] == null || lists[i].Length == 0 ? null : lists[i][0];
            texts[i] = first == null ? "" : Texts.GetTextWithTwoArgs(RewardKey, first.GetName(), values[i].ToString());
        }
        return texts;
    }

    public static int StaminaCost(MissionSample sample) { return sample == null ? 0 : sample.limitValue; }

    public void ShowStars(int slotCount, int litCount)
    {
        for (int i = 0; i < stars.Length; i++)
        {
            UIAtlasSprite s = stars[i];
            if (s == null) continue;
            int slot = i + 1;
            s.gameObject.SetActive(slot <= slotCount);
            if (slot <= slotCount) s.spriteName = slot <= litCount ? LitStar : UnlitStar;
        }
    }

    public void ShowRewardLists(List<GameObject>[] rows)
    {
        for (int i = 0; i < rowHeadings.Length; i++)
            if (rowHeadings[i] != null) rowHeadings[i].gameObject.SetActive(rows != null && i < rows.Length && HasIcon(rows[i]));
        if (rows == null) return;
        if (rows.Length >= 1) LayOut(rows[0], firstIconParent, true, int.MaxValue);
        if (rows.Length >= 2) LayOut(rows[1], secondIconParent, false, SecondRowMax);
    }

    private static bool HasIcon(List<GameObject> row)
    {
        return row != null && row.Exists(icon => icon != null);
    }

    // The first row is scaled before it is attached, the second after.
    private static void LayOut(List<GameObject> icons, Transform parent, bool scaleFirst, int shown)
    {
        if (icons == null) return;
        Vector3 scale = new Vector3(0.7f, 0.7f, 0f);
        for (int i = 0; i < icons.Count; i++)
        {
            GameObject icon = icons[i];
            if (icon == null) continue;
            if (scaleFirst) icon.transform.localScale = scale;
            icon.transform.parent = parent;
            icon.transform.localPosition = new Vector3(i * IconSpacing, 0, 0);
            if (!scaleFirst) icon.transform.localScale = scale;
            icon.SetActive(i < shown);
        }
    }

    // Which rows a mission shows and which of their buttons work.
    public void ShowDifficultyRows(Mission value)
    {
        mission = value;
        missionSid = value == null ? 0 : value.sid;
        int remaining = Dungeons.GetMissionRemainingTimes(missionSid);
        MissionSample sample = MissionSampleManager.GetInstance().GetSample(missionSid);
        if (attemptsLabel != null)
            attemptsLabel.text = remaining + Texts.GetText(AttemptsSeparatorKey) + (sample == null ? 0 : sample.GetDailyLimit());
        int count = Dungeons.GetMissionMaxRating(missionSid);
        int cleared = Dungeons.GetMissionBestRating(missionSid);
        bool unavailable = value == null || value.GetStateText() == Mission.NotOpenText;
        RowState[] rows = RowStates(rowMarkers.Length, count, cleared, remaining, IsSweepLevelReached(), unavailable);
        for (int j = 0; j < rows.Length; j++) Apply(j, rows[j]);
        foreach (SweepMissionButton b in sweepButtons)
            if (b != null) b.Init(value);
    }

    public struct RowState
    {
        public bool shown, startEnabled, sweepEnabled;
        // The text of the row's note: why its start or its sweep is shut;
        // null while both are open.
        public string noteKey;
        public bool noteShown { get { return noteKey != null; } }
    }

    // The rows' states: rows past the mission's star count are hidden; a row
    // above the cleared difficulty cannot start; a cleared row sweeps once
    // the sweep level is reached; the hard row needs an attempt left today
    // for either. A row with a shut button says why in its note: the
    // difficulty above it is not cleared, no attempt is left, the row itself
    // is not cleared yet (no sweep), or the sweep level is not reached.
    public static RowState[] RowStates(int rowCount, int starCount, int cleared, int remaining, bool levelOk, bool unavailable)
    {
        RowState[] rows = new RowState[rowCount];
        for (int j = 0; j < rowCount; j++)
        {
            RowState r = new RowState();
            bool within = j + 1 <= starCount;
            if (unavailable || !within)
            {
                rows[j] = r;
                continue;
            }
            r.shown = true;
            if (j > cleared)
            {
                r.noteKey = ClearAboveKey;
                rows[j] = r;
                continue;
            }
            bool attemptsOk = !(j == HardRow && remaining < 1);
            r.startEnabled = attemptsOk;
            if (!attemptsOk) r.noteKey = NoAttemptsKey;
            else if (j == cleared) r.noteKey = ClearToSweepKey;
            else
            {
                r.sweepEnabled = levelOk;
                if (!levelOk) r.noteKey = SweepLevelKey;
            }
            rows[j] = r;
        }
        return rows;
    }

    private void Apply(int j, RowState r)
    {
        if (j < rowMarkers.Length && rowMarkers[j] != null) rowMarkers[j].SetActive(r.shown);
        if (j < startButtons.Length && startButtons[j] != null) startButtons[j].SetDisabled(!r.startEnabled);
        if (j < sweepButtons.Length && sweepButtons[j] != null) sweepButtons[j].SetDisabled(!r.sweepEnabled);
        if (j < levelNotes.Length && levelNotes[j] != null)
        {
            levelNotes[j].gameObject.SetActive(r.noteShown);
            if (r.noteKey == SweepLevelKey) levelNotes[j].text = Texts.GetTextWithOneArg(SweepLevelKey, SweepTable.get_Instance().missionWindowLevel);
            else if (r.noteShown) levelNotes[j].text = Texts.GetText(r.noteKey);
        }
    }

    public static bool IsSweepLevelReached()
    {
        Player me = PlayerManager.GetInstance().player;
        return me != null && me.level >= SweepTable.get_Instance().missionWindowLevel;
    }

    // The difficulty of a button named prefix, colon, number; 0 for any
    // other name.
    public static int DifficultyOf(string name, string prefix)
    {
        if (name == null || !name.StartsWith(prefix + NameSeparator)) return 0;
        return GameUtil.ParseInt(name.Substring(prefix.Length + 1));
    }

    // A click of the owning window's: true when it was a difficulty button.
    public bool HandleDifficultyClick(MissionJoinWindow owner, GameObject clicked, int sid)
    {
        string name = clicked == null ? null : clicked.name;
        int start = DifficultyOf(name, StartPrefix);
        if (start > 0)
        {
            StartDifficulty(owner, sid, start);
            return true;
        }
        // A row's sweep button checks and opens the sweep count itself,
        // on the shown mission or the window's.
        if (DifficultyOf(name, SweepPrefix) > 0)
        {
            SweepMissionButton sweep = clicked.GetComponent<SweepMissionButton>();
            if (sweep != null && sweep.mission == null) sweep.Init(new Mission(missionSid != 0 ? missionSid : sid, 0));
            return true;
        }
        return false;
    }

    private void StartDifficulty(MissionJoinWindow owner, int sid, int difficulty)
    {
        GuideManager.GetInstance().HideGuideObjects();
        MissionSample sample = MissionSampleManager.GetInstance().GetSample(sid);
        StageSample stage = sample == null ? null : StageSampleManager.GetInstance().FindSample(sample.chapterSid);
        Player me = PlayerManager.GetInstance().player;
        if (me == null || me.GetStamina() < 1)
        {
            PortRegistry.get_Instance().GetPort<TeamStatePort>().Access(OpenStaminaBox);
            return;
        }
        if (stage != null && stage.kind == HeroRoadKind)
        {
            if (!me.HasResource(1, 3))
                WindowManager.get_Instance().OpenPopupWithCallback<TiliMessageWindow>(w => w.HideAndReset());
            else if (owner != null) owner.EnterMission(difficulty);
            return;
        }
        if (difficulty == HardRow + 1 && Dungeons.GetMissionRemainingTimes(sid) < 1)
        {
            WindowManager.get_Instance().ShowMessageLine(Texts.GetText(NoAttemptsKey));
            return;
        }
        int share = ValueAt(sample == null ? null : sample.powerPercents, difficulty);
        int required = ValueAt(sample == null ? null : sample.requiredPowers, difficulty);
        if (ArmyPower(share) >= required)
        {
            if (owner != null) owner.EnterMission(difficulty);
            return;
        }
        string text = Texts.GetTextWithOneArg(share < 1 ? PowerKey : PowerShareKey, required);
        WindowManager.get_Instance().OpenPopupWithCallback<MessageWindow>(w => w.Init(2, Texts.GetText(CancelKey), Texts.GetText(ConfirmKey), text,
            delegate(MessageHandle h)
            {
                if (owner == null) return;
                if (h.resultCode != 0) owner.CloseWindow();
                owner.OnReply(h.resultCode, difficulty.ToString());
            }));
    }

    // The difficulty's value of a per-difficulty list; the first value, or
    // none, when the list is shorter.
    public static int ValueAt(int[] list, int difficulty)
    {
        if (list == null || list.Length == 0) return 0;
        return difficulty >= 1 && difficulty <= list.Length ? list[difficulty - 1] : list[0];
    }

    private static int ArmyPower(int share)
    {
        Army first = ArmyManager.GetInstance().FirstArmy();
        return first == null ? 0 : first.GetCombatPowerWithSubstitutes(share);
    }

    // The stamina box after the team's state: reset first when the player
    // holds small potions, then told what the mission still needs.
    public static void OpenStaminaBox()
    {
        bool potions = StorageManager.GetInstance().GetPropCount(SmallPotionSid) > 0;
        WindowManager.get_Instance().OpenPopupWithCallback<TiliMessageWindow>(delegate(TiliMessageWindow w)
        {
            if (potions) w.HideAndReset();
        });
    }
}
