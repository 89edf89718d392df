// The road window's stage banner: as the figure stands at the start of a
// mission's road, the banner names the mission with its sound, the screen
// held while it shows; it goes after its time and the road goes on from
// where it stands.
using System;
using NuvraEngine;

public partial class MissionMainWindow
{
    public const int StageBannerSound = 600046;
    public const float StageBannerSeconds = 1.667f;
    public const string StageBannerKey = "mission_stage_banner";
    public const string StageBannerLine = "mission road: stage banner ";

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
