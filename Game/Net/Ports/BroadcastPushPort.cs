// A broadcast message: a system line in the chat and a line in the
// broadcast queue that scrolls over the screen.
public class BroadcastPushPort : PortBase
{
    public const int BroadcastQueue = 0;

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm v = PushValues.Scalar(message, ProtocolLiterals.ChatMessagePush);
        if (v == null) return;
        string text = v.GetValueText();
        ChatManager chat = ChatManager.GetInstance();
        chat.AddChat(ConfigMarkers.None, TextTableManager.GetInstance().GetText(ProtocolLiterals.BroadcastSenderTextId), 0, 5, 2,
            GameUtil.GetServerTimeSeconds(), 1, 0, text, null, "", "", 0, null);
        chat.CountNewMessage();
        RadioManager.get_Instance().Enqueue(BroadcastQueue, text);
    }
}
