// Small helpers of the login windows for parts that may have no engine
// object (a window built in code rather than from its prefab).
using NuvraEngine;

public static class WindowParts
{
    public static bool Live(Component c) { return c != null && c.GetInstanceID() != 0; }

    public static void Show(Component c, bool on)
    {
        if (Live(c)) c.gameObject.SetActive(on);
    }

    public static void Show(GameObject g, bool on)
    {
        if (g != null && g.GetInstanceID() != 0) g.SetActive(on);
    }

    public static bool IsShown(GameObject g)
    {
        return g != null && g.GetInstanceID() != 0 && g.activeSelf;
    }
}
