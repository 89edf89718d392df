// Receives a reply, a push or a time-out notice, with the connection it
// came on.
public delegate void ReplyCallback(Connect connection, ErlKVMessage message);
