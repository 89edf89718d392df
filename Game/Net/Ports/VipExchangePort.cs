// The VIP exchange: an entry's gems for money, the claim of its prizes and
// the state of that claim. Every reply may carry the claim's state (0
// claimable, 1 not) under StateKey and the offer's end date ({day, month,
// year}) under DateKey; the reader stores both in the notice manager before
// the caller is told. An exchange's reply holds the gems left, which become
// the player's balance (the money comes with the server's own update). A
// refused request is told in a box, frees the screen and changes nothing.
using System;

public class VipExchangePort : PortBase
{
    private Action callback;
    private bool exchanging;

    public void Exchange(int entryId, Action callback)
    {
        this.callback = callback;
        exchanging = true;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.VipExchangeCommand);
        m.Put(ProtocolLiterals.IdKey, new ErlInt(entryId));
        Send(m);
    }

    public void Claim(Action callback)
    {
        this.callback = callback;
        exchanging = false;
        Send(new ErlKVMessage(ProtocolLiterals.VipExchangeClaimCommand));
    }

    public void RequestState(Action callback)
    {
        this.callback = callback;
        exchanging = false;
        Send(new ErlKVMessage(ProtocolLiterals.VipExchangeStateCommand));
    }

    public override void ReadReply(ErlKVMessage message)
    {
        Action done = callback;
        bool exchange = exchanging;
        callback = null;
        exchanging = false;
        string status = ReplyStatus(message);
        if (status != ProtocolLiterals.SuccessStatus)
        {
            MaskWindow.Unlock();
            MessageWindow.Show(TextTableManager.GetInstance().GetText(status == "" ? RefusedTextKey : status));
            return;
        }
        // Everything is read before anything is stored.
        int gems = 0;
        if (exchange)
        {
            ErlTerm balance = message.Get(ProtocolLiterals.ValueKey) as ErlTerm;
            if (balance == null) throw new ReplyFormatException("the VIP exchange's reply holds no balance");
            gems = ReplyTerms.Int(balance, "VIP exchange balance");
        }
        ErlTerm state = message.Get(ProtocolLiterals.StateKey) as ErlTerm;
        int claimState = state == null ? -1 : ReplyTerms.Int(state, "VIP exchange claim state");
        ErlTerm dateTerm = message.Get(ProtocolLiterals.DateKey) as ErlTerm;
        int[] date = null;
        if (dateTerm != null)
        {
            ErlTerm[] d = ReplyTerms.Tuple(dateTerm, 3, "VIP exchange end date");
            date = new[] { ReplyTerms.Int(d[0], "day"), ReplyTerms.Int(d[1], "month"), ReplyTerms.Int(d[2], "year") };
        }
        NoticeManager notices = NoticeManager.GetInstance();
        if (exchange) PlayerManager.GetInstance().player.currency2 = gems;
        if (claimState >= 0) notices.switchOn = claimState == 0;
        if (date != null) notices.vipExchangeEndDate = date;
        if (done != null) done();
    }

    public const string RefusedTextKey = "vip_exchange_refused";
}
