// The staged announcement over the mission road: the picture of the stage
// being played and, by its kind, a timed run of shakes and pop-in effects
// that ends by freeing the screen. Kind 1 announces with its caption, kind
// 3 without one, kind 2 only shows the window (its opener frees the
// screen), any other kind shows the second caption and frees the screen at
// once. Its one button closes it and moves the new player's guide on.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class MissionStageTipWindow : WindowBase
{
    public const string CloseName = "close";
    public const string CaptionAKey = "mission_stage_tip_a";
    public const string CaptionBKey = "mission_stage_tip_b";
    public const string PicturePrefix = "Textures/stage_";
    // The picture the frame shows when no stage of its own is told: the
    // road itself, never an empty frame.
    public const string DefaultPicture = PicturePrefix + "0";
    public const float ShakeAt = 0.5f;
    public const float FirstEffectAt = 1.0f;
    public const float SecondEffectAt = 1.2f;
    public const float EndAt = 2.5f;
    public const float ShakeTime = 0.4f;
    public static readonly Vector3 FirstShake = new Vector3(0.03f, 0.03f, 0.03f);
    public static readonly Vector3 SecondShake = new Vector3(0.01f, 0.01f, 0.01f);
    public const int ArmySelectionStep = 16006000;
    public static readonly int[] WaitingSteps = { 7001000, 12001000, 15001000 };
    public static readonly int[] ReturnSteps = { 6004000, 11004000, 13008000, 7001000, 12001000, 15001000 };

    public UITextureImage stagePicture;
    public UITextLabel caption;
    public GameObject badge;
    public GameObject announcementPrefab;
    public GameObject firstEffectPrefab;
    public GameObject secondEffectPrefab;
    public Transform effectParent;
    public UIWidget pulsing;
    [NonSerialized] public int kind;
    [NonSerialized] public GameObject announcement;
    // The frame's picture has been asked for (the stage's, or the default).
    [NonSerialized] public bool pictureAsked;
    // The timed steps run, in order, for the record: "shake", "effect1",
    // "effect2", "announcement", "badge", "unlock".
    [NonSerialized] public readonly List<string> steps = new List<string>();

    // The kind-3 unlock, made once for the class.
    private static Action cachedUnlock;

    // The steps a kind schedules, each at its time from the set-up; kind 2
    // schedules none, and a kind outside 1 to 3 none either (it frees the
    // screen at once).
    public static KeyValuePair<float, string>[] ScheduleOf(int kind)
    {
        switch (kind)
        {
            case 1:
                return new[] { Step(ShakeAt, "shake"), Step(FirstEffectAt, "effect1"), Step(EndAt, "announcement"), Step(EndAt, "unlock") };
            case 3:
                return new[] { Step(ShakeAt, "shake"), Step(SecondEffectAt, "effect2"), Step(EndAt, "badge"), Step(EndAt, "unlock") };
            default:
                return new KeyValuePair<float, string>[0];
        }
    }

    private static KeyValuePair<float, string> Step(float at, string what) { return new KeyValuePair<float, string>(at, what); }

    public void Init(int tipKind)
    {
        kind = tipKind;
        ShowStagePicture();
        if (kind != 3 && announcementPrefab != null && effectParent != null)
        {
            announcement = (GameObject)Instantiate(announcementPrefab);
            announcement.transform.parent = effectParent;
            announcement.transform.localPosition = Vector3.zero;
            announcement.transform.localScale = Vector3.one;
            announcement.SetActive(true);
        }
        switch (kind)
        {
            case 1:
                SetCaption(WindowManager.Text(CaptionAKey));
                break;
            case 2:
                // The caption keeps its own text and the screen stays locked:
                // the opener frees it.
                return;
            case 3:
                if (caption != null) caption.gameObject.SetActive(false);
                break;
            default:
                SetCaption(WindowManager.Text(CaptionBKey));
                steps.Add("unlock");
                MaskWindow.Unlock();
                return;
        }
        foreach (KeyValuePair<float, string> s in ScheduleOf(kind))
        {
            string what = s.Value;
            StartCoroutine(SceneLoader.DelayCall(delegate { RunStep(what); }, s.Key));
        }
    }

    // The road's head-up window is covered while the tip stands over it.
    public override void PlayOpenSound()
    {
        base.PlayOpenSound();
        MissionMainWindow road = RoadWindow();
        if (road != null && road.HasObject && road.gameObject.activeSelf) road.SetPanelCovered(true);
    }

    private static MissionMainWindow RoadWindow()
    {
        WindowManager windows = WindowManager.get_Instance();
        return windows == null ? null : windows.FindWindow<MissionMainWindow>();
    }

    // The road window comes out of its cover once the tip is gone, whether
    // or not it is shown again yet: a cover never outlives the tip.
    private static void UncoverRoad()
    {
        MissionMainWindow road = RoadWindow();
        if (road != null) road.SetPanelCovered(false);
    }

    protected override void OnDestroyed()
    {
        UncoverRoad();
        base.OnDestroyed();
    }

    private void SetCaption(string text) { if (caption != null) caption.text = text; }

    // The stage of the mission being played, by its level row's picture;
    // without a stage or a picture the default stands in the frame.
    private void ShowStagePicture()
    {
        Mission mission = MissionManager.GetInstance().currentMission;
        int stage = mission == null ? 0 : mission.GetStageId();
        int picture = stage == 0 ? 0 : LevelInfoManager.GetInstance().CreateLevelInfo(stage).GetValue();
        LoadPicture(picture == 0 ? DefaultPicture : PicturePrefix + picture);
    }

    // A tip begun without a set-up still shows a picture in its frame.
    public override void OnBegin()
    {
        base.OnBegin();
        if (!pictureAsked) LoadPicture(DefaultPicture);
    }

    private void LoadPicture(string name)
    {
        if (stagePicture == null || ResourcesManager.get_Instance() == null) return;
        pictureAsked = true;
        ResourcesManager.get_Instance().LoadBundle(name, stagePicture);
    }

    private void RunStep(string what)
    {
        if (!HasObject || isDestroyed) return;
        steps.Add(what);
        switch (what)
        {
            case "shake":
                MotionTween.JitterLocation(gameObject, FirstShake, ShakeTime);
                MotionTween.JitterLocation(gameObject, SecondShake, ShakeTime);
                break;
            case "effect1":
                PopIn(firstEffectPrefab);
                break;
            case "effect2":
                PopIn(secondEffectPrefab);
                break;
            case "announcement":
                if (announcement != null) announcement.SetActive(false);
                break;
            case "badge":
                if (badge != null) badge.SetActive(false);
                break;
            case "unlock":
                if (kind == 3)
                {
                    if (cachedUnlock == null) cachedUnlock = MaskWindow.Unlock;
                    cachedUnlock();
                }
                else MaskWindow.Unlock();
                break;
        }
    }

    // The prefab's templates stay hidden; their copies show.
    private void PopIn(GameObject template)
    {
        if (template == null || effectParent == null) return;
        GameObject made = UIToolkitUtil.AddChild(effectParent.gameObject, template);
        if (made != null) made.SetActive(true);
    }

    void Update()
    {
        if (pulsing != null) pulsing.alpha = BehaviourBase.PulseValue();
    }

    // The close moves the guide on: at the army step the army's selection
    // resets and the main window opens instead; at the road's waiting steps
    // the guide stays; at the steps that hand a screen back to the road the
    // controller learns of it when the road's window is below.
    public override void ButtonClicked(string name)
    {
        if (name != CloseName)
        {
            MaskWindow.Unlock();
            return;
        }
        GuideManager guide = GuideManager.GetInstance();
        if (guide.IsCurrentStep(ArmySelectionStep))
        {
            ArmyManager.GetInstance().ClearSelections();
            guide.NextGuideStep();
            WindowManager.get_Instance().OpenMainWindow();
            CloseWindow();
            UncoverRoad();
            return;
        }
        bool waiting = false;
        foreach (int step in WaitingSteps) if (!guide.IsNotCurrentStep(step)) waiting = true;
        if (!waiting) guide.NextGuideStep();
        bool handBack = false;
        foreach (int step in ReturnSteps) if (guide.IsCurrentStep(step)) handBack = true;
        GameController game = GameController.instance;
        if (handBack && game != null && GetPreviousWindow() is MissionMainWindow) game.guideValue = 1;
        CloseWindow();
        UncoverRoad();
        MaskWindow.Unlock();
    }
}
