// The background picture behind the windows.
public static class BackGroundWindow
{
    public static bool hidden;

    public static void Hide(bool hide) { hidden = hide; }
}
