// Plays the tutorial's first three missions on their roads in the running
// game against the loopback game server: a new role logs in through the
// game's own entry with its guide at the first road's step, and the guide's
// login navigation opens its first mission; each mission is walked point by
// point to its end step, whose talk hands the road back and moves the guide
// on. The server checks every guide step the road reports. It logs one line
// per check and a summary.
using System;
using System.Collections;
using NuvraEngine;

public class TutorialRoadDriver : ActivityPageDriver
{
    protected override string Tag { get { return "tutorial"; } }

    private static bool OnRoad(int missionId)
    {
        MissionSceneController c = MissionSceneController.instance;
        Mission m = MissionManager.GetInstance().currentMission;
        return Application.loadedLevel == SceneLoader.MissionScene && c != null && c.entered && m != null && m.sid == missionId;
    }

    private static bool Unlocked() { return MaskWindow.instance == null || !MaskWindow.instance.IsLocked; }

    private static TalkWindow OpenTalk()
    {
        TalkWindow talk = WindowManager.get_Instance().FindWindow<TalkWindow>();
        return talk != null && talk.IsOpen ? talk : null;
    }

    protected override IEnumerator Run()
    {
        yield return StartCoroutine(LogIn("the new role logs in to the loopback server"));
        WindowManager windows = WindowManager.get_Instance();
        PortRegistry ports = PortRegistry.get_Instance();

        // The game's entry: the login chain and the main scene; the role's
        // guide stands at the first road's step, so the guide's navigation
        // asks for mission 41001 and opens the mission window.
        GameController game = GameController.instance;
        GuideManager guide = GuideManager.GetInstance();
        if (game != null) game.EnterGame(null);
        foreach (object w_ in UntilInPlace(() => windows.FindWindow<MissionWindow>() != null && windows.FindWindow<MissionWindow>().IsOpen, 30f)) yield return w_;
        Mission first = MissionManager.GetInstance().currentMission;
        // A login on the first road starts again at the tap that leads to
        // it, with the first mission shown first in the window.
        MissionWindow missionWindow = windows.FindWindow<MissionWindow>();
        Func<ChapterMissionButton> firstButton = () =>
            missionWindow == null || missionWindow.missionButtons.Length == 0 ? null : missionWindow.missionButtons[0];
        foreach (object w_ in UntilInPlace(() => firstButton() != null && firstButton().gameObject.activeSelf && firstButton().mission != null, 10f))
            yield return w_;
        ChapterMissionButton guided = firstButton();
        Check(game != null && missionWindow != null && first != null && first.sid == 41001 && guide.stepId == 6002000
            && Application.loadedLevel == SceneLoader.MainScene,
            "the role's guide step takes its login to the first mission's window (mission " + (first == null ? 0 : first.sid) + ", step " + guide.stepId
            + ", window " + (missionWindow != null) + ", level " + Application.loadedLevel + ")");
        Check(guided != null && guided.gameObject.activeSelf && guided.mission != null && guided.mission.sid == 41001,
            "the window shows the guided mission first (" + (guided == null || guided.mission == null ? 0 : guided.mission.sid) + ")");
        if (game == null || first == null) { Finish(); yield break; }
        // The mission's tap moves the guide onto the road's step.
        guide.SetStep(6003000);

        // Each mission: started, walked to its end step, and the end's talk
        // ended; the guide is where the road leaves it.
        yield return StartCoroutine(PlayMission(41001, 4, 6004000, 1));
        // Between the first two roads the tutorial's other windows take the
        // guide on; the run puts it where they leave it.
        // The second road's word at the battle's start moves the guide
        // twice, onto the step back in town, where it waits.
        guide.SetStep(9003000);
        yield return StartCoroutine(PlayMission(41002, 6, 12001000, 1));
        // The third road walked at its own step: its word moves the guide on
        // to the step back in town after it.
        guide.SetStep(13008000);
        yield return StartCoroutine(PlayMission(41003, 6, 15001000, 1));
        // Played again, not yet done in the chapter's data the server would
        // send, once the roads' part of the guide is behind it: the first
        // mission's end moves no step and reports none.
        FuBenManager.GetInstance().normalCompleted = new int[0][];
        guide.SetStep(101007000);
        yield return StartCoroutine(PlayMission(41001, 4, 101007000, 0));

        ports.GetPort<ClientReportPort>().Access();
        Finish();
    }

    // Starts a mission by the chapter flow's request, walks its road point by
    // point (one go, every step after the first going on by itself) and ends
    // its talk.
    private IEnumerator PlayMission(int missionId, int points, int stepAfter, int valueAfter)
    {
        WindowManager windows = WindowManager.get_Instance();
        GuideManager guide = GuideManager.GetInstance();
        GameController game = GameController.instance;
        int stepBefore = guide.stepId;
        MissionSceneController before = MissionSceneController.instance;
        PortRegistry.get_Instance().GetPort<MissionProgressPort>().Access(missionId, 1, 0, null);
        foreach (object w_ in UntilInPlace(() => OnRoad(missionId) && MissionSceneController.instance != before, 30f)) yield return w_;
        MissionSceneController c = MissionSceneController.instance;
        Mission mission = MissionManager.GetInstance().currentMission;
        Check(OnRoad(missionId) && mission.events.Length == points && c.loadedBundles.Count > 0 && c.loadedBundles[0] == "Mission/road_fort"
            && c.roadView != null && c.roadView.PointCount() >= points,
            "mission " + missionId + " loads its road of " + points + " points");
        if (!OnRoad(missionId)) yield break;
        foreach (object w_ in UntilInPlace(Unlocked, 5f)) yield return w_;

        // One go runs the first step, and the rest follow one after another.
        c.ContinueRoad();
        foreach (object w_ in UntilInPlace(() => OpenTalk() != null, 30f)) yield return w_;
        TalkWindow talk = OpenTalk();
        Check(talk != null && talk.talkId == 9 && mission.stepIndex == points - 1 && c.figurePoint == points && c.shownNumbers.Count == points - 1 && c.busy
            && guide.stepId == stepBefore,
            "mission " + missionId + " walks its road to the end step, whose talk plays with the guide still at " + stepBefore
            + " (step " + mission.stepIndex + ", point " + c.figurePoint + ", rewards " + c.shownNumbers.Count + ", guide " + guide.stepId + ")");
        Transform next = talk == null ? null : talk.transform.FindChild("Content/" + TalkWindow.NextName);
        ButtonBase nextButton = next == null ? null : next.GetComponent<ButtonBase>();
        if (game != null) game.guideValue = 0;
        // Next once each line is typed: a typed line stays until then.
        for (int taps = 0; taps < 4 && OpenTalk() != null; taps++)
        {
            foreach (object w_ in UntilInPlace(() => OpenTalk() == null || !OpenTalk().Typing, 10f)) yield return w_;
            if (nextButton != null && OpenTalk() != null) nextButton.OnClick();
            yield return null;
        }
        foreach (object w_ in UntilInPlace(() => c.completed && OpenTalk() == null, 10f)) yield return w_;
        Check(c.completed && !c.busy && guide.stepId == stepAfter && game != null && game.guideValue == valueAfter,
            "the talk's end completes mission " + missionId + " and leaves the guide at " + stepAfter + " with the controller's guide value " + valueAfter + " ("
            + guide.stepId + ", value " + (game == null ? -1 : game.guideValue) + ")");
        // The mission counts as done before the next one starts.
        foreach (object w_ in UntilInPlace(() => !FuBenManager.GetInstance().IsMissionNotDone(FuBenManager.MainKind, missionId), 10f)) yield return w_;
        Check(!FuBenManager.GetInstance().IsMissionNotDone(FuBenManager.MainKind, missionId), "mission " + missionId + " counts as done in its chapter");
    }

}
