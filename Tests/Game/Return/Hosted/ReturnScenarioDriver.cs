// A battle started from the team preparation window, in the running game
// against the loopback game server: the window's start button keeps the
// window and the first army's cards for the way back and asks the server to
// start the mission; the pushed battle plays in scene 3; its end loads the
// main scene and opens the preparation window again, marked as back from
// the battle, with the kept way back spent; with a sub-guide waiting the
// way back is the main menu's, which goes on with the sub-guide. A start
// without a battle keeps the way back until the window's close button.
using System;
using System.Collections;
using NuvraEngine;

public class ReturnScenarioDriver : ActivityPageDriver
{
    protected override IEnumerator Run()
    {
        yield return StartCoroutine(LogIn());
        WindowManager windows = WindowManager.get_Instance();
        GameController game = GameController.instance;
        GuideManager guide = GuideManager.GetInstance();
        Check(game != null && windows.battleContext == null, "the game starts without a kept battle window");
        if (game == null) { Finish(); yield break; }
        // The tutorial is over and no sub-guide waits.
        guide.stepIndex = int.MaxValue;
        GuideManager.subGuideType = GuideManager.NoSubGuide;

        // The mission's preparation window, as the chapter's mission entry
        // opens it.
        TeamPrepareWindow team = null;
        yield return StartCoroutine(OpenPreparation(w => team = w));
        Check(team != null && team.missionId == 1901, "the preparation window opens on mission 1901");
        if (team == null) { Finish(); yield break; }

        // Without stamina an ordinary stage's start asks the team state and
        // opens the stamina box instead of the fight; the box's close leaves
        // the window as it was.
        PlayerManager.GetInstance().player.stamina = 0;
        int asked = team.startsContinued;
        Transform startButton = team.transform.Find("Content/" + MissionPanel.StartName);
        if (startButton != null) Tap(startButton.GetComponent<ButtonBase>());
        yield return StartCoroutine(Until(() => windows.FindPopup<TiliMessageWindow>() != null && windows.FindPopup<TiliMessageWindow>().IsOpen
            && PlayerManager.GetInstance().player.teamStateKnown && Free(), 10f));
        TiliMessageWindow tili = windows.FindPopup<TiliMessageWindow>();
        Check(tili != null && team.startsContinued == asked && windows.battleContext == null,
            "without stamina the start asked the team state and opened the stamina box, no fight");
        if (tili != null) tili.ButtonClicked(TitledWindow.CloseButton);
        yield return StartCoroutine(Until(() => windows.FindPopup<TiliMessageWindow>() == null && Free(), 10f));
        PlayerManager.GetInstance().player.stamina = 10;

        // Its start: the checks pass, the window is kept with the first
        // army's cards and the saved target's way back, and the server is
        // asked to start the mission, which pushes its battle.
        yield return StartCoroutine(TapStart(team));
        BattleContext kept = windows.battleContext;
        Check(kept != null && kept.window == team && kept.returnTarget == "prepare" && kept.cards != null,
            "the start keeps the preparation window with its target and the army's cards ("
            + (kept == null ? "none" : kept.returnTarget) + ")");
        Check(RouteName(game) == "ReturnToSavedTarget", "the window's way back is the saved target's (" + RouteName(game) + ")");
        yield return StartCoroutine(PlayBattle());
        Check(windows.battleContext == kept && RouteName(game) == "ReturnToSavedTarget",
            "the pushed battle plays in scene 3, the window and its way back still kept though the battle's screens closed it");

        // The battle's end: the main scene, not the road, and the window the
        // battle came from, again, as back from the battle.
        BattleSceneController.get_Instance().SkipToEnd();
        yield return StartCoroutine(Until(() => Application.loadedLevel == SceneLoader.MainScene && windows.FindWindow<TeamPrepareWindow>() != null
            && windows.FindWindow<TeamPrepareWindow>().IsOpen && windows.FindWindow<TeamPrepareWindow>().backFromBattle == 1 && Free(), 30f));
        TeamPrepareWindow back = windows.FindWindow<TeamPrepareWindow>();
        Check(BattleSceneController.lastReturn == BattleSceneController.ReturnBranch.Window && Application.loadedLevel == SceneLoader.MainScene,
            "the battle goes back by the window's way to the main scene (branch " + (int)BattleSceneController.lastReturn + ", scene "
            + Application.loadedLevel + ")");
        Check(back != null && back.IsOpen && back.backFromBattle == 1 && windows.FindWindow<MissionMainWindow>() == null,
            "the preparation window is open again, marked back from the battle, and no mission window ("
            + (back == null ? "none" : "open " + back.IsOpen + ", back " + back.backFromBattle + ", new " + (back != team)) + ", free " + Free()
            + ", mission window " + (windows.FindWindow<MissionMainWindow>() != null) + ")");
        Check(windows.battleContext == null && game.battleReturnHandler == null && MissionManager.GetInstance().currentMission == null,
            "the way back is spent with the return, and no mission is current");
        if (back == null) { Finish(); yield break; }

        // With a sub-guide waiting, the window's way back is the main
        // card's: the menu, the views on, and the sub-guide's first step.
        GuideManager.subGuideType = GuideManager.BeastSubGuide;
        back.SetUpMission(1901);
        yield return StartCoroutine(TapStart(back));
        Check(windows.battleContext != null && windows.battleContext.window == back && RouteName(game) == "OnMainCardReturn",
            "with a sub-guide waiting the start keeps the main card's way back (" + RouteName(game) + ")");
        yield return StartCoroutine(PlayBattle());
        game.SetAlternateView(false);
        BattleSceneController.get_Instance().SkipToEnd();
        yield return StartCoroutine(Until(() => Application.loadedLevel == SceneLoader.MainScene && windows.FindWindow<MainMenuWindow>() != null
            && windows.FindWindow<MainMenuWindow>().IsOpen && windows.battleContext == null && Free(), 30f));
        Check(BattleSceneController.lastReturn == BattleSceneController.ReturnBranch.Window && windows.FindWindow<MainMenuWindow>() != null
            && windows.FindWindow<MainMenuWindow>().IsOpen && game.alternateView,
            "the battle goes back by the window's way to the main menu with the views on");
        yield return StartCoroutine(Until(() => guide.subStepId == 900001000, 5f));
        Check(guide.subStepId == 900001000 && GuideManager.subGuideType == GuideManager.BeastSubGuide && windows.battleContext == null
            && game.battleReturnHandler == null, "the menu goes on with the sub-guide's first step (" + guide.subStepId + ")");
        GuideManager.subGuideType = GuideManager.NoSubGuide;

        // A start that brings no battle keeps the way back while the window
        // is open; its close button forgets it.
        yield return StartCoroutine(OpenPreparation(w => team = w));
        if (team == null) { Finish(); yield break; }
        yield return StartCoroutine(TapStart(team));
        yield return StartCoroutine(Until(Free, 10f));
        Check(windows.battleContext != null && windows.battleContext.window == team && game.battleReturnHandler != null && Free(),
            "a start the server answers without a battle keeps the window's way back");
        Transform close = team.transform.Find("Content/" + TeamPrepareWindow.CloseName);
        if (close != null) Tap(close.GetComponent<ButtonBase>());
        yield return StartCoroutine(Until(() => !team.IsOpen, 5f));
        Check(close != null && !team.IsOpen && windows.battleContext == null && game.battleReturnHandler == null,
            "the close button forgets the window's way back");
        yield return new WaitForSeconds(1f);
        Finish();
    }

    private static string RouteName(GameController game)
    {
        return game.battleReturnHandler == null ? "none" : game.battleReturnHandler.Method.Name;
    }

    private IEnumerator PlayBattle()
    {
        yield return StartCoroutine(Until(() => Application.loadedLevel == SceneLoader.BattleScene && BattleSceneController.get_Instance() != null
            && BattleSceneController.get_Instance().started, 30f));
        BattleSceneController battle = BattleSceneController.get_Instance();
        Check(battle != null && battle.started, "the pushed battle plays in scene 3");
        if (battle == null) Finish();
    }

    private IEnumerator OpenPreparation(Action<TeamPrepareWindow> found)
    {
        WindowManager windows = WindowManager.get_Instance();
        windows.OpenWindowWithCallback<TeamPrepareWindow>(delegate(TeamPrepareWindow w) { w.SetUpMission(1901); });
        yield return StartCoroutine(Until(() => windows.FindWindow<TeamPrepareWindow>() != null && windows.FindWindow<TeamPrepareWindow>().IsOpen && Free(), 10f));
        found(windows.FindWindow<TeamPrepareWindow>());
    }

    // The start button; a power box on the way is confirmed.
    private IEnumerator TapStart(TeamPrepareWindow team)
    {
        WindowManager windows = WindowManager.get_Instance();
        Transform start = team.transform.Find("Content/" + MissionPanel.StartName);
        Check(start != null, "the preparation window has its start button");
        if (start == null) yield break;
        int before = team.startsContinued;
        Tap(start.GetComponent<ButtonBase>());
        yield return StartCoroutine(Until(() => team.startsContinued > before || windows.FindPopup<MessageWindow>() != null, 5f));
        MessageWindow box = windows.FindPopup<MessageWindow>();
        if (team.startsContinued == before && box != null)
        {
            yield return StartCoroutine(Until(() => box.IsOpen && Free(), 5f));
            Tap(box.confirmButton.transform);
            yield return StartCoroutine(Until(() => team.lastReply != null, 5f));
        }
    }
}
