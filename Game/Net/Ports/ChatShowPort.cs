// Shows a piece of equipment in the chat: a chat message that carries the
// piece's link (the equipment-link literal and the piece's uid), answered
// as any chat message is.
using System;

public class ChatShowPort : ChatSendPort
{
    public void SendToChannel(int channel, string equipUid, Action callback)
    {
        Access(channel, null, ChatLinkHandler.SharedEquipKind, equipUid, callback);
    }

    public void SendToTarget(string targetId, string senderName, string equipUid, Action callback)
    {
        AccessTo(targetId, senderName, CardBookWindow.PrivateChannel, null, ChatLinkHandler.SharedEquipKind, equipUid, callback);
    }
}
