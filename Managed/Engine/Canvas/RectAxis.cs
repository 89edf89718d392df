namespace NuvraEngine
{
    public enum RectAxis
    {
        Horizontal = 0,
        Vertical = 1
    }
}
