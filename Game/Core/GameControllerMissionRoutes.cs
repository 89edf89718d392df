// The ways back to the game's screens after a mission: to the main menu, and
// the mission's own route by the kind of its chapter; the tutorial's and
// the main card's ways back to the menu; the main scene loaded anew with
// the mission window.
using NuvraEngine;

public partial class GameController
{
    public const string TutorialReturnLine = "mission return: the tutorial is not over";
    public const string GuideStepReturnLine = "mission return at guide step ";
    public const string MissionReturnLine = "mission return, chapter kind ";
    public const string SpecialReturnLine = "mission return to a special chapter";
    public const int DungeonSentinel = 65535;
    public static readonly int[] MainMenuGuideSteps = { 12001000, 10001000, 16001000, 7001000, 23001000 };

    // The main menu a moment later; the mission and the hero road are left.
    public void ReturnToMainMenu(bool showGuide)
    {
        MaskWindow.Lock();
        if (showGuide) GuideManager.GetInstance().ShowGuideObjects();
        StartCoroutine(OpenMainMenuThenUnlock());
        MissionManager.GetInstance().ClearCurrentMission();
        HeroRoadManager.GetInstance().SetCurrentRoad(null);
    }

    // The lock holds the screen until the menu is there, not for ever.
    private System.Collections.IEnumerator OpenMainMenuThenUnlock()
    {
        yield return StartCoroutine(OpenMainMenuLater());
        MaskWindow.Unlock();
    }

    // The mission window's way back while the tutorial runs: the menu, no
    // mission, and the guide of the current step.
    public void OnGuideReturn()
    {
        WindowManager.get_Instance().OpenMainWindow();
        MissionManager.GetInstance().ClearCurrentMission();
        GuideManager.GetInstance().ShowGuide();
    }

    // Back from a battle of the main card's window: the views on, the menu,
    // and the tutorial's sub-step goes on once the menu is there.
    public void OnMainCardReturn()
    {
        if (instance != null) instance.SetAlternateView(true);
        WindowManager.get_Instance().OpenWindowWithCallback<MainMenuWindow>(delegate { GuideManager.GetInstance().ContinueSubGuide(); });
    }

    // The main scene anew, with the mission window once it is loaded.
    public void LoadMainSceneThenOpenWindow()
    {
        LoadingWindow.loading = false;
        SceneLoader.Instance.LoadScene(SceneLoader.MainScene, null, delegate { WindowManager.get_Instance().OpenWindow<MissionMainWindow>(); });
    }

    // Back from a mission's road or battle, by where the tutorial stands and
    // the kind of the mission's chapter.
    public void OnMissionBattleReturn()
    {
        if (instance != null) instance.SetAlternateView(true);
        MaskWindow.Unlock();
        GuideManager guide = GuideManager.GetInstance();
        if (!guide.IsGuideOver())
        {
            Log.Debug(TutorialReturnLine);
            ReturnToMainMenu(true);
            return;
        }
        foreach (int step in MainMenuGuideSteps)
            if (guide.IsCurrentStep(step))
            {
                Log.Debug(GuideStepReturnLine + step);
                ReturnToMainMenu(true);
                return;
            }
        MissionManager missions = MissionManager.GetInstance();
        Mission mission = missions.currentMission;
        if (mission == null) return;
        int kind = mission.chapterKind;
        Log.Debug(MissionReturnLine + kind);
        WindowManager wm = WindowManager.get_Instance();
        switch (kind)
        {
            case 501:
                missions.ClearCurrentMission();
                if (wm.FindWindow<MissionMainWindow>() == null) wm.OpenMainWindow();
                else wm.OpenWindow<MissionMainWindow>();
                return;
            case 101:
                OnHeroRoadBattleReturn();
                return;
            case 502:
                ReturnToMainMenu(false);
                return;
            case 1:
                wm.OpenWindow<MissionMainWindow>();
                return;
        }
        if (SidListHelper.Contains(kind))
        {
            Log.Debug(SpecialReturnLine);
            wm.OpenWindow<MissionMainWindow>();
        }
    }
}
