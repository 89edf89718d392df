// A scene loader for the tests outside the engine: a requested scene
// "loads" at once (its callbacks run) and is recorded instead of loading.
public class RecordingSceneLoader : SceneLoader
{
    public static int lastScene = -1;

    public static void Install()
    {
        lastScene = -1;
        Instance = new RecordingSceneLoader();
    }

    public override void StartLoad()
    {
        lastScene = level;
        if (onStart != null) onStart();
        if (onDone != null) onDone();
        level = -1;
    }
}
