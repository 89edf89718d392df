// Shows the award groups of a push with the display chosen by its kind text.
// Until the award windows exist it keeps what it was asked to show.
public static class AwardDisplayHelper
{
    public static string lastKind;
    public static AwardResult[] lastResults;

    public static void Show(string kind, AwardResult[] results)
    {
        lastKind = kind;
        lastResults = results;
    }
}
