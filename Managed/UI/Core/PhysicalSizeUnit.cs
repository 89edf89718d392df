namespace NuvraEngine.UI
{
    // The unit UI sizes are authored in when they keep a physical size.
    public enum PhysicalSizeUnit
    {
        Centimeters = 0,
        Millimeters = 1,
        Inches = 2,
        Points = 3,
        Picas = 4
    }
}
