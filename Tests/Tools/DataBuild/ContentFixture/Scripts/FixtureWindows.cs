// A window of the fixture, for the lint's window rules: the lint finds
// window classes by their base's name, their prefabs by the window
// manager's folder constant and their open forms by the manager's generic
// open calls, as in the game.
using NuvraEngine;

public abstract class WindowBase : MonoBehaviour
{
    public bool isPopup;
}

public class FixtureWindow : WindowBase
{
}

public class UIPanel : MonoBehaviour
{
    public int mDepth;
}

public static class WindowManager
{
    public const string PrefabFolder = "UI/";

    public static void OpenPopup<T>() where T : WindowBase { OpenWindowCore<T>(true); }
    public static void OpenWindow<T>() where T : WindowBase { OpenWindowCore<T>(false); }
    public static void OpenWindowCore<T>(bool isPopup) where T : WindowBase { }
}

// The fixture window is opened as a popup.
public static class FixtureMenu
{
    public static void ShowFixtureWindow() { WindowManager.OpenPopup<FixtureWindow>(); }
}

// A window that has its prefab but that no code opens: the lint lets it be
// only with its row in Lint/unreached-classes.list.
public class FixtureSpareWindow : WindowBase
{
}

// A component the code adds by its type, not through the generic call: it
// runs, so it needs no row.
public class FixtureAddedMarker : MonoBehaviour
{
    public static void AddTo(GameObject go) { go.AddComponent(typeof(FixtureAddedMarker)); }
}
