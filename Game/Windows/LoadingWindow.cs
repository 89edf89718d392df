// The loading screen shown during scene changes, with its progress bar.
public class LoadingWindow : WindowBase
{
    public static bool loading;

    // The bar's value, 0 to 1, as the scene loader hands it over.
    public float progress;
    // While set the scene loader leaves the bar alone.
    public bool holdProgress;

    public void SetProgress(float value)
    {
        progress = value;
    }
}
