namespace NuvraEngine.EventSystems
{
    public enum AxisDirection
    {
        Left = 0,
        Up = 1,
        Right = 2,
        Down = 3,
        None = 4,
    }
}
