// The growth fund's requests: a purchase under the growth key, an award
// claim under the common id key and the fund's state with no key. Each reply
// is the info reply [kind, ...] that the manager reads, or a purchase's
// status the manager keeps; the caller's
// callback runs afterwards, once, even when the reply does not read, so the
// window can refresh.
using System;

public class GrowUpAwardPort : PortBase
{
    public void Access(string value, Action callback)
    {
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.GrowUpBuyCommand);
        m.Put(ProtocolLiterals.GrowUpKey, new ErlString(value));
        Send(m, callback, true);
    }

    public void AccessClaim(string value, Action callback)
    {
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.GrowUpClaimCommand);
        m.Put(ProtocolLiterals.IdKey, new ErlString(value));
        Send(m, callback, false);
    }

    public void AccessQuery(Action callback)
    {
        Send(new ErlKVMessage(ProtocolLiterals.GrowUpInfoCommand), callback, false);
    }

    // Each request keeps its own callback and kind: the menu and the
    // notices' growth tab may ask for the state together, and each is
    // called back on its own reply.
    private void Send(ErlKVMessage message, Action callback, bool purchase)
    {
        Send(message, delegate(ErlKVMessage reply) { Read(reply, purchase, callback); });
    }

    public override void ReadReply(ErlKVMessage message) { Read(message, false, null); }

    private static void Read(ErlKVMessage message, bool purchase, Action callback)
    {
        ErlTerm value = ReplyTerms.Optional(message, ProtocolLiterals.CommonReplyKey);
        ErlTerm[] info = ReplyTerms.IsSequence(value) ? ReplyTerms.Elements(value, "growth-fund info") : null;
        if (info != null && info.Length > 0) GrowUpAwardManager.GetInstance().ApplyInfo(info);
        else if (purchase && ReplyTerms.IsScalar(value)) GrowUpAwardManager.GetInstance().statusText = value.GetValueText();
        else Log.Error("growth fund reply not read: " + message, null);
        if (callback != null) callback();
    }
}
