// Asks for the ladder's season by page (0 is the running one). The reply is
// {season id, end seconds}; it becomes the ladder manager's season. Any
// other reply leaves the season as it was and is logged; the caller hears
// back either way.
using System;

public class LadderSeasonPort : PortBase
{
    private Action callback;

    public void Access(int page, Action callback)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.LadderSeasonCommand);
        m.Put(ProtocolLiterals.LadderSeasonPageKey, new ErlInt(page));
        // It only reads: lost with its connection, it is asked again.
        repeatWhenLost = true;
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        Action call = callback;
        callback = null;
        try
        {
            ErlTerm[] e = ReplyTerms.Tuple(ReplyValue(message), 2, "ladder season");
            LadderSeason season = new LadderSeason
            {
                id = ReplyTerms.Int(e[0], "ladder season id"),
                endSeconds = ReplyTerms.Int(e[1], "ladder season end"),
            };
            LadderManager.GetInstance().season = season;
        }
        catch (ReplyFormatException x)
        {
            EngineLog.LogError("ladder season: " + x.Message);
        }
        if (call != null) call();
    }
}
