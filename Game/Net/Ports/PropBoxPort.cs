// Opens a number of boxes of one prop sample. The reply is the award
// groups of what they held: read whole, stored, and put in the box awards'
// mailbox before the callback runs. A refusal (the key or the boxes
// missing, a full bag) is shown and calls nothing back; a reply that does
// not read is logged, changes nothing and frees the screen.
using System;

public class PropBoxPort : PortBase
{
    public const string KeyMissingTextId = "prop_box_key_missing";
    public const string RefusedTextId = "prop_box_refused";

    private Action callback;

    public void SendOpen(int count, Prop prop, Action callback)
    {
        if (prop == null) return;
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.PropBoxOpenCommand);
        m.Put(ProtocolLiterals.IdKey, new ErlInt(prop.sid));
        m.Put(ProtocolLiterals.CountKey, new ErlInt(count));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        Action done = callback;
        callback = null;
        ErlTerm value = ReplyValue(message);
        if (value is ErlArray)
        {
            AwardRecord[] awards;
            try { awards = AwardPushPort.StoreGroups((ErlArray)value); }
            catch (ReplyFormatException e)
            {
                Log.Warn("box awards not read: " + e.Message);
                MaskWindow.Unlock();
                return;
            }
            AwardMailboxes.Put(ProtocolLiterals.BoxAwardSource, awards);
            if (done != null) done();
            return;
        }
        string status = value == null ? "" : value.GetValueText();
        TextTableManager texts = TextTableManager.GetInstance();
        MessageWindow.Show(status == ProtocolLiterals.BoxKeyMissingStatus ? texts.GetText(KeyMissingTextId) : texts.GetText(RefusedTextId));
    }
}
