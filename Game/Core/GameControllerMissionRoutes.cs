// The ways back to the game's screens after a mission: to the main menu, and
// the mission's own route by the kind of its chapter.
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
