// The chat the player has received, oldest first, the private conversation
// as formatted lines (kept in a file of the player's own), the unread
// counts of the main screen's badge, and the rich-text lines of the views.
using System;
using System.Collections.Generic;
using System.IO;
using System.Text;

public class ChatManager
{
    public const string PrivateFilePrefix = "chat_";
    public const char PrivateLineSeparator = '\n';
    public const int PrivateChannel = 3;
    public const int GuildChannel = 2;
    public const string NewMessageLog = "chat view open, new messages: ";

    private static readonly string[] ChannelTags =
    {
        GameColors.TagWhite, GameColors.TagGreen, GameColors.TagPurple, GameColors.TagBlue, GameColors.TagOrange,
    };
    private static readonly string[] ChannelTextIds =
    {
        ModelTexts.ChatChannel1TextId, ModelTexts.ChatChannel2TextId, ModelTexts.ChatChannel3TextId,
        ModelTexts.ChatChannel4TextId, ModelTexts.ChatChannel5TextId,
    };

    public Action<Chat> onChatAdded;
    public List<Chat> chats = new List<Chat>();
    public List<string> privateLines = new List<string>();
    public string openMarkText;
    public string closeMarkText;
    public int statusValue;
    public int privateUnread;
    // The friend private messages go to, chosen in the chat window or the
    // composer; null while none is.
    public FriendInfo selectedContact;
    // The full chat window is open and takes the new messages.
    public bool chatWindowOpen;
    public bool chatViewOpen;
    public int newCount;
    public int maxChats = 150;
    public int maxShown = 50;
    // The channel the player chose last (1 or 2); the chat opens on it.
    public int currentChannel = 1;
    // The chat entry panel is open; its channel tab was chosen by the
    // panel's opener rather than by the player.
    public bool entryPanelOpen;
    public int tabChosenOutside;

    public ChatManager()
    {
        openMarkText = TextTableManager.GetInstance().GetText(ModelTexts.ChatOpenMarkTextId);
        closeMarkText = TextTableManager.GetInstance().GetText(ModelTexts.ChatCloseMarkTextId);
        statusValue = 1;
    }
    public int unread;
    public string mainLine;
    public int viewRefreshes;
    // The card of another player last opened from a chat line.
    public Card shownCard;
    // The chat card record a card book shows, with the equipment it was
    // shared with; cleared when that book goes.
    public CardShowRecord shownChatCard;
    // The player being looked at, with its team's cards; null while none is.
    public ViewedPlayer viewedPlayer;

    // Non-zero while the cards being shown are another player's: a card
    // shared on a chat line, or a player looked at with his team.
    public int OtherPlayerValue { get { return shownChatCard != null || viewedPlayer != null ? 1 : 0; } }

    public Card GetViewedCard(string cardUid) { return viewedPlayer == null ? null : viewedPlayer.GetCard(cardUid); }

    public static ChatManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("ChatManager") as ChatManager;
    }

    public Chat AddChat(string senderUid, string senderName, int senderVipExp, int channel, int senderType, int sendTime, int kind,
        int guildPost, string content, ErlArray attachment, string targetUid, string targetName, int targetVipExp, string attachmentText,
        string guildId = null)
    {
        Chat c = new Chat(senderUid, senderName, senderVipExp, channel, senderType, sendTime, kind, guildPost, content, attachment,
            targetUid, targetName, targetVipExp, attachmentText);
        c.guildId = guildId;
        if (channel == PrivateChannel)
        {
            if (privateUnread != -1) privateUnread++;
            if (privateLines.Count >= maxChats) privateLines.RemoveAt(0);
            privateLines.Add(FormatChatLine(c));
            SavePrivateLines();
        }
        if (chats.Count >= maxChats) chats.RemoveAt(0);
        chats.Add(c);
        WindowManager windows = WindowManager.get_Instance();
        if (windows.mainChatView != null) windows.mainChatView.Refresh();
        if (windows.chatListView != null) windows.chatListView.Refresh();
        if (onChatAdded != null) onChatAdded(c);
        return c;
    }

    public int CountNewMessage()
    {
        if (chatViewOpen)
        {
            newCount = 0;
            EngineLog.Log(NewMessageLog + newCount);
            return 0;
        }
        newCount++;
        WindowManager windows = WindowManager.get_Instance();
        if (windows.mainChatView != null) windows.mainChatView.Refresh();
        return newCount;
    }

    public int GetNewMessageState()
    {
        if (privateUnread > 0) return 2;
        return newCount > 0 ? 1 : 0;
    }

    public void SetChatViewOpen(bool open) { chatViewOpen = open; }
    public bool IsChatViewOpen() { return chatViewOpen; }

    public List<Chat> GetWorldChats() { return Channels(1, 4, 5); }
    public List<Chat> GetGuildChats() { return Channels(GuildChannel); }
    public List<Chat> GetChannelTwoMessages() { return GetGuildChats(); }
    public List<Chat> GetPrivateChats() { return Channels(PrivateChannel); }

    private List<Chat> Channels(params int[] channels)
    {
        List<Chat> list = chats.FindAll(c => Array.IndexOf(channels, c.channel) >= 0);
        if (list.Count > maxShown) list.RemoveRange(0, list.Count - maxShown);
        return list;
    }

    public List<string> GetPrivateLines()
    {
        if (privateLines.Count == 0) LoadPrivateLines();
        return privateLines;
    }

    public int IndexOfChat(Chat chat) { return chats == null ? -1 : chats.IndexOf(chat); }

    public Chat GetChatByIndexText(string text)
    {
        if (chats == null || chats.Count == 0) return null;
        int i = GameUtil.ParseInt(text);
        return i < 0 || i >= chats.Count ? null : chats[i];
    }

    public static bool IsSystemMessage(Chat chat) { return chat.senderType == 2; }

    private static string Text(string id) { return TextTableManager.GetInstance().GetText(id); }

    private static string TwoDigits(int v) { return (v < 10 ? ModelTexts.ChatLeadingZero : "") + v; }

    // The time stands a space after the words it follows.
    private string TimePart(Chat c)
    {
        DateTime t = TimeKit.FromSeconds(c.sendTime);
        return ModelTexts.ChatGap + openMarkText + TwoDigits(t.Hour) + ModelTexts.ChatTimeSeparator + TwoDigits(t.Minute) + closeMarkText;
    }

    // A name's link: the name is a player's own words, so its brackets
    // print as written and start no tag inside the line, and where the
    // name is the link's target too they neither end the link nor start
    // another.
    private static string Link(string open, string target, string label)
    {
        return open + UITextLayout.EscapeLinkTarget(target) + ModelTexts.ChatLinkMiddle + UITextLayout.EscapeMarkup(label) + ModelTexts.ChatLinkClose;
    }

    // A player's words show as he wrote them: a link or a colour he typed
    // prints literally. The server's own lines keep their markup (its
    // calls carry links the player taps).
    private static string ContentOf(Chat c)
    {
        return IsSystemMessage(c) ? c.content : UITextLayout.EscapeMarkup(c.content);
    }

    private static int VipLevel(int exp) { return LevelExpSampleManager.GetInstance().GetLevelForExp(Player.VipCurve, exp); }

    private string VipBadge(int exp)
    {
        int level = VipLevel(exp);
        if (level == 0) return "";
        return GameColors.TagGold + openMarkText + ModelTexts.ChatVipText + level + closeMarkText + ModelTexts.ChatColourClose;
    }

    private static bool ToMe(Chat c) { return c.targetUid == PlayerManager.GetInstance().player.uid; }

    public string GetChannelTag(int channel)
    {
        if (channel < 1 || channel > 5) return "";
        string tag = ChannelTags[channel - 1] + Text(ChannelTextIds[channel - 1]);
        return channel == 1 ? tag + ModelTexts.ChatColourClose : tag;
    }

    public string WrapInChannelColor(int channel, string text)
    {
        if (channel < 1 || channel > 5) return text;
        return ChannelTags[channel - 1] + text + ModelTexts.ChatColourClose;
    }

    public string GetGuildPostText(Chat c)
    {
        return c.channel == GuildChannel ? openMarkText + GetGuildPostName(c.guildPost) + closeMarkText : "";
    }

    public static string GetGuildPostName(int post) { return KindLabel.Get(post); }

    // The shared item's link, carrying the message's index in the chats. A
    // shared record that does not read shows no link, so one bad message
    // never stops the chat.
    private string AttachmentLink(Chat c)
    {
        if (c.attachment == null) return "";
        try
        {
            return ItemLink(c);
        }
        catch (Exception e)
        {
            if (!(e is FormatException || e is ReplyFormatException || e is ConfigException)) throw;
            EngineLog.LogWarning("chat attachment not shown: " + e.Message);
            return "";
        }
    }

    private string ItemLink(Chat c)
    {
        if (c.kind == 2)
        {
            Equip e = EquipManager.ParseEquip(c.attachment);
            return ModelTexts.ChatEquipLinkOpen + IndexOfChat(c) + ModelTexts.ChatLinkMiddle + QualityManager.GetQualityColorTag2(e.GetQuality())
                + openMarkText + e.GetName() + closeMarkText + ModelTexts.ChatLinkClose;
        }
        Card card = CardManager.GetInstance().ParseCardList(c.attachment).card;
        string label = card.GetName() + (card.breakthrough > 0 ? string.Format(ModelTexts.ChatEvolveFormat, card.breakthrough) : "");
        return ModelTexts.ChatCardLinkOpen + IndexOfChat(c) + ModelTexts.ChatLinkMiddle + QualityManager.GetQualityColorTag2(card.GetQuality())
            + openMarkText + label + closeMarkText + ModelTexts.ChatLinkClose;
    }

    private string AttachmentPart(Chat c)
    {
        switch (c.kind)
        {
            case 2: return Text(ModelTexts.ChatEquipLabelTextId) + ModelTexts.ChatGap + AttachmentLink(c);
            case 3: return Text(ModelTexts.ChatCardLabelTextId) + ModelTexts.ChatGap + AttachmentLink(c);
            default: return Text(ModelTexts.ChatAttachmentLabelTextId) + KindFourText();
        }
    }

    private static string KindFourText() { return ModelTexts.ChatAttachmentText + Text(ModelTexts.ChatAttachmentLabelTextId); }

    public string FormatChatLine(Chat c)
    {
        string rest;
        return FormatLineRest(c, true, out rest) ? GetChannelTag(c.channel) + rest : rest;
    }

    // A chat item's text beside its own tag label: the line without its
    // channel tag, in the colour the tag gave it; without the sender as
    // well when the item shows the sender on a line of its own.
    public string FormatChatBody(Chat c, bool withSender)
    {
        string rest;
        if (!FormatLineRest(c, withSender, out rest)) return rest;
        return c.channel == 1 ? rest : WrapInChannelColor(c.channel, rest);
    }

    // The tag as a label of its own: its colour closed, so it stays on the
    // tag.
    public string GetChannelTagText(int channel)
    {
        string tag = GetChannelTag(channel);
        return channel > 1 && channel <= 5 ? tag + ModelTexts.ChatColourClose : tag;
    }

    // The sender's line of a chat item: the name (a link) with the guild
    // post; on the private channel the sender with the received wording,
    // or the wording to the receiver when the player sent it. The VIP level
    // shows beside it as a badge of its own.
    public string FormatSender(Chat c)
    {
        string guild = GetGuildPostText(c);
        if (c.channel == PrivateChannel)
        {
            if (ToMe(c)) return Link(ModelTexts.ChatSenderLinkOpen, c.senderUid, c.senderName) + guild + Text(ModelTexts.ChatReceivedTextId);
            return Text(ModelTexts.ChatSentToTextId) + Link(ModelTexts.ChatSenderLinkOpen, c.targetUid, c.targetName) + Text(ModelTexts.ChatSentToCloseTextId);
        }
        return WrapInChannelColor(c.channel, Link(ModelTexts.ChatSenderLinkOpen, c.senderUid, c.senderName) + guild);
    }

    // The VIP level a line shows: the receiver's on a private line the
    // player sent, else the sender's.
    public int LineVipLevel(Chat c)
    {
        return VipLevel(c.channel == PrivateChannel && !ToMe(c) ? c.targetVipExp : c.senderVipExp);
    }

    // The line after its tag; false for a kind the chat does not show.
    private bool FormatLineRest(Chat c, bool withSender, out string rest)
    {
        string time = TimePart(c);
        string name = Link(ModelTexts.ChatSenderLinkOpen, c.senderUid, c.senderName);
        string guild = GetGuildPostText(c);
        string vip = VipBadge(c.senderVipExp);
        if (c.channel == PrivateChannel)
        {
            if (ToMe(c)) vip += Text(ModelTexts.ChatReceivedTextId);
            else
            {
                name = Text(ModelTexts.ChatSentToTextId) + Link(ModelTexts.ChatSenderLinkOpen, c.targetUid, c.targetName);
                vip = VipBadge(c.targetVipExp) + Text(ModelTexts.ChatSentToCloseTextId);
            }
        }
        string sender = withSender ? name + guild + vip + ModelTexts.ChatSeparator : "";
        switch (c.kind)
        {
            case 1:
            case Chat.RecruitmentKind:
                rest = IsSystemMessage(c) ? c.content + time : WrapInChannelColor(c.channel, sender + ContentOf(c) + time);
                return true;
            case 2:
            case 3:
            case 4:
                rest = sender + AttachmentPart(c) + time;
                return true;
        }
        rest = ModelTexts.ChatOtherKindText;
        return false;
    }

    // The chat list's form: no channel tag and no VIP level.
    public string FormatChatLineCompact(Chat c)
    {
        string time = TimePart(c);
        string name = Link(ModelTexts.ChatSenderLinkOpen, c.senderUid, c.senderName);
        string guild = GetGuildPostText(c);
        string content = ContentOf(c);
        if (c.senderType == 3)
        {
            if (string.IsNullOrEmpty(content) || content == ModelTexts.ChatShortMarker) content = Text(ModelTexts.ChatEmptyContentTextId);
            name = Link(ModelTexts.ChatNameLinkOpen, c.senderName, c.senderName);
        }
        bool privateToOther = c.channel == PrivateChannel && !ToMe(c);
        int v = VipLevel(privateToOther ? c.targetVipExp : c.senderVipExp);
        string mark = v > 0 ? ModelTexts.ChatVipMark : "";
        string prefix;
        if (c.channel == PrivateChannel && !privateToOther)
            prefix = name + guild + mark + Text(ModelTexts.ChatReceivedTextId) + ModelTexts.ChatSeparator;
        else if (privateToOther)
            prefix = Text(ModelTexts.ChatSentToTextId) + Link(ModelTexts.ChatSenderLinkOpen, c.targetUid, c.targetName) + guild + mark
                + Text(ModelTexts.ChatSentToCloseTextId) + ModelTexts.ChatSeparator;
        else prefix = name + guild + (v > 0 ? ModelTexts.ChatVipSeparatorMark : ModelTexts.ChatSeparator);
        string tail = ModelTexts.ChatTimeColourTag + time + ModelTexts.ChatColourClose;
        switch (c.kind)
        {
            case 1:
            case Chat.RecruitmentKind:
                if (IsSystemMessage(c)) return WrapInChannelColor(c.channel, content + time);
                return WrapInChannelColor(c.channel, prefix + content + tail);
            case 2:
            case 3:
                return WrapInChannelColor(c.channel, prefix + AttachmentPart(c) + tail);
            case 4:
                return WrapInChannelColor(c.channel, prefix + KindFourText() + tail);
        }
        return ModelTexts.ChatOtherKindText;
    }

    // The file is named by the player's uid, so only a uid of letters,
    // digits, '_' and '-' names one; any other uid keeps no file.
    public static string GetPrivateFilePath()
    {
        string uid = PlayerManager.GetInstance().player.uid;
        if (string.IsNullOrEmpty(uid) || string.IsNullOrEmpty(GameUtil.LocalDataFolder)) return null;
        foreach (char ch in uid)
            if (!(ch < 128 && (char.IsLetterOrDigit(ch) || ch == '_' || ch == '-'))) return null;
        return Path.Combine(GameUtil.LocalDataFolder, PrivateFilePrefix + uid);
    }

    // Written whole to a temporary file that then replaces the old one, so
    // a shorter conversation leaves nothing of a longer one behind and an
    // interrupted write keeps the previous file.
    public void SavePrivateLines()
    {
        string path = GetPrivateFilePath();
        if (path == null) return;
        List<string> kept = privateLines.FindAll(l => !string.IsNullOrEmpty(l));
        string temp = path + ".tmp";
        try
        {
            Directory.CreateDirectory(GameUtil.LocalDataFolder);
            File.WriteAllText(temp, string.Join(PrivateLineSeparator.ToString(), kept.ToArray()), new UTF8Encoding(false));
            if (File.Exists(path)) File.Replace(temp, path, null);
            else File.Move(temp, path);
        }
        catch (IOException e)
        {
            EngineLog.LogWarning("private chat not saved: " + e.Message);
        }
        catch (UnauthorizedAccessException e)
        {
            EngineLog.LogWarning("private chat not saved: " + e.Message);
        }
    }

    public void LoadPrivateLines()
    {
        string path = GetPrivateFilePath();
        if (path == null || !File.Exists(path)) return;
        string text = Encoding.UTF8.GetString(File.ReadAllBytes(path));
        privateLines = new List<string>(text.Split(PrivateLineSeparator));
    }
}
