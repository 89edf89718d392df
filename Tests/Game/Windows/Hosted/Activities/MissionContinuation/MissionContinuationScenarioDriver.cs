// Plays the team editor's mission box in the running game: the button shows
// only with a mission in progress, a dismiss sends nothing, giving up ends
// the mission with its line, and going on walks the requests to the
// mission's scene. It logs one line per check and a summary.
using System;
using System.Collections;
using NuvraEngine;

public class MissionContinuationScenarioDriver : ActivityPageDriver
{
    private IEnumerator OpenTeamEditor(WindowManager windows)
    {
        windows.OpenWindow<TeamEditWindow>();
        yield return StartCoroutine(Until(() => windows.FindWindow<TeamEditWindow>() != null && windows.FindWindow<TeamEditWindow>().IsOpen && Free(), 5f));
    }

    private IEnumerator AskBox(WindowManager windows, Action<MessageWindow> got)
    {
        Tap(windows.FindWindow<TeamEditWindow>().goOnMissionButton);
        yield return StartCoroutine(Until(() => windows.FindPopup<MessageWindow>() != null && windows.FindPopup<MessageWindow>().IsOpen && Free(), 5f));
        got(windows.FindPopup<MessageWindow>());
    }

    protected override IEnumerator Run()
    {
        yield return StartCoroutine(LogIn());
        WindowManager windows = WindowManager.get_Instance();

        // No mission in progress: the editor hides the button.
        MissionManager missions = MissionManager.GetInstance();
        missions.currentMission = null;
        yield return StartCoroutine(OpenTeamEditor(windows));
        TeamEditWindow team = windows.FindWindow<TeamEditWindow>();
        Check(team != null && team.goOnMissionButton != null && !team.goOnMissionButton.activeSelf, "without a mission in progress the button is hidden");
        team.CloseWindow();
        yield return StartCoroutine(Until(() => windows.FindWindow<TeamEditWindow>() == null || !windows.FindWindow<TeamEditWindow>().IsOpen, 5f));

        missions.SetCurrentMission(1901, 1);
        ArmyManager.GetInstance().SetArmy(1, 0, "", new[] { "", "", "", "", "" }, new[] { "", "", "" }, 1);
        yield return StartCoroutine(OpenTeamEditor(windows));
        team = windows.FindWindow<TeamEditWindow>();
        Check(team.goOnMissionButton.activeSelf, "with a mission in progress the button shows");

        MessageWindow box = null;
        yield return StartCoroutine(AskBox(windows, b => box = b));
        Check(box != null && box.messageLabel.text.Contains("Mission in progress") && box.messageLabel.text.Contains("Go on with the mission you left")
            && box.thirdButton.activeInHierarchy && box.confirmButton.activeInHierarchy && box.dismissButton.activeInHierarchy,
            "the box asks with its title, its text and three buttons: " + (box == null ? "none" : box.messageLabel.text));
        if (box == null) { Finish(); yield break; }
        // A dismiss answers neither way: the server hears nothing (the
        // scenario expects the give-up request next).
        Tap(box.dismissButton);
        yield return StartCoroutine(Until(() => windows.FindPopup<MessageWindow>() == null && Free(), 5f));
        Check(ArmyManager.GetInstance().FirstArmy().isActive == 1 && Free(), "a dismiss changes nothing and leaves the screen free");

        yield return StartCoroutine(AskBox(windows, b => box = b));
        // What the choice leaves, read in the box's own answer as soon as
        // the game has handled it: its request is sent then and no reply can
        // have been read (a look on a later frame could come after the
        // answer on a busy machine, however long the server holds it).
        bool answered = false, teamOut = false;
        string lineThen = null;
        Action<MessageHandle> choice = box.handle.callback;
        box.handle.callback = h =>
        {
            if (choice != null) choice(h);
            answered = true;
            teamOut = ArmyManager.GetInstance().FirstArmy().isActive == 0;
            lineThen = LastLine();
        };
        Tap(box.thirdButton);
        yield return StartCoroutine(Until(() => answered, 5f));
        Check(teamOut && lineThen == "", "giving up takes the first team out before the answer: " + lineThen);
        yield return StartCoroutine(Until(() => LastLine() == "The mission was given up." && Free(), 8f));
        Check(LastLine() == "The mission was given up.", "the answer ends the mission with its line: " + LastLine());

        yield return StartCoroutine(AskBox(windows, b => box = b));
        Tap(box.confirmButton);
        yield return StartCoroutine(Until(() => windows.FindWindow<MissionMainWindow>() != null && windows.FindWindow<MissionMainWindow>().IsOpen, 30f));
        Check(windows.FindWindow<MissionMainWindow>() != null && windows.FindWindow<MissionMainWindow>().IsOpen,
            "going on loads the mission's scene and opens its window");
        Check(Application.loadedLevel == SceneLoader.MissionScene && BackGroundWindow.hidden,
            "the mission's scene is the one loaded, the background hidden: " + Application.loadedLevel);
        Check(missions.currentMission != null && missions.currentMission.sid == 1901, "on the mission the server named");
        yield return new WaitForSeconds(4f);
        Finish();
    }
}
