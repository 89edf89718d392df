// Uses a number of one stored prop from an item control, on the prop use
// command. Besides the prop's sample id the request names the prop it is
// used with, the paired prop of its sample (a box's key, 0 for a prop that
// needs none), so that the server takes both. The control has already
// checked the player's level and the storage's room.
using System;

public class ItemUsePort : PortBase
{
    private Action callback;

    public void Access(int count, Prop item, Action callback)
    {
        if (item == null) throw new ArgumentNullException("item", "no prop to use");
        int linked = item.GetLinkedPropSid();
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.UsePropCommand);
        m.Put(ProtocolLiterals.ItemUsePropKey, new ErlInt(item.sid));
        m.Put(ProtocolLiterals.ItemUseLinkedPropKey, new ErlInt(linked));
        m.Put(ProtocolLiterals.CountKey, new ErlInt(count));
        Send(m);
    }

    // A refusal shows the server's own text and drops the callback, so that
    // a later reply cannot call it.
    public override void ReadReply(ErlKVMessage message)
    {
        string status = ReplyTerms.Status(message);
        if (status == ProtocolLiterals.SuccessStatus)
        {
            if (callback != null) callback();
            return;
        }
        callback = null;
        MessageWindow.Show(status);
    }
}
