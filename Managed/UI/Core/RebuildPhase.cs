namespace NuvraEngine.UI
{
    // The phases of one rebuild pass: three over the layout queue, two over
    // the graphic queue.
    public enum RebuildPhase
    {
        LayoutPrepare = 0,
        LayoutMain = 1,
        LayoutFinish = 2,
        GraphicMain = 3,
        GraphicLate = 4,
    }
}
