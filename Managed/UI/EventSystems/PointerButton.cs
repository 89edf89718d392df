namespace NuvraEngine.EventSystems
{
    // Mouse buttons 0, 1 and 2 of the engine's input.
    public enum PointerButton
    {
        Left = 0,
        Right = 1,
        Middle = 2,
    }
}
