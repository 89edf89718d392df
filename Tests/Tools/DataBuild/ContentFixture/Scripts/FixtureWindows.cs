// A window of the fixture, for the lint's window rule: the lint finds
// window classes by their base's name and their prefabs by the window
// manager's folder constant, as in the game.
using NuvraEngine;

public abstract class WindowBase : MonoBehaviour
{
}

public class FixtureWindow : WindowBase
{
}

public static class WindowManager
{
    public const string PrefabFolder = "UI/";
}
