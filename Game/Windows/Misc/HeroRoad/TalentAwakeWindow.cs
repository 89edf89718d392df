// The talent stages of one hero road: a row for each of the road's talent
// missions, its description and the awakening it asks, the stages the road
// has not passed drawn locked; the frame grows with the rows (five at
// most take their own height). Opened from a road's row of the road list.
using System;
using NuvraEngine;

public class TalentAwakeWindow : TitledWindow
{
    public const string TitleKey = "talent_awake_title";
    public const string RequirementKey = "talent_awake_requirement";
    public const string ReachedKey = "talent_awake_reached";
    public const string UnreachedKey = "talent_awake_unreached";
    public const string TalentsName = "talents";
    public const int MaxSizedStages = 5;
    public const int FirstRowFromTop = 57;
    public const int RowStep = 107;
    // The frame's height for 0 to 5 rows.
    public static readonly int[] BackgroundHeights = { 160, 260, 370, 480, 590, 700 };

    public GameObject stageItemPrefab;
    public Transform itemContainer;
    public UIWidget background;

    [NonSerialized] public int built;

    public override string TitleTextKey { get { return TitleKey; } }

    public override void OnBegin() { MaskWindow.Unlock(); }

    // The requirement of the k-th talent shown: the rule's value at k,
    // within the list (none: 0).
    public static int GetRequiredValue(System.Collections.Generic.IList<int> values, int k)
    {
        if (values == null || values.Count == 0) return 0;
        return values[Math.Max(0, Math.Min(k, values.Count - 1))];
    }

    // The frame's height for the stages listed, the sixth and later sharing
    // the fifth's.
    public static int BackgroundHeightFor(int stages) { return BackgroundHeights[Math.Max(0, Math.Min(stages, MaxSizedStages))]; }

    // A stage is unreached from the road's next stage on, and the last
    // stage always is.
    public static bool IsUnreached(int index, int progress, int missionCount)
    {
        return index + 1 >= Math.Min(progress + 1, missionCount);
    }

    // A talent's description as the player reads it; a stage that awards
    // no talent says so in words.
    public static string Description(MissionSample mission)
    {
        string text = HeroRoadAwardPanel.ReadableText(mission == null ? "" : mission.GetHeroRoadText(3));
        return text.Length > 0 ? text : WindowManager.Text(TalentSkillViewWindow.PlaceholderKey);
    }

    public void Init(HeroRoad road)
    {
        built = 0;
        if (road == null || road.sample == null) return;
        MissionSample[] missions = road.GetMissions();
        if (missions == null) return;
        CardRuleSample rule = CardRuleTable.get_Instance().FindByKey(road.sample.sid);
        if (rule == null) return;
        int[] states = road.GetStageStates();
        int listed = 0;
        foreach (int s in states) if (s != -1) listed++;
        int height = BackgroundHeightFor(listed);
        if (background != null) background.height = height;
        int count = road.GetMaxCount();
        TextTableManager texts = TextTableManager.GetInstance();
        for (int i = 0; i < states.Length; i++)
        {
            if (states[i] == -1 || stageItemPrefab == null || itemContainer == null) continue;
            GameObject made = (GameObject)Instantiate(stageItemPrefab);
            TalentRow item = made.GetComponent<TalentRow>();
            made.SetActive(true);
            made.name = GameUtil.FormatNumber(i + 1);
            made.transform.parent = itemContainer;
            made.transform.localPosition = new Vector3(0, height / 2 - FirstRowFromTop - RowStep * built, 0);
            made.transform.localScale = Vector3.one;
            if (item != null)
            {
                item.SetTitle(string.Format(texts.GetText(RequirementKey), i + 1, GetRequiredValue(rule.textSteps, built)));
                item.SetDescription(Description(missions[i]));
                bool unreached = IsUnreached(i, road.progress, count);
                if (unreached) item.ShowLocked();
                // The row's corner says in words what its look shows.
                if (item.extraLabels != null && item.extraLabels.Length > 0 && item.extraLabels[0] != null)
                    item.extraLabels[0].text = texts.GetText(unreached ? UnreachedKey : ReachedKey);
            }
            built++;
        }
    }

    public override void ButtonClicked(string name)
    {
        if (name == CloseButton)
        {
            CloseWindow();
            return;
        }
        MaskWindow.Unlock();
    }
}
