// Looks a guild member up by player id. The reply carries the member's
// player record in the form of the player query's, with his team, or the
// not-found status;
// the caller is told which, with the record when there is one. Any other
// reply is logged and the caller hears nothing, so a waiting screen lock is
// freed here.
using System;

public class GuildMemberQueryPort : PortBase
{
    private Action<bool, PvpOppInfo> callback;

    public void Access(string playerId, Action<bool, PvpOppInfo> callback)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.GuildMemberQueryCommand);
        m.Put(ProtocolLiterals.GuildMemberQueryKey, new ErlString(playerId ?? ""));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        Action<bool, PvpOppInfo> done = callback;
        callback = null;
        ErlTerm value = ReplyValue(message);
        ErlAtom status = value as ErlAtom;
        if (status != null)
        {
            if (status.Value == ProtocolLiterals.GuildMemberNotFoundStatus)
            {
                if (done != null) done(false, null);
            }
            else
            {
                EngineLog.LogError("guild member query: unknown status " + status.Value);
                MaskWindow.Unlock();
            }
            return;
        }
        PvpOppInfo record;
        try
        {
            record = LadderPlayerDetailPort.ReadRecord(value);
        }
        catch (ReplyFormatException e)
        {
            EngineLog.LogError("guild member query: " + e.Message);
            MaskWindow.Unlock();
            return;
        }
        // The member's team beside his record, as the player query reads it:
        // his profile's team button opens the book on it.
        ChatManager.GetInstance().viewedPlayer = PlayerQueryPort.ReadViewedTeam(message, record);
        if (done != null) done(true, record);
    }
}
