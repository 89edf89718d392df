// Plain-framing pong: any message ends the pending ping.
public class PongHandler : ConnectHandler
{
    public override void OnMessage(Connect connection, ErlKVMessage message)
    {
        connection.RoundTrip = TimeKit.NowMs - connection.PingSentAt;
        connection.PingSentAt = 0;
    }
}
