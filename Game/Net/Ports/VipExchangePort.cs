// The VIP exchange of gems for money: the entry's id goes out; the reply's
// gems left become the player's balance before the caller is told (the
// money comes with the server's own update). A refused exchange is told in
// a box and changes nothing.
using System;

public class VipExchangePort : PortBase
{
    private Action callback;

    public void Exchange(int entryId, Action callback)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.VipExchangeCommand);
        m.Put(ProtocolLiterals.IdKey, new ErlInt(entryId));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        Action done = callback;
        callback = null;
        string status = ReplyStatus(message);
        if (status != ProtocolLiterals.SuccessStatus)
        {
            MaskWindow.Unlock();
            MessageWindow.Show(TextTableManager.GetInstance().GetText(status == "" ? RefusedTextKey : status));
            return;
        }
        ErlTerm gems = message.Get(ProtocolLiterals.ValueKey) as ErlTerm;
        if (gems == null) throw new ReplyFormatException("the VIP exchange's reply holds no balance");
        PlayerManager.GetInstance().player.currency2 = ReplyTerms.Int(gems, "VIP exchange balance");
        if (done != null) done();
    }

    public const string RefusedTextKey = "vip_exchange_refused";
}
