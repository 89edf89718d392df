// A request that awaits its reply.
public class PendingRequest
{
    public Connect connection;
    public ReplyCallback callback;
    public object argument;
    public int serial;
    // The request's command, for the log when its reply is waited for too long.
    public string command;
    public long expiry;
    // Told when the request ends without a readable reply (null: the
    // default callback gets the old time-out notice instead).
    public RequestFailedCallback failed;
}
