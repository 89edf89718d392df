// A gift code's redemption. The prizes come as an award payload, stored and
// handed to the award mailbox of its source before the callback runs; a
// refusal is told in a message box and calls nobody back.
using System;

public class GiftCodePort : PortBase
{
    public const string UnknownTextKey = "gift_code_unknown_text";
    public const string UsedTextKey = "gift_code_used_text";

    private Action<ErlTerm> callback;

    public void Redeem(string code, Action<ErlTerm> callback)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.GiftCodeCommand);
        m.Put(ProtocolLiterals.GiftCodeKey, new ErlString(code));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = ReplyTerms.Need(message, ProtocolLiterals.CommonReplyKey);
        Action<ErlTerm> call = callback;
        callback = null;
        Action store = value is ErlArray ? AwardPushPort.PreparePayload(value) : null;
        if (store == null)
        {
            string status = value.GetValueText();
            string key = status == ProtocolLiterals.GiftCodeUsedStatus ? UsedTextKey : UnknownTextKey;
            MessageWindow.Show(TextTableManager.GetInstance().GetText(key));
            return;
        }
        store();
        if (call != null) call(value);
    }
}
