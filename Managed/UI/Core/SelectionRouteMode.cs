namespace NuvraEngine.UI
{
    // How a control takes part in directional moves. LeftRight and UpDown act
    // as bit flags (AllDirections holds both).
    public enum SelectionRouteMode
    {
        NoRouting = 0,
        LeftRight = 1,
        UpDown = 2,
        AllDirections = 3,
        FixedTargets = 4,
    }
}
