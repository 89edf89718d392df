// The remake offers of the activity notices: claiming an offer's target
// piece, which comes by mail, and remaking the held source piece into the
// target, paid with a count of the offer's material and currency for the
// rest.
using System;

public class EquipRemakePort : PortBase
{
    private Action callback;

    public void Claim(int offerId, Action callback)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.EquipRemakeClaimCommand);
        m.Put(ProtocolLiterals.RemakeOfferKey, new ErlInt(offerId));
        Send(m);
    }

    public void Remake(int offerId, int count, Action callback)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.EquipRemakeCommand);
        m.Put(ProtocolLiterals.RemakeOfferKey, new ErlInt(offerId));
        m.Put(ProtocolLiterals.CountKey, new ErlInt(count));
        Send(m);
    }

    // A refusal is said in its own words and calls nothing: the offer and
    // the pieces stay as they were.
    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = ReplyTerms.Need(message, ProtocolLiterals.CommonReplyKey);
        Action call = callback;
        callback = null;
        string text = value.GetValueText();
        if (text == ProtocolLiterals.SuccessStatus)
        {
            if (call != null) call();
            return;
        }
        MessageWindow.Show(TextTableManager.GetInstance().GetText(text));
        MaskWindow.Unlock();
    }
}
