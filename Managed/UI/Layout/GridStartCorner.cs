namespace NuvraEngine.UI
{
    public enum GridStartCorner
    {
        TopLeft = 0,
        TopRight = 1,
        BottomLeft = 2,
        BottomRight = 3
    }
}
