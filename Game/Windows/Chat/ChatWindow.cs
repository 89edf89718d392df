// The chat channels: three tabs (world, guild, private), the chosen
// channel's messages in a column with new ones appended while the window is
// open, and markers of the unread guild and private messages on the tabs
// not shown. The world and guild share one input, private chat has its own
// beside the recent contacts; share menus post a card or a piece of
// equipment, and the friends button picks a friend to write to.
using System.Collections;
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

    public const string SendName = "send";
    public const string ShareMenuName = "shareMenuButton";
    public const string PrivateShareMenuName = "privateShareMenuButton";
    public const string ShareCardName = "shareCard";
    public const string PrivateShareCardName = "privateShareCard";
    public const string ShareEquipName = "shareEquip";
    public const string PrivateShareEquipName = "privateShareEquip";
    public const string ContactsName = "contacts";
    public const string FriendsName = "friends";
    public const string EmptyMessageKey = "chat_empty_message";
    public const string FillerKey = "chat_input_hint";
    // Typed into a public channel, this asks for the platform's debug page
    // instead of being posted.
    public const string DebugCommand = "/debug";
    public const string DebugLine = "chat: the debug command, no platform bridge to open";
    public const int EquipShareMode = 1;

    public ButtonBase contactButton1;
    public ButtonBase contactButton2;
    public ButtonBase contactButton3;
    public GameObject privateBadge;
    public TabBar channelTabs;
    public GameObject shareMenu;
    public GameObject privateShareMenu;
    public GameObject contactsPanel;
    public GameObject inputBar;
    public ChatMessageList messageList;
    public GameObject messageItemPrefab;
    public GameObject guildBadge;
    public UITextInput channelInput;
    public UITextInput privateInput;
    public GameObject channelInputGroup;
    public GameObject privateInputGroup;
    public UITableLayout contactGrid;
    public UITextLabel contactNameLabel;
    public GameObject contactItemPrefab;
    [System.NonSerialized] public Vector3 savedInputBarPosition;
    [System.NonSerialized] public int channel = WorldChannel;
    [System.NonSerialized] public ChatContactChooser chooser;

    private static readonly System.Action<FriendsWindow> openFriendsToPick = delegate(FriendsWindow w)
    {
        w.SetChatPickMode(true);
        w.ShowPage(FriendsWindow.FriendsPage);
    };
    private static readonly System.Action<EquipChooseWindow> openEquipsToShare = delegate(EquipChooseWindow w) { w.SetMode(EquipShareMode); };

    public Dictionary<string, FriendInfo> recentContacts { get { return Chooser.contacts; } }

    public ChatContactChooser Chooser
    {
        get
        {
            return chooser = ChatContactChooser.Bind(chooser, this, contactGrid, contactItemPrefab, contactNameLabel,
                new[] { contactButton1, contactButton2, contactButton3 }, SelectContact);
        }
    }

    public override string TitleTextKey { get { return TitleKey; } }

    // tabIndex is the channel minus one, as the openers pass it.
    public void Init(int tabIndex)
    {
        ChatManager chats = ChatManager.GetInstance();
        if (inputBar != null) savedInputBarPosition = inputBar.transform.localPosition;
        if (guildBadge != null) guildBadge.SetActive(chats.GetGuildChats().Count != guildSeen);
        SelectChannel(tabIndex + 1);
        chats.onChatAdded = OnChatMessage;
        chats.chatWindowOpen = true;
        RefreshPrivateBadge();
    }

    // The partner to talk to, a friend's row picked to write to: the private
    // chat with that friend chosen first among the recent contacts.
    public void SetTarget(FriendInfo friend)
    {
        ChatContactChooser.Selected = friend;
        Chooser.Save();
        Chooser.Load();
        Chooser.SetButtons(true);
    }

    // The channel's tab, which switches to it.
    public void SelectChannel(int n)
    {
        int index = Mathf.Clamp(n - 1, 0, TabNames.Length - 1);
        TabButton tab = channelTabs != null && index < channelTabs.tabs.Length ? channelTabs.tabs[index] : null;
        if (tab != null)
        {
            channelTabs.listener = this;
            channelTabs.SelectTab(tab);
        }
        else SwitchChannel(index + 1);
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
            ShowInputs(false);
            Chooser.Load();
            if (!FriendsManager.GetInstance().IsLoaded())
                ChatContactChooser.WithFriends(delegate
                {
                    if (!isDestroyed && channel == PrivateChannel) Chooser.Load();
                    MaskWindow.Unlock();
                });
        }
        else
        {
            chats.currentChannel = channel;
            guildSeen = chats.GetGuildChats().Count;
            ShowInputs(true);
            if (channel == GuildChannel && guildBadge != null) guildBadge.SetActive(false);
            if (contactButton3 != null) contactButton3.SetDisabled(false);
            TogglePanel(contactsPanel, false);
            TogglePanel(privateShareMenu, false);
        }
        ShowChannelMessages();
        Deactivate(shareMenu);
        Deactivate(privateShareMenu);
        RefreshPrivateBadge();
    }

    private void ShowInputs(bool publicChannel)
    {
        if (channelInputGroup != null) channelInputGroup.SetActive(publicChannel);
        if (privateInputGroup != null) privateInputGroup.SetActive(!publicChannel);
        if (inputBar != null) inputBar.transform.localPosition = savedInputBarPosition;
    }

    private static void Deactivate(GameObject panel)
    {
        if (panel != null && panel.activeSelf) panel.SetActive(false);
    }

    // A panel opens by growing from a line to its height, and shrinks back
    // before it goes; this window runs the delayed hide.
    public void TogglePanel(GameObject panel, bool show) { ChatPanels.Toggle(panel, show, this); }

    private void Toggle(GameObject panel)
    {
        TogglePanel(panel, !ChatPanels.IsShown(panel));
    }

    public void RefreshPrivateBadge()
    {
        if (privateBadge != null) privateBadge.SetActive(ChatManager.GetInstance().privateUnread > 0 && channel != PrivateChannel);
    }

    public void RefreshGuildBadge()
    {
        if (guildBadge != null) guildBadge.SetActive(ChatManager.GetInstance().GetGuildChats().Count - guildSeen > 0 && channel != GuildChannel);
    }

    public override void OnInit()
    {
        base.OnInit();
        string hint = TextTableManager.GetInstance().GetText(FillerKey);
        foreach (UITextInput i in new[] { channelInput, privateInput })
            if (i != null) i.defaultText = hint;
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    public override void PlayOpenSound() { BackGroundWindow.ChangeTo(BackGroundWindow.Common); }

    public override void OnDeactivated()
    {
        base.OnDeactivated();
        ChatManager chats = ChatManager.GetInstance();
        chats.chatWindowOpen = false;
        if (chats.currentChannel == GuildChannel) guildSeen = chats.GetGuildChats().Count;
    }

    public override void ButtonClicked(GameObject button)
    {
        string n = button == null ? null : button.name;
        switch (n)
        {
            case SendName:
                Send();
                Deactivate(shareMenu);
                Deactivate(privateShareMenu);
                break;
            case ShareMenuName:
                Toggle(shareMenu);
                break;
            case PrivateShareMenuName:
                Toggle(privateShareMenu);
                TogglePanel(contactsPanel, false);
                break;
            case ShareCardName:
            case PrivateShareCardName:
                ShareCard();
                Toggle(n == ShareCardName ? shareMenu : privateShareMenu);
                break;
            case ShareEquipName:
            case PrivateShareEquipName:
                WindowManager.get_Instance().OpenWindowHidePreviousWithCallback(openEquipsToShare);
                Toggle(n == ShareEquipName ? shareMenu : privateShareMenu);
                break;
            case ContactsName:
                Toggle(contactsPanel);
                if (contactGrid != null) contactGrid.Reposition();
                TogglePanel(privateShareMenu, false);
                break;
            case FriendsName:
                ChatContactChooser.WithFriends(delegate { WindowManager.get_Instance().OpenWindowHidePreviousWithCallback(openFriendsToPick); });
                return;
            case ChatContactItem.ItemName:
                // The item's own tap chooses it.
                return;
            default:
                base.ButtonClicked(button);
                break;
        }
        MaskWindow.Unlock();
    }

    private void ShareCard()
    {
        int shareTo = channel;
        WindowManager.get_Instance().OpenPopupWithCallback<CardChooseWindow>(delegate(CardChooseWindow w) { w.InitForChat(shareTo); });
    }

    public void SelectContact(ChatContactItem item)
    {
        if (item != null && Chooser.Select(item.contactName)) TogglePanel(contactsPanel, false);
        MaskWindow.Unlock();
    }

    // The text less the input's hint and blanks round it.
    public static string WithoutFiller(string text)
    {
        if (text == null) return "";
        string filler = TextTableManager.GetInstance().GetText(FillerKey);
        if (!string.IsNullOrEmpty(filler)) text = text.Replace(filler, "");
        return text.Trim();
    }

    // The typed text stays in its input until the server has taken the
    // message: a send refused here or by the server keeps it for another try.
    public void Send()
    {
        if (channel == PrivateChannel) SendPrivate(TextOf(privateInput));
        else SendPublic(TextOf(channelInput));
    }

    private static string TextOf(UITextInput input)
    {
        return input == null ? null : input.value;
    }

    // Whether a message went out: a private one needs its text and its
    // contact, each missing one told on a line.
    public bool SendPrivate(string text)
    {
        WindowManager windows = WindowManager.get_Instance();
        TextTableManager texts = TextTableManager.GetInstance();
        if (WithoutFiller(text).Length == 0)
        {
            windows.ShowMessageLine(texts.GetText(EmptyMessageKey));
            return false;
        }
        FriendInfo to = ChatContactChooser.Selected;
        if (to == null)
        {
            windows.ShowMessageLine(texts.GetText(ChatSendMsgWindow.NoContactKey));
            return false;
        }
        Chooser.Save();
        Player me = PlayerManager.GetInstance().player;
        PortRegistry.get_Instance().GetPort<ChatSendPort>().AccessTo(to.uid, me == null ? "" : me.name, PrivateChannel, text, "0", "0",
            delegate { ClearSent(text); });
        return true;
    }

    public bool SendPublic(string text)
    {
        if (string.IsNullOrEmpty(text)) return false;
        if (text == DebugCommand)
        {
            Log.Debug(DebugLine);
            return false;
        }
        if (WithoutFiller(text).Length == 0) return false;
        PortRegistry.get_Instance().GetPort<ChatSendPort>().Access(channel, text, "0", "0", delegate { ClearSent(text); });
        return true;
    }

    // Once the server has taken a message, the inputs that still hold it
    // are emptied (what was typed since stays).
    private void ClearSent(string text)
    {
        if (isDestroyed) return;
        foreach (UITextInput i in new[] { channelInput, privateInput })
            if (i != null && i.value == text) i.value = "";
    }

    // The chat button comes back over the window the chat closes to; left
    // on the private channel, its unread count is 0, not "being looked at".
    public override void OnCloseBegin()
    {
        ChatManager chats = ChatManager.GetInstance();
        if (chats.privateUnread == -1) chats.privateUnread = 0;
        WindowManager windows = WindowManager.get_Instance();
        if (windows.mainChatView != null) windows.mainChatView.Refresh();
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
