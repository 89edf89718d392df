// The chat channels: the chosen channel's messages in a column, with new
// ones appended while the window is open.
using System.Collections.Generic;
using NuvraEngine;

public class ChatWindow : TitledWindow
{
    public const string TitleKey = "title_chat";
    public const int WorldChannel = 1;
    public const int PrivateChannel = 3;

    public ChatMessageList messageList;
    public GameObject messageItemPrefab;
    [System.NonSerialized] public int channel = WorldChannel;

    public override string TitleTextKey { get { return TitleKey; } }

    // tabIndex is the channel minus one, as the openers pass it.
    public void Init(int tabIndex)
    {
        channel = Mathf.Clamp(tabIndex + 1, WorldChannel, PrivateChannel);
        ShowChannelMessages();
        ChatManager chats = ChatManager.GetInstance();
        chats.onChatAdded = OnChatMessage;
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    // The chat button comes back over the window the chat closes to.
    public override void OnCloseBegin() { ChatEntry.ShowIfAny(); }

    public void ShowChannelMessages()
    {
        if (messageList == null) return;
        messageList.owner = this;
        ChatManager chats = ChatManager.GetInstance();
        List<Chat> list = channel == WorldChannel ? chats.GetWorldChats()
            : channel == PrivateChannel ? chats.GetPrivateChats() : chats.GetGuildChats();
        messageList.SetMessages(list);
    }

    public void OnChatMessage(Chat message)
    {
        if (isDestroyed || messageList == null || message == null) return;
        if (message.channel == channel || ((message.channel == 4 || message.channel == 5) && channel == WorldChannel))
            messageList.AppendMessage(message);
    }

    public override void DestroyWindow()
    {
        ChatManager chats = ChatManager.GetInstance();
        if (chats.onChatAdded == (System.Action<Chat>)OnChatMessage) chats.onChatAdded = null;
        base.DestroyWindow();
    }
}
