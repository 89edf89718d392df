namespace NuvraEngine.UI
{
    public enum ToggleTransitionKind
    {
        None = 0,
        Fade = 1
    }
}
