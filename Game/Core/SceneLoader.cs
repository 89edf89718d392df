// Scene changes the game flow asks for. The engine side installs the loader;
// until then a request is only recorded and its callback runs at once.
using System;

public static class SceneLoader
{
    public const int MainScene = 1;
    // The load mode of the main scene after a login.
    public const int MainSceneMode = 4;

    public static int lastScene = -1;
    public static Action<int, object, Action> loader;

    public static void LoadScene(int scene, object argument, Action callback)
    {
        lastScene = scene;
        if (loader != null) loader(scene, argument, callback);
        else if (callback != null) callback();
    }

    public static bool lastShowLoading;

    public static void LoadSceneEx(int scene, bool showLoading, object argument, Action callback)
    {
        lastShowLoading = showLoading;
        LoadScene(scene, argument, callback);
    }
}
