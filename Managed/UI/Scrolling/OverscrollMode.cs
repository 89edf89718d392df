namespace NuvraEngine.UI
{
    // How a scroll area keeps its content inside the viewport.
    public enum OverscrollMode
    {
        Free = 0,
        Elastic = 1,
        Clamped = 2
    }
}
