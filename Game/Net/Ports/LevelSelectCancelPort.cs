// Tells the server the player left the level choice; no reply is awaited.
public class LevelSelectCancelPort : PortBase
{
    public void Access()
    {
        SendWithoutReply(new ErlKVMessage(ProtocolLiterals.LevelSelectCancelCommand));
    }
}
