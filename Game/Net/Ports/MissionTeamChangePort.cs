// Changes the mission team to the given card uids, sent as one joined text.
using System;
using System.Collections.Generic;

public class MissionTeamChangePort : PortBase
{
    private const string SwapLogPrefix = "mission team swap ";

    private Action<List<string>> callback;
    private List<string> uids;

    public void Access(List<string> uids, Action<List<string>> callback)
    {
        SendTeam(ProtocolLiterals.MissionTeamChangeCommand, uids, callback);
    }

    protected void SendTeam(string command, List<string> uids, Action<List<string>> callback)
    {
        if (uids == null || uids.Count == 0) throw new ArgumentException("a mission team needs a card");
        string joined = FieldJoin.Join(uids, ProtocolLiterals.ListSeparator);
        this.uids = uids;
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(command);
        m.Put(ProtocolLiterals.UidListKey, new ErlString(joined));
        Send(m);
        if (command == ProtocolLiterals.MissionTeamSwapCommand) Log.Debug(SwapLogPrefix + joined);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        string status = ReplyTerms.Status(message);
        if (status == ProtocolLiterals.SuccessStatus)
        {
            if (callback != null) callback(uids);
            return;
        }
        MessageWindow.Show(status);
        callback = null;
    }
}
