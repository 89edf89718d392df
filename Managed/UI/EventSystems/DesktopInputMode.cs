namespace NuvraEngine.EventSystems
{
    // The one input mode of the desktop processor.
    public enum DesktopInputMode
    {
        MouseAndKeys = 0,
    }
}
