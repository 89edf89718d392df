namespace NuvraEngine.UI
{
    public enum FillShape
    {
        Horizontal = 0,
        Vertical = 1,
        RadialQuarter = 2,
        RadialHalf = 3,
        RadialFull = 4
    }
}
