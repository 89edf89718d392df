// The texts the astrolabe's windows make of the star records.
public static class AstrolabeTexts
{
    public const string LitLineKey = "astrolabe_star_lit";

    // The message line of a star that was just lit.
    public static string LitLine(GoddessAstrolabeSample star)
    {
        return TextTableManager.GetInstance().GetTextWithOneArg(LitLineKey, star.name);
    }
}
