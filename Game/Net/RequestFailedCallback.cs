// Receives the end of a request that got no reply it could read: the
// connection it was sent on and what went wrong. A request's owner hears of
// it this way instead of waiting for a reply that will not come.
public delegate void RequestFailedCallback(Connect connection, RequestFailure failure);
