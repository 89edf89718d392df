// A window that counts how often it was shown again.
public class CountingWindow : WindowBase
{
    public int shows;

    public override void ShowWindow()
    {
        shows++;
        base.ShowWindow();
    }
}
