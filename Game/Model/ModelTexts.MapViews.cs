// Text keys of the map screens' views.
public static partial class ModelTexts
{
    public const string LadderPlateTitleKey = "ladder_plate_title";
}
