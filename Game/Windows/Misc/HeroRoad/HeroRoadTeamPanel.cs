// The hero road's side panel of the team preparation: the road's item (its
// challenge button hidden, the preparation's mark shown) and one line a
// stage of the road with its awards and the card rule's value for it. A
// stage the road leaves out gets no line, and the lines below close up.
// Its click operation checks the stamina of a stage that needs it and the
// team's power before the preparation window fights.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class HeroRoadTeamPanel : BehaviourBase
{
    // The preparation window's own start button is the road's fight.
    public const string FightName = MissionPanel.StartName;
    public const string LineTitleKey = "hero_road_stage_line";
    public const string WarningWithSubstitutesKey = HeroRoadTeamPrepareWindow.WarningWithSubstitutesKey;
    public const string WarningKey = HeroRoadTeamPrepareWindow.WarningKey;
    public const float LineStep = 100f;
    public const float LineTop = 115f;
    public static readonly Vector3 LineScale = new Vector3(0.8f, 0.8f, 1f);
    public static readonly Color Reached = Color.white;
    public static readonly Color Grey = new Color(0.5f, 0.5f, 0.5f, 1f);

    public GameObject stageListRoot;
    public GameObject stageLinePrefab;
    public GameObject itemSlot;
    [NonSerialized] public HeroRoadItem roadItem;

    // One line of the stage list: the stage's number, the rule value shown
    // with it, its award text, whether it is reached, and its place.
    public struct StageLine
    {
        public int stage;
        public int ruleValue;
        public string awards;
        public bool reached;
        public float y;
    }

    public void Init(HeroRoadItem item)
    {
        roadItem = item;
        if (item != null && itemSlot != null)
        {
            item.transform.parent = itemSlot.transform;
            item.transform.localPosition = Vector3.zero;
            if (item.challengeButton != null) item.challengeButton.SetActive(false);
            if (item.teamPrepareMark != null) item.teamPrepareMark.SetActive(true);
        }
        BuildStageList();
    }

    public static List<StageLine> Lines(MissionSample[] missions, int[] states, List<int> ruleValues, int progress)
    {
        List<StageLine> lines = new List<StageLine>();
        if (missions == null || states == null || ruleValues == null || ruleValues.Count == 0) return lines;
        int reachedBelow = Math.Min(progress + 1, missions.Length);
        for (int i = 0; i < missions.Length && i < states.Length; i++)
        {
            if (states[i] == -1) continue;
            int count = lines.Count;
            StageLine line = new StageLine();
            line.stage = i + 1;
            line.ruleValue = ruleValues[Math.Max(0, Math.Min(count, ruleValues.Count - 1))];
            line.awards = HeroRoadAwardPanel.ReadableText(missions[i] == null ? "" : missions[i].GetHeroRoadText(3));
            line.reached = i + 1 < reachedBelow;
            line.y = -LineStep * count - LineTop;
            lines.Add(line);
        }
        return lines;
    }

    public void BuildStageList()
    {
        if (stageListRoot != null) SceneLoader.DestroyChildren(stageListRoot);
        HeroRoad road = roadItem == null ? null : roadItem.road;
        if (road == null || road.sample == null) return;
        MissionSample[] missions = road.GetMissions();
        if (missions == null || missions.Length == 0) return;
        CardRuleSample rule = CardRuleTable.get_Instance().FindByKey(road.sample.sid);
        if (rule == null) return;
        foreach (StageLine line in Lines(missions, road.GetStageStates(), rule.textSteps, road.progress))
        {
            if (stageLinePrefab == null || stageListRoot == null) break;
            GameObject made = (GameObject)NuvraEngine.Object.Instantiate(stageLinePrefab);
            HeroRoadStageLine view = made.GetComponent<HeroRoadStageLine>();
            made.SetActive(true);
            made.name = line.stage.ToString();
            made.transform.parent = stageListRoot.transform;
            made.transform.localPosition = new Vector3(0f, line.y, 0f);
            made.transform.localScale = LineScale;
            if (view == null) continue;
            if (view.awardLabel != null)
            {
                view.awardLabel.text = line.awards;
                view.awardLabel.color = line.reached ? Reached : Grey;
            }
            if (view.titleLabel != null)
            {
                view.titleLabel.gameObject.SetActive(true);
                view.titleLabel.text = TextTableManager.GetInstance().GetTextWithTwoArgs(LineTitleKey, line.stage, line.ruleValue);
            }
        }
    }

    // The preparation's fight button in the hero road mode.
    public static void OnTeamPrepareClick(TeamPrepareWindow window, GameObject clicked, int missionSid)
    {
        if (clicked == null || clicked.name != FightName) return;
        GuideManager guide = GuideManager.GetInstance();
        guide.NextGuideStep();
        guide.HideGuideObjects();
        MissionSample mission = MissionSampleManager.GetInstance().GetSample(missionSid);
        Player me = PlayerManager.GetInstance().player;
        if (HeroRoadTeamPrepareWindow.StageKindOf(mission) != HeroRoadTeamPrepareWindow.HeroRoadStageKind && me != null && me.GetStamina() < 1)
        {
            PortRegistry.get_Instance().GetPort<TeamStatePort>().Access(HeroRoadTeamPrepareWindow.OnTeamState);
            return;
        }
        int share = HeroRoad.Entry(mission == null ? null : mission.powerPercents, 0);
        int required = HeroRoad.Entry(mission == null ? null : mission.requiredPowers, 0);
        int power = ArmyManager.GetInstance().GetFirstArmyPowerWithSubstitutes(share);
        if (!HeroRoadTeamPrepareWindow.PowerFalls(power, required))
        {
            if (window != null) window.Refresh();
            return;
        }
        string message = TextTableManager.Fill(WindowManager.Text(share > 0 ? WarningWithSubstitutesKey : WarningKey), new object[] { required });
        WindowManager.get_Instance().OpenPopupWithCallback<MessageWindow>(delegate(MessageWindow w)
        {
            w.Init(HeroRoadTeamPrepareWindow.PowerWarningLayout, WindowManager.Text(HeroRoadTeamPrepareWindow.WarningFightKey),
                WindowManager.Text(HeroRoadTeamPrepareWindow.WarningTeamKey), message,
                delegate(MessageHandle h) { if (window != null) window.OnReply(h); });
        });
    }
}

// A stage line of the hero road's side panel.
public class HeroRoadStageLine : MonoBehaviour
{
    public UITextLabel titleLabel;
    public UITextLabel awardLabel;
}
