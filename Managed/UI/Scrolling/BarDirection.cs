namespace NuvraEngine.UI
{
    // The side a scroll position bar's position grows toward.
    public enum BarDirection
    {
        TowardRight = 0,
        TowardLeft = 1,
        TowardTop = 2,
        TowardBottom = 3
    }
}
