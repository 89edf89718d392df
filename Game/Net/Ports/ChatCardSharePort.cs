// Shares a card into a chat channel: a chat message that carries the card's
// link (the item-type literal and the card's uid), answered as any chat
// message is.
using System;

public class ChatCardSharePort : ChatSendPort
{
    public void SendToChannel(int channel, string cardUid, string itemType, Action callback)
    {
        Access(channel, null, itemType, cardUid, callback);
    }

    public void SendToTarget(string targetId, string senderName, int channel, string itemType, string cardUid, Action callback)
    {
        AccessTo(targetId, senderName, channel, null, itemType, cardUid, callback);
    }
}
