namespace NuvraEngine.UI
{
    public enum BarAxis
    {
        Horizontal = 0,
        Vertical = 1
    }
}
