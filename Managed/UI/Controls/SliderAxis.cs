namespace NuvraEngine.UI
{
    public enum SliderAxis
    {
        Horizontal = 0,
        Vertical = 1
    }
}
