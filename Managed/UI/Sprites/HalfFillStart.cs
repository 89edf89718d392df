namespace NuvraEngine.UI
{
    public enum HalfFillStart
    {
        Bottom = 0,
        Left = 1,
        Top = 2,
        Right = 3
    }
}
