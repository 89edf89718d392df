// The on-screen debug log of the development build. Until the screen panel
// exists its lines go to the game log.
public static class UIDebugLog
{
    // Whether the screen shows what the event camera's raycasts hit.
    public static bool showRaycastInfo;

    public static void Log(params object[] parts)
    {
        global::Log.Debug(string.Join(" ", System.Array.ConvertAll(parts, p => System.Convert.ToString(p))));
    }
}
