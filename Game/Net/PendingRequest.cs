// A request that awaits its reply.
public class PendingRequest
{
    public Connect connection;
    public ReplyCallback callback;
    public object argument;
    public int serial;
    public long expiry;
}
