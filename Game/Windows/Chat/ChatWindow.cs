// The chat channels.
public class ChatWindow : TitledWindow
{
    public const string TitleKey = "title_chat";
    public override string TitleTextKey { get { return TitleKey; } }
}
