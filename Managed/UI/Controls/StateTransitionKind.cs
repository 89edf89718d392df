namespace NuvraEngine.UI
{
    public enum StateTransitionKind
    {
        None = 0,
        ColourTint = 1,
        SpriteSwap = 2,
        AnimatorTrigger = 3
    }
}
