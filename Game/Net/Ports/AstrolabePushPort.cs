// A snapshot of the goddess astrolabe's state: the manager changes its state
// in place and applies the capacity bonuses' changes.
public class AstrolabePushPort : PortBase
{
    public override void ReadReply(ErlKVMessage message)
    {
        GoddessAstrolabeManager.GetInstance().UpdateInfo(message);
    }
}
