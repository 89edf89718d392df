// Asks the server for one kind of the player's data again; the reply is the
// player's record, read as at the login, and the callback (when given)
// runs after it.
using System;

public class PlayerRefreshPort : PortBase
{
    // The kind that asks for the player's own record.
    public const string PlayerKind = "player";

    private Action callback;

    public void Access(string kind, Action callback)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.PlayerRefreshCommand);
        m.Put(ProtocolLiterals.KindKey, new ErlString(kind ?? ""));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        PlayerInfoPort.ReadPlayer(message);
        if (callback != null) callback();
    }
}
