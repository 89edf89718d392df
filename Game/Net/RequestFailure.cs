// Why a request ended without a reply its owner can read: no reply within
// its time limit, a reply whose frame or terms could not be read, or its
// connection closed under it. The reason is for the log; the kind picks the
// words the player reads (for a lost connection, only once its handling has
// logged in again, when the request is not simply sent once more).
public class RequestFailure
{
    public enum Kind { TimedOut, Unreadable, ConnectionLost }

    public readonly Kind kind;
    public readonly string command;
    public readonly string reason;

    public RequestFailure(Kind kind, string command, string reason)
    {
        this.kind = kind;
        this.command = command;
        this.reason = reason;
    }

    public override string ToString()
    {
        string what = kind == Kind.TimedOut ? "no reply to " : kind == Kind.Unreadable ? "unreadable reply to " : "connection lost under ";
        return what + (command ?? "?") + (string.IsNullOrEmpty(reason) ? "" : ": " + reason);
    }
}
