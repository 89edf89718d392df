namespace NuvraEngine.UI
{
    // One line, or several lines with Enter either finishing or breaking.
    public enum TextEntryLineMode
    {
        OneLine = 0,
        ManyLinesEnterFinishes = 1,
        ManyLinesEnterBreaks = 2,
    }
}
