namespace NuvraEngine.UI
{
    public enum VerticalFillStart
    {
        Bottom = 0,
        Top = 1
    }
}
