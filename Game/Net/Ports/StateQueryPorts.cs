// Small requests of the main menu: the state query that the way back to
// the menu sends without waiting for an answer, and the indexed query that
// asks for one of three fixed data sets before a feature window opens, and
// the read mark of a bulletin.
using System;

public class StateQueryPort : PortBase
{
    public void Access(int value)
    {
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.StateQueryCommand);
        m.Put(ProtocolLiterals.ValueKey, new ErlInt(value));
        SendWithoutReply(m);
    }
}

public class IndexedQueryPort : PortBase
{
    // The data set each index asks for.
    public static readonly string[] Queries =
    {
        ProtocolLiterals.IndexedQueryActivityList,
        ProtocolLiterals.IndexedQueryActivityInfo,
        ProtocolLiterals.IndexedQuerySwitchFour,
    };

    private Action callback;

    public void Access(Action callback, int index)
    {
        if (index < 0 || index >= Queries.Length)
            throw new ArgumentOutOfRangeException("index", index, "an indexed query is one of " + Queries.Length);
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.IndexedQueryCommand);
        m.Put(ProtocolLiterals.IndexedQueryKey, new ErlString(Queries[index]));
        Send(m);
    }

    // Whatever the server answers, the caller goes on; the reply's data are
    // read by the window that opens.
    public override void ReadReply(ErlKVMessage message)
    {
        Action c = callback;
        callback = null;
        if (c != null) c();
    }
}

// Tells the server that the player has read a bulletin.
public class BulletinReadPort : PortBase
{
    private Action callback;

    public void Access(int bulletinId, Action callback)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.BulletinReadCommand);
        m.Put(ProtocolLiterals.IdKey, new ErlInt(bulletinId));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        Action c = callback;
        callback = null;
        if (c != null) c();
    }
}
