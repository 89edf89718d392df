// The chat channels: three tabs (world, guild, private), the chosen
// channel's messages in a column with new ones appended while the window is
// open, and markers of the unread guild and private messages on the tabs
// not shown.
using System.Collections.Generic;
using NuvraEngine;

public class ChatWindow : TitledWindow
{
    public const string TitleKey = "title_chat";
    public const int WorldChannel = 1;
    public const int GuildChannel = 2;
    public const int PrivateChannel = 3;
    public static readonly string[] TabNames = { "channel1", "channel2", "channel3" };
    // Guild messages the player has seen, by the guild list's count.
    public static int guildSeen;

    public ChatMessageList messageList;
    public GameObject messageItemPrefab;
    public TabBar channelTabs;
    public GameObject guildBadge;
    public GameObject privateBadge;
    [System.NonSerialized] public int channel = WorldChannel;

    public override string TitleTextKey { get { return TitleKey; } }

    // tabIndex is the channel minus one, as the openers pass it.
    public void Init(int tabIndex)
    {
        ChatManager chats = ChatManager.GetInstance();
        if (guildBadge != null) guildBadge.SetActive(chats.GetGuildChats().Count != guildSeen);
        int index = Mathf.Clamp(tabIndex, 0, TabNames.Length - 1);
        TabButton tab = channelTabs != null && index < channelTabs.tabs.Length ? channelTabs.tabs[index] : null;
        if (tab != null)
        {
            channelTabs.listener = this;
            channelTabs.SelectTab(tab);
        }
        else SwitchChannel(index + 1);
        chats.onChatAdded = OnChatMessage;
        RefreshPrivateBadge();
    }

    public override void ToggleChanged(GameObject toggle, bool on)
    {
        if (!on || toggle == null) return;
        int index = System.Array.IndexOf(TabNames, toggle.name);
        if (index >= 0) SwitchChannel(index + 1);
    }

    // The guild's and the world's channel mark the guild's messages read;
    // the private one marks its unread count as being looked at (-1).
    public void SwitchChannel(int n)
    {
        ChatManager chats = ChatManager.GetInstance();
        channel = Mathf.Clamp(n, WorldChannel, PrivateChannel);
        if (channel == PrivateChannel)
        {
            if (privateBadge != null) privateBadge.SetActive(false);
            chats.privateUnread = -1;
        }
        else
        {
            chats.currentChannel = channel;
            guildSeen = chats.GetGuildChats().Count;
            if (channel == GuildChannel && guildBadge != null) guildBadge.SetActive(false);
        }
        ShowChannelMessages();
        RefreshPrivateBadge();
    }

    public void RefreshPrivateBadge()
    {
        if (privateBadge != null) privateBadge.SetActive(ChatManager.GetInstance().privateUnread > 0 && channel != PrivateChannel);
    }

    public void RefreshGuildBadge()
    {
        if (guildBadge != null) guildBadge.SetActive(ChatManager.GetInstance().GetGuildChats().Count - guildSeen > 0 && channel != GuildChannel);
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    // The chat button comes back over the window the chat closes to; left
    // on the private channel, its unread count is 0, not "being looked at".
    public override void OnCloseBegin()
    {
        ChatManager chats = ChatManager.GetInstance();
        if (chats.privateUnread == -1) chats.privateUnread = 0;
        ChatEntry.ShowIfAny();
    }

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
        RefreshPrivateBadge();
        RefreshGuildBadge();
    }

    public override void DestroyWindow()
    {
        ChatManager chats = ChatManager.GetInstance();
        if (chats.onChatAdded == (System.Action<Chat>)OnChatMessage) chats.onChatAdded = null;
        base.DestroyWindow();
    }
}
