// The growth fund view's requests, each for one notice: the options on
// offer, the purchase of one option and the claim of one award step. The
// options reply goes to the notice's fund record; a reply that does not
// read is logged, keeps the record as it was, and the caller still hears.
using System;

public class GrowthFundOptionPort : PortBase
{
    private Action callback;
    private int sid;

    public void Access(int noticeSid, Action callback)
    {
        this.callback = callback;
        sid = noticeSid;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.GrowthFundOptionCommand);
        m.Put(ProtocolLiterals.NoticeIdKey, new ErlInt(noticeSid));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        Action call = callback;
        callback = null;
        try
        {
            GrowthFundRecord.Of(sid).ReadOptions(ReplyTerms.Need(message, ProtocolLiterals.CommonReplyKey));
        }
        catch (ReplyFormatException e)
        {
            Log.Error("growth fund options not read: " + e.Message, null);
        }
        if (call != null) call();
    }
}

// The reply is a status: the success literal or the reason of a refusal.
public class GrowthFundBuyPort : PortBase
{
    private Action<string> callback;

    public void Access(int noticeSid, int optionId, Action<string> callback)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.GrowthFundBuyCommand);
        m.Put(ProtocolLiterals.NoticeIdKey, new ErlInt(noticeSid));
        m.Put(ProtocolLiterals.IdKey, new ErlInt(optionId));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        string status = ReplyStatus(message);
        Action<string> call = callback;
        callback = null;
        if (call != null) call(status);
    }
}

// The reply is [success literal, awards] for a claim the server made, or a
// plain status for one it refused; awards that do not read count as a
// refusal.
public class GrowthFundClaimPort : PortBase
{
    private Action<string, PrizeSample[]> callback;

    public void Access(int noticeSid, int awardId, Action<string, PrizeSample[]> callback)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.GrowthFundClaimCommand);
        m.Put(ProtocolLiterals.NoticeIdKey, new ErlInt(noticeSid));
        m.Put(ProtocolLiterals.IdKey, new ErlInt(awardId));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        Action<string, PrizeSample[]> call = callback;
        callback = null;
        string status = "";
        PrizeSample[] awards = new PrizeSample[0];
        ErlTerm value = ReplyTerms.Optional(message, ProtocolLiterals.CommonReplyKey);
        try
        {
            if (ReplyTerms.IsSequence(value))
            {
                ErlTerm[] r = ReplyTerms.Tuple(value, 2, "growth fund claim");
                awards = ServerNotice.ReadAwardList(r[1]);
                status = r[0].GetValueText();
            }
            else if (value != null) status = value.GetValueText();
        }
        catch (ReplyFormatException e)
        {
            Log.Error("growth fund claim not read: " + e.Message, null);
            status = "";
            awards = new PrizeSample[0];
        }
        if (call != null) call(status, awards);
    }
}
