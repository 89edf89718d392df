// The mission part of the squad preparation window: the player's stamina,
// the titles, the mission's awards in a row, and the start button's check
// of challenges, level and squad power.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class MissionPanel : MonoBehaviour
{
    // The preparation window's start button, beside the panel.
    public const string StartName = "start";
    public const int GuideCountStep = 103005000;
    public const string FirstTitleKey = "mission_panel_title_1";
    public const string SecondTitleKey = "mission_panel_title_2";
    public const string PowerTextKey = "mission_power_required";
    public const string PowerShareTextKey = "mission_power_required_share";
    // The power box's two answers besides its close.
    public const string FightAnywayKey = "mission_power_fight_anyway";
    public const string GrowStrongerKey = "mission_power_grow_stronger";
    public const float AwardSpacing = 100f;

    public GameObject awardContainer;
    public UITextLabel secondTitleLabel;
    public GameObject reserved;
    public UITextLabel firstTitleLabel;
    public UITextLabel valueLabel;
    // What one fight of the mission costs, beside the stamina held; hidden
    // for a stage whose fight asks none here.
    public UITextLabel costLabel;
    public const string CostTextKey = "mission_panel_cost";
    public const string NoCostTextKey = "mission_panel_no_cost";
    // The words before each award row: what every win pays, and what the
    // first clear adds. A row without an icon shows no heading.
    public UITextLabel[] groupHeadings = new UITextLabel[0];

    public void Show(IList<GameObject> awards)
    {
        if (valueLabel != null) valueLabel.text = PlayerManager.GetInstance().player.stamina.ToString();
        TextTableManager texts = TextTableManager.GetInstance();
        if (firstTitleLabel != null) firstTitleLabel.text = texts.GetText(FirstTitleKey);
        if (secondTitleLabel != null) secondTitleLabel.text = texts.GetText(SecondTitleKey);
        PlaceAwards(awards);
    }

    // The stamina, the titles and the award groups, one row each.
    public void ShowGroups(IList<GameObject>[] groups)
    {
        Show(null);
        for (int g = 0; g < groupHeadings.Length; g++)
            if (groupHeadings[g] != null) groupHeadings[g].gameObject.SetActive(groups != null && g < groups.Length && HasIcon(groups[g]));
        if (groups == null || awardContainer == null) return;
        for (int g = 0; g < groups.Length; g++)
        {
            PlaceAwards(groups[g]);
            if (groups[g] == null) continue;
            foreach (GameObject o in groups[g])
                if (o != null) o.transform.localPosition += new Vector3(0, -AwardSpacing * g, 0);
        }
    }

    public void ShowCost(Mission shown, bool asksStamina) { ShowCost(shown, asksStamina, false); }

    // With saysFree, a fight that asks no stamina says so in the cost's
    // place rather than leaving it blank.
    public void ShowCost(Mission shown, bool asksStamina, bool saysFree)
    {
        if (costLabel == null) return;
        bool has = shown != null && asksStamina;
        bool free = shown != null && !asksStamina && saysFree;
        costLabel.gameObject.SetActive(has || free);
        if (has) costLabel.text = TextTableManager.GetInstance().GetTextWithOneArg(CostTextKey, MissionStageButton.StaminaCost(shown));
        else if (free) costLabel.text = TextTableManager.GetInstance().GetText(NoCostTextKey);
    }

    private static bool HasIcon(IList<GameObject> group)
    {
        if (group == null) return false;
        foreach (GameObject o in group) if (o != null) return true;
        return false;
    }

    // A chapter mission's preparation (the window's mode 2) steps through
    // the chapter's missions the player can reach: the row names the
    // mission prepared, its arrows change it.
    public const int SwitchMode = 2;
    public const string PreviousName = "panelPrevious";
    public const string NextName = "panelNext";
    public GameObject switchRow;
    public UITextLabel missionNameLabel;

    public void ShowMission(Mission shown, IList<GameObject>[] groups)
    {
        ShowGroups(groups);
        if (switchRow != null) switchRow.SetActive(true);
        if (missionNameLabel != null) missionNameLabel.text = shown == null ? "" : shown.GetName();
    }

    public void HideSwitch()
    {
        if (switchRow != null) switchRow.SetActive(false);
    }

    // The index of the chapter's mission an arrow leads to from the one at
    // index at; the ends stay where they are.
    public static int Stepped(int at, int count, bool next)
    {
        if (at < 0 || count == 0) return -1;
        return Math.Max(0, Math.Min(count - 1, at + (next ? 1 : -1)));
    }

    // An arrow's tap: the window prepares the chapter's mission beside the
    // prepared one. False for any other tap.
    public static bool OnClick(TeamPrepareWindow window, GameObject clicked, int missionSid)
    {
        if (window == null || clicked == null || (clicked.name != PreviousName && clicked.name != NextName)) return false;
        List<Mission> missions = TeamPrepareWindow.ChapterMissions(window.GetMission());
        int at = missions.FindIndex(m => m.sid == missionSid);
        int to = Stepped(at, missions.Count, clicked.name == NextName);
        if (to >= 0 && to != at) window.InitFromList(missions[to]);
        MaskWindow.Unlock();
        return true;
    }

    public void PlaceAwards(IList<GameObject> awards)
    {
        if (awards == null || awardContainer == null) return;
        for (int i = 0; i < awards.Count; i++)
        {
            GameObject o = awards[i];
            if (o == null) continue;
            o.transform.parent = awardContainer.transform;
            o.transform.localPosition = new Vector3(AwardSpacing * i, 0, 0);
            o.transform.localScale = new Vector3(0.8f, 0.8f, 1);
            o.SetActive(true);
        }
    }

    // The squad's power against the mission's first required power: the
    // substitutes count by the mission's first share. A mission that names
    // no power needs none.
    public static int RequiredPower(MissionSample sample)
    {
        return sample == null || sample.requiredPowers.Length == 0 ? 0 : sample.requiredPowers[0];
    }

    // Before the first team reply there is no squad, and no power.
    public static int SquadPower(MissionSample sample)
    {
        int share = sample == null || sample.powerPercents.Length == 0 ? 0 : sample.powerPercents[0];
        Army first = ArmyManager.GetInstance().FirstArmy();
        return first == null ? 0 : first.GetCombatPowerWithSubstitutes(share);
    }

    public static void StartFight(TeamPrepareWindow window, GameObject clicked, Mission mission, int missionId)
    {
        if (clicked == null || clicked.name != StartName) return;
        GuideManager guide = GuideManager.GetInstance();
        if (guide.IsCurrentStep(GuideCountStep))
        {
            ChapterRecord record = mission == null ? null : FuBenManager.GetInstance().GetChapterRecordOfKind(mission.GetChapterKind());
            if (record != null) record.usedTimes--;
            guide.NextGuideStep();
            guide.HideGuideObjects();
        }
        TextTableManager texts = TextTableManager.GetInstance();
        if (!MissionEntryButton.HasTimesLeft(mission))
        {
            MessageWindow.Show(texts.GetText(MissionEntryButton.NoTimesTextKey));
            return;
        }
        if (!MissionEntryButton.LevelReached(mission))
        {
            MessageWindow.Show(texts.GetText(MissionEntryButton.LowLevelTextKey));
            return;
        }
        MissionSample sample = MissionSampleManager.GetInstance().GetSample(missionId);
        int required = RequiredPower(sample);
        if (SquadPower(sample) >= required)
        {
            if (window != null) window.Refresh();
            return;
        }
        int share = sample.powerPercents.Length == 0 ? 0 : sample.powerPercents[0];
        string text = texts.GetTextWithOneArg(share < 1 ? PowerTextKey : PowerShareTextKey, required);
        WindowManager.get_Instance().OpenPopupWithCallback<MessageWindow>(delegate(MessageWindow w)
        {
            w.Init(3, texts.GetText(FightAnywayKey), texts.GetText(GrowStrongerKey), text, delegate(MessageHandle h) { if (window != null) window.OnReply(h); });
        });
    }
}
