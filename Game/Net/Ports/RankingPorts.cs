// The rankings: kinds 1 to 7 in one reply, the PvP opponents (kind 8) with
// a follow-up request for the listed opponents' details. A list still fresh
// in the rank manager is served without a request.
using System;

public class RankListPort : PortBase
{
    private Action callback;

    public void Access(int kind, Action callback)
    {
        if (RankManager.GetInstance().IsFresh(kind))
        {
            if (callback != null) callback();
            return;
        }
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.RankListCommand);
        m.Put(ProtocolLiterals.RankKindKey, new ErlInt(kind));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = ReplyValue(message);
        if (!ReplyTerms.IsSequence(value))
        {
            callback = null;
            MessageWindow.Show(value == null ? "" : value.GetValueText());
            return;
        }
        RankManager.GetInstance().ReadRankings(value);
        if (callback != null) callback();
    }
}

public class PvpRankPort : PortBase
{
    private Action callback;
    private bool awaitingDetails;

    public void Access(Action callback)
    {
        if (RankManager.GetInstance().IsFresh(RankManager.OpponentKind))
        {
            if (callback != null) callback();
            return;
        }
        this.callback = callback;
        awaitingDetails = false;
        Send(new ErlKVMessage(ProtocolLiterals.PvpRankCommand));
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = ReplyValue(message);
        RankManager ranks = RankManager.GetInstance();
        if (awaitingDetails)
        {
            awaitingDetails = false;
            if (value != null) ranks.StoreOpponentDetails(value);
            Finish();
            return;
        }
        System.Collections.Generic.List<string> ids = ranks.ReadOpponentRanking(value);
        if (ids.Count == 0)
        {
            Finish();
            return;
        }
        awaitingDetails = true;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.PvpRankDetailsCommand);
        m.Put(ProtocolLiterals.PvpRankIdsKey, new ErlString(string.Join(ProtocolLiterals.ListSeparator, ids.ToArray())));
        Send(m);
    }

    private void Finish()
    {
        Action call = callback;
        callback = null;
        if (call != null) call();
    }
}
