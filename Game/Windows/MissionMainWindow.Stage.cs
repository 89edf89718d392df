// The road window's stage banner: as the figure stands at the start of a
// mission's road, the banner names the mission with its sound, the screen
// held while it shows; it goes after its time and the road goes on from
// where it stands.
using System;
using System.Collections.Generic;
using NuvraEngine;

public partial class MissionMainWindow
{
    public const int StageBannerSound = 600046;
    public const float StageBannerSeconds = 1.667f;
    public const string StageBannerKey = "mission_stage_banner";
    public const string StageBannerLine = "mission road: stage banner ";
    public const string StageBannerEndLine = "mission road: the stage banner is over";

    public GameObject stageBanner;
    public UITextLabel stageBannerLabel;
    [NonSerialized] public bool stageBannerShown;

    public void ShowStageBanner()
    {
        Mission mission = MissionManager.GetInstance().currentMission;
        string name = mission == null ? "" : mission.GetName();
        SoundManager sound = SoundManager.GetInstance();
        if (sound != null) sound.PlaySound(StageBannerSound);
        if (stageBannerLabel != null) stageBannerLabel.text = TextTableManager.GetInstance().GetTextWithOneArg(StageBannerKey, name);
        if (stageBanner != null) stageBanner.SetActive(true);
        stageBannerShown = true;
        MaskWindow.Lock();
        Log.Debug(StageBannerLine + name);
        // The wait runs on the road, which outlives this window in its
        // scene: a window gone before the banner's end still frees the
        // screen and lets the road go on.
        MissionSceneController host = MissionSceneController.instance;
        if (host != null) host.StartCoroutine(SceneLoader.DelayCall(EndStageBanner, StageBannerSeconds));
        else StartCoroutine(SceneLoader.DelayCall(EndStageBanner, StageBannerSeconds));
    }

    private void EndStageBanner()
    {
        if (!isDestroyed && stageBanner != null) stageBanner.SetActive(false);
        stageBannerShown = false;
        Log.Debug(StageBannerEndLine);
        MissionSceneController road = MissionSceneController.instance;
        if (road != null) road.Continue();
        else MaskWindow.Unlock();
    }
}

// The road's battle intro: once a battle point's formations are in, the
// window says the battle is coming, and its timer starts the battle three
// seconds on; the screen stays held until the battle takes it.
public partial class MissionMainWindow
{
    public const string BattleIntroKey = "mission_battle_intro";
    public const string BattleIntroLine = "mission road: battle intro ";
    public const float BattleIntroSlideSpan = 0.3f;
    public const float BattleIntroSlideDistance = 0.5f;

    public BattleIntroTimer battleIntro;
    public UITextLabel battleIntroLabel;

    // False when the window has no intro: the caller starts the battle
    // itself.
    public bool BeginBattleIntro()
    {
        if (battleIntro == null) return false;
        string text = TextTableManager.GetInstance().GetText(BattleIntroKey);
        if (battleIntroLabel != null) battleIntroLabel.text = text;
        battleIntro.gameObject.SetActive(true);
        Log.Debug(BattleIntroLine + text);
        // The notice comes in from the left as its timer starts.
        DirectionalSlide slide = battleIntro.GetComponent<DirectionalSlide>();
        if (slide != null)
        {
            slide.delay = 0f;
            slide.duration = BattleIntroSlideSpan;
            slide.distance = BattleIntroSlideDistance;
            slide.direction = SlideDirection.InFromLeft;
            slide.Play();
        }
        battleIntro.Begin();
        return true;
    }
}

// What a step leaves on the road window: the glow of each of the mission's
// two counters that stands above 0, at the figure in the scene and over the
// counters' place on the window, and the icons of the props the step gave
// in a row under the counters, until the next step's replace them. The
// scene prefab of a road's close plays under the window's scene anchor.
public partial class MissionMainWindow
{
    public const string CounterEffect1 = "Effect/missionCounter1";
    public const string CounterEffect2 = "Effect/missionCounter2";
    public const string SceneCounterEffect1 = "Effect/missionSceneCounter1";
    public const string SceneCounterEffect2 = "Effect/missionSceneCounter2";
    public const string CounterSceneObjectName = MissionSceneController.FigureObjectName;
    public static readonly Vector3 SceneCounter1Place = new Vector3(-0.12f, 0f, -0.35f);
    public static readonly Vector3 SceneCounter2Place = new Vector3(0.33f, 0f, -0.35f);
    public static readonly Vector3 WindowCounter1Place = new Vector3(-107f, -80f, 0f);
    public static readonly Vector3 WindowCounter2Place = new Vector3(107f, -80f, 0f);
    public const string StepRewardsChildName = "StepRewards";
    public const float StepRewardSpacing = 90f;
    public const string ScenePrefabName = "Effect/missionRoadClose";
    public const string CounterEffectsLine = "mission road: counter effects ";
    public const string StepRewardsLine = "mission road: step rewards ";
    public const string ScenePrefabLine = "mission road: scene prefab ";
    public const string DisplayModelPrefix = MissionNodeMarker.ModelPrefix;
    public const string DisplayModelLine = "mission road: display model ";

    public GameObject displayModel;
    public UITextureImage displayModelPicture;

    public GameObject stepRewardPrefab;
    public Transform sceneAnchor;
    [NonSerialized] public readonly List<int> rewardList = new List<int>();
    [NonSerialized] public readonly List<GameObject> stepRewardIcons = new List<GameObject>();
    [NonSerialized] public GameObject scenePlay;

    // Which of the two counter glows a step plays: (counter 1, counter 2).
    public static bool[] CounterGlows(int counter1, int counter2) { return new[] { counter1 > 0, counter2 > 0 }; }

    public void ShowCounterEffects()
    {
        bool[] glows = CounterGlows(lastCounter1, lastCounter2);
        Log.Debug(CounterEffectsLine + lastCounter1 + " " + lastCounter2);
        GameObject at = GameObject.Find(CounterSceneObjectName);
        if (at != null)
        {
            if (glows[1]) PlaceEffect(at.transform, SceneCounterEffect2, SceneCounter2Place);
            if (glows[0]) PlaceEffect(at.transform, SceneCounterEffect1, SceneCounter1Place);
        }
        ShowDisplayModel();
    }

    // The team's leader stands by the counters: its portrait, once the
    // first team reply names one; without one the place stays as it was.
    public void ShowDisplayModel()
    {
        FormationManager.CurrentFormation current = FormationManager.GetInstance().GetCurrentFormation();
        if (current == null || !current.HasDisplayModel || displayModel == null) return;
        string bundle = DisplayModelPrefix + current.displayModelId;
        Log.Debug(DisplayModelLine + bundle);
        displayModel.SetActive(true);
        ResourcesManager resources = ResourcesManager.get_Instance();
        if (resources != null && displayModelPicture != null) resources.LoadBundle(bundle, displayModelPicture);
    }

    private static void PlaceEffect(Transform parent, string name, Vector3 place)
    {
        Component made = EffectManager.GetInstance().PlayEffect(parent, name);
        if (made == null) return;
        made.transform.localPosition = place;
        made.transform.localScale = Vector3.one;
    }

    // The props a step gave, in the order it gave them; none clears the row.
    public void SetStepRewards(IEnumerable<int> propSids)
    {
        rewardList.Clear();
        if (propSids != null) foreach (int sid in propSids) if (sid > 0) rewardList.Add(sid);
    }

    public void ShowStepRewards()
    {
        bool[] glows = CounterGlows(lastCounter1, lastCounter2);
        if (glows[1]) PlaceEffect(transform, CounterEffect2, WindowCounter2Place);
        if (glows[0]) PlaceEffect(transform, CounterEffect1, WindowCounter1Place);
        foreach (GameObject old in stepRewardIcons) if (old != null) NuvraEngine.Object.Destroy(old);
        stepRewardIcons.Clear();
        Transform row = FindChildNamed(transform, StepRewardsChildName);
        Log.Debug(StepRewardsLine + rewardList.Count);
        if (row == null || stepRewardPrefab == null) return;
        for (int i = 0; i < rewardList.Count; i++)
        {
            Prop prop = PropManager.GetInstance().CreatePropBySid(rewardList[i]);
            if (!IsKnownProp(prop)) continue;
            GameObject icon = (GameObject)NuvraEngine.Object.Instantiate(stepRewardPrefab);
            icon.name = "reward_" + i;
            icon.transform.parent = row;
            icon.transform.localScale = Vector3.one;
            icon.transform.localPosition = new Vector3((i - (rewardList.Count - 1) / 2f) * StepRewardSpacing, 0f, 0f);
            GoodsIconButton button = icon.GetComponent<GoodsIconButton>();
            if (button != null)
            {
                button.SetOwnerWindow(this);
                button.SetProp(prop);
            }
            icon.SetActive(true);
            stepRewardIcons.Add(icon);
        }
    }

    // A prop the table lacks shows no icon: the reply named it wrongly.
    private static bool IsKnownProp(Prop prop)
    {
        try { return prop.GetSample() != null; }
        catch (ConfigException) { return false; }
    }

    private static Transform FindChildNamed(Transform root, string name)
    {
        if (root == null) return null;
        if (root.name == name) return root;
        for (int i = 0; i < root.childCount; i++)
        {
            Transform found = FindChildNamed(root.GetChild(i), name);
            if (found != null) return found;
        }
        return null;
    }

    // The road's close plays under the scene anchor while the screen is
    // held; the effect's own life ends it, and the flow that called it
    // frees the screen.
    public void PlayScenePrefab()
    {
        GameObject prefab = BehaviourBase.LoadPrefab(ScenePrefabName).prefab;
        Log.Debug(ScenePrefabLine + (prefab == null ? "missing" : ScenePrefabName));
        MaskWindow.Lock();
        if (prefab == null || sceneAnchor == null) return;
        if (scenePlay != null) NuvraEngine.Object.Destroy(scenePlay);
        scenePlay = (GameObject)NuvraEngine.Object.Instantiate(prefab);
        scenePlay.transform.parent = sceneAnchor;
        scenePlay.transform.localPosition = Vector3.zero;
        scenePlay.transform.localScale = Vector3.one;
        scenePlay.SetActive(true);
        EffectCtrl playback = scenePlay.GetComponent<EffectCtrl>();
        if (playback != null)
        {
            playback.ResetTimer();
            EffectManager.GetInstance().Register(playback);
        }
    }
}
