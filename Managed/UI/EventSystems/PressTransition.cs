namespace NuvraEngine.EventSystems
{
    // What a button did since the last frame.
    public enum PressTransition
    {
        Pressed = 0,
        Released = 1,
        PressedAndReleased = 2,
        NotChanged = 3,
    }
}
