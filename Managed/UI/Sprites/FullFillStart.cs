namespace NuvraEngine.UI
{
    public enum FullFillStart
    {
        Bottom = 0,
        Right = 1,
        Top = 2,
        Left = 3
    }
}
