// The hero road's one request: the road the argument names.
public class HeroRoadPort : PortBase
{
    public void Access(string argument)
    {
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.HeroRoadCommand);
        m.Put(ProtocolLiterals.IdKey, new ErlString(argument ?? ""));
        SendWithoutReply(m);
    }
}
