// Raised when the byte stream of a connection can no longer be followed
// (a bad length, an oversized frame, a body that does not inflate). The
// connection that raised it is closed.
using System;

public class ConnectionProtocolException : Exception
{
    public ConnectionProtocolException(string message) : base(message) { }

    public ConnectionProtocolException(string message, Exception inner) : base(message, inner) { }
}
