// Receives what a connection reads: decoded messages from game connections,
// raw frame bodies from plain ones.
public class ConnectHandler
{
    public virtual void OnMessage(Connect connection, ErlKVMessage message) { }

    public virtual void OnData(Connect connection, ByteBuffer frame) { }
}
