namespace NuvraEngine.UI
{
    public enum GridFillAxis
    {
        Horizontal = 0,
        Vertical = 1
    }
}
