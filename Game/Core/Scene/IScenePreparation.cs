// A scene that prepares itself once it has started: the battle sets its
// board on its own preload, the mission road loads its own batch of
// bundles. The scene loader keeps the loading window up, its bar following
// this scene's own progress, until the scene is ready or says it cannot be
// (it then tells the player and offers the way back itself). Several loads
// may run at once, so the resource manager's shared progress cannot tell.
public interface IScenePreparation
{
    bool PreparationReady { get; }
    bool PreparationFailed { get; }

    // 0 to 1; 1 once ready or failed.
    float PreparationProgress { get; }
}

// How a scene that cannot be prepared is logged: one error line saying what
// and why, the trace beside it for the developer.
public static class UnpreparedScene
{
    public static void Report(string line, string why, System.Exception e)
    {
        Log.Error(line + why + (e == null ? "" : " (" + e.GetType().Name + ": " + e.Message + ")"), null);
        if (e != null) Log.Debug(e);
    }
}
