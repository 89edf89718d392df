namespace NuvraEngine.UI
{
    // Plain, autocorrecting, or hidden (every character drawn as the mask).
    public enum TextEntryInputKind
    {
        Plain = 0,
        Autocorrect = 1,
        Hidden = 2,
    }
}
