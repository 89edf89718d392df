// The background picture behind the windows.
public class BackGroundWindow : WindowBase
{
    public static bool hidden;

    public static void Hide(bool hide) { hidden = hide; }

    // The picture's name the background shows.
    public static string background;

    public static void ChangeBackground(string name) { background = name; }
}
