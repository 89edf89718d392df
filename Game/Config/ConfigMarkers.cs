// Texts that tables, ports and windows share.
public static class ConfigMarkers
{
    // No entry: an empty skill list, an empty equipment slot that the server
    // sends, a missing attached card.
    public const string None = "-";

    // A text flag field is set when it equals this.
    public const string Flag = "1";
}
