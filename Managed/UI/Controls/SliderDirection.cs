namespace NuvraEngine.UI
{
    // The side a slider's value grows toward.
    public enum SliderDirection
    {
        TowardRight = 0,
        TowardLeft = 1,
        TowardTop = 2,
        TowardBottom = 3
    }
}
