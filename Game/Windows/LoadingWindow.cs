// The loading screen shown during scene changes.
public class LoadingWindow : WindowBase
{
    public static bool loading;
}
