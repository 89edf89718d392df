// Plain-framing ping answer: the frame carries the time the server saw.
public class PingHandler : ConnectHandler
{
    public override void OnData(Connect connection, ByteBuffer frame)
    {
        long t = (long)frame.ReadDouble();
        connection.RoundTrip = t - connection.PingSentAt;
        connection.PingSentAt = 0;
    }
}
