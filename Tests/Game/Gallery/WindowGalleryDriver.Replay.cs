// The fight's board and the HUD over it stand only over a battle. A share
// that draws them from their prefabs (it fights none of the fights that
// bring them) draws them over a battle all the same: the raid on the role's
// mine played again, as the raid's report plays it (the mines' log, the
// raid's report, its first fight's replay). Each is pictured as the replay
// brings it, and the battle is then left by the game's own way back to the
// main scene, so the role's state is as it was.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public partial class WindowGalleryDriver
{
    private static readonly HashSet<string> OverAReplay = new HashSet<string> { "BattleWindow", "BattleHudWindow" };

    private bool OpensOverAReplay(Type t)
    {
        return onRole && OverAReplay.Contains(t.Name);
    }

    // The replay asked for as the report's fight row asks for it; done is
    // handed the battle's own window of the kind once it has begun (the HUD
    // with its bars at the sides' strength), or nothing when no replay came.
    private IEnumerator OpenOverAReplay(WindowManager windows, Type t, Action<WindowBase> done)
    {
        PortRegistry ports = PortRegistry.get_Instance();
        MineLog[] logs = null;
        bool listed = false;
        ports.GetPort<MineLogListPort>().Access(l => { logs = l; listed = true; });
        System.Diagnostics.Stopwatch wall = System.Diagnostics.Stopwatch.StartNew();
        while (!listed && wall.Elapsed.TotalSeconds < 20) yield return null;
        MineLog raid = logs == null ? null : Array.Find(logs, l => l != null && !string.IsNullOrEmpty(l.reportId));
        if (raid == null)
        {
            Debug.Log(tag + t.Name + ": the mines' log tells no raid with a report; no replay to draw it over");
            yield break;
        }
        // The report opens a fight log of its own; its rows are read and
        // it is put away, as the replay of a row puts it away.
        HashSet<WindowBase> before = new HashSet<WindowBase>(OpenWindows(windows));
        MineSearchPort search = ports.GetPort<MineSearchPort>();
        search.Access(raid.reportId, raid.time, (Action<MineFightRecord>)null);
        MineFightLogWindow report = null;
        for (wall = System.Diagnostics.Stopwatch.StartNew(); report == null && wall.Elapsed.TotalSeconds < 20;)
        {
            yield return null;
            report = OpenWindows(windows).Find(x => x is MineFightLogWindow && !before.Contains(x) && Begun(x)) as MineFightLogWindow;
        }
        MineFightRecord fight = report == null || report.entries == null ? null : Array.Find(report.entries, r => r != null && !string.IsNullOrEmpty(r.replayId));
        if (report != null) report.DestroyWindow();
        if (fight == null)
        {
            Debug.Log(tag + t.Name + ": the raid's report holds no fight to replay");
            yield break;
        }
        // One replay is sent every three seconds of the server's clock.
        for (wall = System.Diagnostics.Stopwatch.StartNew(); !search.ReplayAllowed() && wall.Elapsed.TotalSeconds < 10;) yield return null;
        before = new HashSet<WindowBase>(OpenWindows(windows));
        Debug.Log(tag + t.Name + " is drawn over the replay of " + raid.opponent + "'s raid on the role's mine (its report's first fight)");
        // The battle's way back leads to the log the report was asked
        // from, as a report row's replay from the mines' log leads.
        MineManager.get_Instance().pendingLogRecord = logs;
        search.Access(fight.replayId);
        WindowBase came = null;
        for (wall = System.Diagnostics.Stopwatch.StartNew(); came == null && wall.Elapsed.TotalSeconds < 60;)
        {
            yield return null;
            came = OpenWindows(windows).Find(x => x.GetType() == t && !before.Contains(x) && Begun(x));
        }
        BattleHudWindow hud = came as BattleHudWindow;
        for (wall = System.Diagnostics.Stopwatch.StartNew(); hud != null && !hud.isDestroyed && !hud.BarsAtRest() && wall.Elapsed.TotalSeconds < 10;)
            yield return null;
        if (came == null) Debug.Log(tag + t.Name + ": the replay brought none");
        else done(came);
    }

    // The battle left by the game's own way back, once its window was
    // pictured: back in the main scene, on the mines' log, with the board
    // gone and nothing awaited.
    private IEnumerator LeaveTheReplay(WindowManager windows)
    {
        BattleSceneController board = BattleSceneController.get_Instance();
        if (board != null && board.GetInstanceID() != 0) BattleSceneController.ReturnToMainScene();
        System.Diagnostics.Stopwatch wall = System.Diagnostics.Stopwatch.StartNew();
        for (int quiet = 0; quiet < QuietFrames && wall.Elapsed.TotalSeconds < 60;)
        {
            yield return null;
            board = BattleSceneController.get_Instance();
            bool back = (board == null || board.GetInstanceID() == 0) && Application.loadedLevel == SceneLoader.MainScene &&
                        windows.FindWindow<LoadingWindow>() == null && !Awaiting() && BundleLoader.loadsPending == 0;
            quiet = back ? quiet + 1 : 0;
        }
    }
}
