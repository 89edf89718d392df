// The goddess astrolabe's state: its manager reads the whole message.
public class AstrolabePushPort : PortBase
{
    public override void ReadReply(ErlKVMessage message)
    {
        GoddessAstrolabeManager.GetInstance().ParseReply(message);
    }
}
