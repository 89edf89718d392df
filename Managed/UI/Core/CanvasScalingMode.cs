namespace NuvraEngine.UI
{
    // How a canvas scale driver chooses the scale.
    public enum CanvasScalingMode
    {
        FixedPixelScale = 0,
        ScreenProportional = 1,
        PhysicalProportional = 2
    }
}
