namespace NuvraEngine.UI
{
    // How the width and height ratios of the screen to the design combine.
    public enum ScreenMatchRule
    {
        BlendWidthHeight = 0,
        FitWhole = 1,
        FillWhole = 2
    }
}
