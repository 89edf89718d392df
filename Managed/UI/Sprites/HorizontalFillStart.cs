namespace NuvraEngine.UI
{
    public enum HorizontalFillStart
    {
        Left = 0,
        Right = 1
    }
}
