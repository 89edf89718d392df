// A chat view: the main screen's and the chat list's. The chat manager
// refreshes the ones the window manager keeps after each message.
public class ChatViewWindow : WindowBase
{
    public int refreshes;

    public override void Refresh() { refreshes++; }
}
