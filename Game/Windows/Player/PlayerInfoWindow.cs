// The player's own information.
public class PlayerInfoWindow : TitledWindow
{
    public const string TitleKey = "title_player_info";
    public override string TitleTextKey { get { return TitleKey; } }
    // The number a chat link asked the server for.
    [System.NonSerialized] public int subject;
}
