// A command router that also passes decoded messages to one callback.
public class CallbackRouter : CommandRouter
{
    public ReplyCallback messageCallback;

    public override void OnMessage(Connect connection, ErlKVMessage message)
    {
        if (messageCallback != null) messageCallback(connection, message);
    }
}
