// The game's connection pool: game connections handled by the request
// dispatcher, kept alive by a ping message whose reply gives the round trip.
public class GameConnectPool : ConnectPool
{
    public const long PingTimeout = 10000;

    public bool heartbeatSuppressed;

    public override Connect CreateConnect(string host, int port)
    {
        GameConnect c = new GameConnect();
        c.Handler = RequestDispatcher.Instance;
        c.Open(host, port);
        return c;
    }

    public override void Heartbeat()
    {
        long now = TimeKit.NowMs;
        Connect[] all = connects.ToArray();
        for (int i = all.Length - 1; i >= 0; i--)
        {
            GameConnect c = all[i] as GameConnect;
            if (c == null || !c.IsConnected()) continue;
            c.PingSentAt = now;
            RequestDispatcher.Instance.Send(c, new ErlKVMessage(ProtocolLiterals.PingCommand), OnPingReply, null, PingTimeout);
        }
    }

    public void OnPingReply(Connect connection, ErlKVMessage message)
    {
        MaskWindow.HideWaitingNow();
        connection.RoundTrip = TimeKit.NowMs - connection.PingSentAt;
    }

    public void HeartbeatIfReady()
    {
        if (heartbeatSuppressed) return;
        foreach (Connect c in connects)
        {
            if (c.IsConnected())
            {
                Heartbeat();
                return;
            }
        }
    }
}
