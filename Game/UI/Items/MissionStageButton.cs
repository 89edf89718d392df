// One mission of a stage's mission list: its icon and either what it costs
// in stamina or what it awards, greyed blue with the level it needs while
// the player is below it. A tap runs the start checks (level, challenges
// left, stamina, the first army's power) and asks the server to start the
// mission; every failed check has its own box.
using System;
using NuvraEngine;

// The stamina a mission costs, beside the stamina icon.
public class MissionCostView : MonoBehaviour
{
    public const string IconBundle = PrizeSample.IconPrefix + "stamina";

    public UITextLabel label;
    public UITextureImage icon;

    public void Show(Mission mission)
    {
        if (label != null) label.text = MissionStageButton.StaminaCost(mission).ToString();
        if (icon != null) MissionStageButton.Load(IconBundle, icon);
    }
}

// The level a locked mission needs.
public class MissionLockLabel : MonoBehaviour
{
    public const string TextKey = "mission_stage_level_required";

    public UITextLabel label;

    public void Show(Mission mission)
    {
        if (label != null) label.text = TextTableManager.GetInstance().GetTextWithOneArg(TextKey, mission.GetRequiredLevel());
    }
}

// A window whose mission rows start their missions through a preparation
// of its own: the row's start, once its checks let it through, is handed
// to the window, which opens the team's preparation of the mission there
// (the dungeon's lists, whose fights come back to that preparation).
public interface IMissionStartHost
{
    void PrepareStart(Mission mission, int repetitions);
}

public class MissionStageButton : ButtonBase
{
    public const string IconPrefix = "mission_icon/";
    public const int CostDisplay = 1;
    public const int AwardDisplay = 2;
    public const int HeroRoadKind = 101;
    public static readonly int[] OwnFightKinds = { HeroRoadKind, 501, 502 };
    public const int FirstExtraKind = 3;
    public const int LastExtraKind = 6;
    public const int StaminaPotionSid = 71001;
    public const int GuideFightStep = 10001000;
    public const int GuideFightMission = 41002;
    // A hero road's fight spends one road ticket, as the road's other
    // fights do.
    public const int RoadTicketAmount = 1;
    public const int RoadTicketResource = 3;
    public static readonly Color LockedTint = new Color(0f, 0f, 1f, 1f);

    public const string NotOpenButtonKey = "mission_detail_confirm";
    public const string NotOpenTextKey = "mission_stage_no_challenges";
    public const string StaminaTextKey = "mission_stage_low_stamina";
    public const string CancelKey = "mission_detail_cancel";
    public const string ConfirmKey = "mission_detail_confirm";
    public const string PowerTextKey = "mission_power_required";
    public const string NoMissionText = "MissionStageButton: the mission has no sample id";

    public UITextureImage icon;
    public UIWidget frame;
    public MissionCostView costView;
    public MissionAwardItem awardItem;
    public MissionLockLabel lockLabel;
    [NonSerialized] public Mission mission;
    [NonSerialized] public ChapterRecord stageInfo;
    public MissionStageButton extraButton;
    // The mission's name, on the rows of the lists that show it.
    public UITextLabel nameLabel;

    private static TextTableManager Texts { get { return TextTableManager.GetInstance(); } }

    // ---- what is read of the mission and its stage ----

    public static int StaminaCost(Mission m) { return m == null ? 0 : MissionDetailPanel.StaminaCost(m.GetSample()); }

    public static StageSample StageOf(Mission m)
    {
        return m == null ? null : StageSampleManager.GetInstance().FindSample(m.GetStageId());
    }

    public static int StageKind(Mission m) { StageSample s = StageOf(m); return s == null ? -1 : s.kind; }

    // Column 0 of the mission's display columns is how it is shown, column
    // 1 its icon; a missing column reads 0 and "".
    public static int DisplayKind(Mission m)
    {
        string[] c = m == null ? new string[0] : m.GetSampleColumn13();
        return c.Length > 0 ? GameUtil.ParseInt(c[0]) : 0;
    }

    public static string IconName(Mission m)
    {
        string[] c = m == null ? new string[0] : m.GetSampleColumn13();
        return c.Length > 1 ? c[1] : "";
    }

    public static void Load(string bundle, UITextureImage target)
    {
        ResourcesManager r = ResourcesManager.get_Instance();
        if (r != null) r.LoadBundle(bundle, target);
    }

    public static bool HasExtraButton(int kind) { return kind >= FirstExtraKind && kind <= LastExtraKind; }

    // The missions whose extra button works: the stage's id list, which the
    // chapter table carries only for the chapters that have one.
    public static bool ExtraEnabledFor(StageSample stage, int missionSid)
    {
        int[] ids = stage == null ? null : stage.activityList;
        if (ids == null) return false;
        bool on = false;
        foreach (int id in ids) if (id == missionSid) on = true;
        return on;
    }

    // The challenges left on the stage, never below 0. The main story keeps
    // no record, and its missions are not counted here.
    public static int RemainingChallenges(ChapterRecord record)
    {
        return record == null ? int.MaxValue : Math.Max(0, record.GetRemainingTimes());
    }

    public static bool IsLevelLocked(Mission m)
    {
        return PlayerManager.GetInstance().player.level < m.GetRequiredLevel();
    }

    // ---- painting ----

    public void Refresh(Mission value, ChapterRecord record)
    {
        mission = value;
        stageInfo = record;
        if (nameLabel != null) nameLabel.text = value == null ? "" : value.GetName();
        if (value == null) return;
        StageSample stage = StageOf(value);
        int kind = stage == null ? -1 : stage.kind;
        if (extraButton != null)
        {
            if (HasExtraButton(kind))
            {
                extraButton.SetOwnerWindow(ownerWindow);
                extraButton.mission = value;
                extraButton.stageInfo = record;
                if (extraButton.HasObject) extraButton.gameObject.SetActive(true);
                extraButton.SetDisabled(!ExtraEnabledFor(stage, value.sid));
            }
            else if (extraButton.HasObject) extraButton.gameObject.SetActive(false);
        }
        if (icon != null) Load(IconPrefix + IconName(value), icon);
        // A locked row names the level it needs where its cost would stand.
        bool locked = IsLevelLocked(value);
        int shown = DisplayKind(value);
        if (costView != null) costView.gameObject.SetActive(!locked && shown != AwardDisplay);
        // The award stands where the cost would, on a row that shows it.
        if (awardItem != null) awardItem.gameObject.SetActive(!locked && shown == AwardDisplay);
        if (lockLabel != null && !locked) lockLabel.gameObject.SetActive(false);
        if (locked)
        {
            if (lockLabel != null)
            {
                lockLabel.Show(value);
                lockLabel.gameObject.SetActive(true);
            }
            if (icon != null) icon.color = LockedTint;
            if (frame != null) frame.color = LockedTint;
            SetDisabled(true);
            if (extraButton != null) extraButton.SetDisabled(true);
            return;
        }
        // A row shows what the mission costs or what it awards, one in the
        // other's place.
        int display = DisplayKind(value);
        if (display == CostDisplay)
        {
            if (costView != null) costView.Show(value);
        }
        else if (display == AwardDisplay)
        {
            if (awardItem != null)
            {
                awardItem.SetOwnerWindow(ownerWindow);
                awardItem.Show(value);
            }
        }
        else return;
        if (HasObject) gameObject.SetActive(true);
    }

    // ---- the tap ----

    public override void DoClickCallback()
    {
        base.DoClickCallback();
        if (mission == null || IsLevelLocked(mission))
        {
            MaskWindow.Unlock();
            return;
        }
        WindowManager windows = WindowManager.get_Instance();
        if (RemainingChallenges(stageInfo) == 0)
        {
            windows.OpenPopupWithCallback<MessageWindow>(ShowNotOpenBox);
            return;
        }
        Player me = PlayerManager.GetInstance().player;
        int cost = StaminaCost(mission);
        if (me.GetStamina() < cost)
        {
            windows.OpenPopupWithCallback<MessageWindow>(delegate(MessageWindow w)
            {
                w.Init(2, Texts.GetText(CancelKey), Texts.GetText(ConfirmKey), Texts.GetTextWithOneArg(StaminaTextKey, cost), OnStaminaBoxResult);
            });
            return;
        }
        int kind = StageKind(mission);
        if (Array.IndexOf(OwnFightKinds, kind) < 0 && !SidListHelper.Contains(kind) && me.GetStamina() < 1)
        {
            if (StorageManager.GetInstance().GetPropCount(StaminaPotionSid) >= 1)
                windows.OpenPopupWithCallback<TiliMessageWindow>(ShowStaminaBox);
            else windows.OpenPopupWithCallback<TiliMessageWindow>(ShowStaminaRecovery);
            return;
        }
        MissionSample sample = mission.GetSample();
        int share = First(sample == null ? null : sample.powerPercents);
        int recommended = First(sample == null ? null : sample.requiredPowers);
        // A player without a team counts no power: the box asks first.
        ArmyManager armies = ArmyManager.GetInstance();
        int power = armies.FirstArmy() == null ? 0 : armies.GetFirstArmyPowerWithSubstitutes(share);
        if (power >= recommended)
        {
            StartOnce();
            return;
        }
        MissionStageButton self = this;
        windows.OpenPopupWithCallback<MessageWindow>(delegate(MessageWindow w)
        {
            w.Init(2, Texts.GetText(CancelKey), Texts.GetText(ConfirmKey), Texts.GetTextWithOneArg(PowerTextKey, recommended),
                delegate(MessageHandle h)
                {
                    if (h.resultCode != 1 && self.ownerWindow != null) self.ownerWindow.CloseWindow();
                    self.OnPowerBoxResult(h, "1");
                });
        });
    }

    private static int First(int[] list) { return list == null || list.Length == 0 ? 0 : list[0]; }

    public static void ShowNotOpenBox(MessageWindow w)
    {
        w.Init(1, Texts.GetText(NotOpenButtonKey), null, Texts.GetText(NotOpenTextKey), null);
    }

    public static void ShowStaminaBox(TiliMessageWindow w) { w.Refresh(); }

    public static void ShowStaminaRecovery(TiliMessageWindow w)
    {
        w.HideAndReset();
        w.Refresh();
    }

    // Button 1 of the stamina box still starts the mission once.
    public void OnStaminaBoxResult(MessageHandle h)
    {
        if (h != null && h.resultCode == 1) StartOnce();
        else MaskWindow.Unlock();
    }

    // Button 1 of the power box starts the mission the box's text counts
    // times; button 2 goes to the team to make it stronger.
    public void OnPowerBoxResult(MessageHandle h, string repetitions)
    {
        int code = h == null ? 0 : h.resultCode;
        if (code == 1) StartMission(Math.Max(1, GameUtil.ParseInt(repetitions)));
        else if (code == 2) WindowManager.get_Instance().OpenWindow<TeamEditWindow>();
        else MaskWindow.Unlock();
    }

    // ---- the start ----

    public void StartOnce() { StartMission(1); }

    public void StartMission(int repetitions)
    {
        if (mission == null || mission.sid == 0) throw new InvalidOperationException(NoMissionText);
        int sid = mission.sid;
        IMissionStartHost host = ownerWindow as IMissionStartHost;
        if (host != null)
        {
            host.PrepareStart(mission, repetitions);
            return;
        }
        if (StageKind(mission) == HeroRoadKind)
        {
            StartHeroRoad(sid, repetitions);
            return;
        }
        int sent = GuideManager.GetInstance().stepId == GuideFightStep ? GuideFightMission : sid;
        Army first = ArmyManager.GetInstance().FirstArmy();
        PortRegistry.get_Instance().GetPort<MissionProgressPort>().Access(sent, repetitions, first == null ? 0 : first.id,
            MissionProgressPort.ApplyResult);
    }

    // A hero road's stage goes under the blank cover, which takes the place
    // of the button's window; the road's fight is asked once that window
    // has closed. Without a window to wait for it is asked at once.
    private void StartHeroRoad(int sid, int repetitions)
    {
        WindowBase owner = ownerWindow;
        WindowManager windows = WindowManager.get_Instance();
        windows.OpenWindowWithCallback<EmptyWindow>(delegate(EmptyWindow cover)
        {
            windows.emptyWindow = cover;
            Action fight = delegate { RequestHeroRoadFight(sid, repetitions); };
            if (owner == null || owner.isDestroyed) fight();
            else owner.onClosedCallbacks.Add(fight);
        });
    }

    public static void RequestHeroRoadFight(int sid, int repetitions)
    {
        HeroRoad road = HeroRoadManager.GetInstance().currentRoad;
        int id = road == null || road.sample == null ? 0 : road.sample.sid;
        Army first = ArmyManager.GetInstance().FirstArmy();
        PortRegistry.get_Instance().GetPort<IdValuePort>().Access(id, first == null ? 0 : first.id, delegate(bool fought)
        {
            PlayerManager.GetInstance().player.ConsumeResource(RoadTicketAmount, RoadTicketResource);
            if (!fought) MissionProgressPort.ApplyResult(sid, repetitions);
        });
    }
}
