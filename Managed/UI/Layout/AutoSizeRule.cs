namespace NuvraEngine.UI
{
    public enum AutoSizeRule
    {
        None = 0,
        UseMinimum = 1,
        UseDesired = 2
    }
}
