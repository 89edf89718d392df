// Text ids of the lucky draws.
public static partial class ModelTexts
{
    public const string DrawStartsTextId = "draw_starts";
    public const string DrawEndsTextId = "draw_ends";
    public const string DrawEndedTextId = "draw_ended";
    public const string DrawFreePullsTextId = "draw_free_pulls";
    public const string DrawPullCountTextId = "draw_pull_count";
    public const string DrawCostPrefix = "x";
}
