namespace NuvraEngine.UI
{
    public enum AspectKeepMode
    {
        Off = 0,
        WidthDrivesHeight = 1,
        HeightDrivesWidth = 2,
        FitInsideParent = 3,
        CoverParent = 4
    }
}
