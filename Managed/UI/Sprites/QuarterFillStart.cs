namespace NuvraEngine.UI
{
    public enum QuarterFillStart
    {
        BottomLeft = 0,
        TopLeft = 1,
        TopRight = 2,
        BottomRight = 3
    }
}
