namespace NuvraEngine.UI
{
    public enum ColorFadeChannels
    {
        All = 0,
        // Alpha stays at its start value.
        ColorOnly = 1,
        // Red, green and blue stay at their start values.
        AlphaOnly = 2,
    }
}
