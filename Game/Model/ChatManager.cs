// The chat the player has received, oldest first, with the unread count and
// the line the main screen shows, and the private conversation's lines, kept
// in a file of the player's own.
using System.Collections.Generic;
using System.IO;
using System.Text;

public class ChatManager
{
    public const int Kept = 150;
    public const int Shown = 50;
    public const string PrivateFilePrefix = "chat_";
    public const char PrivateLineSeparator = '\n';

    public readonly List<Chat> chats = new List<Chat>();
    public List<string> privateLines = new List<string>();
    public int unread;
    public string mainLine;
    public int viewRefreshes;
    // The card of another player last opened from a chat line.
    public Card shownCard;

    public static ChatManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("ChatManager") as ChatManager;
    }

    public Chat AddChat(string senderId, string senderName, int valueA, int valueC, int valueB, int time, int attachKind,
        int valueD, string text, object attachment, string text2, string text3, int valueE, string extraText)
    {
        Chat c = new Chat
        {
            senderId = senderId, senderName = senderName, valueA = valueA, valueC = valueC, valueB = valueB, time = time,
            attachKind = attachKind, valueD = valueD, text = text, attachment = attachment, text2 = text2, text3 = text3,
            valueE = valueE, extraText = extraText,
        };
        if (chats.Count >= Kept) chats.RemoveAt(0);
        chats.Add(c);
        return c;
    }

    public void UpdateUnread()
    {
        unread++;
        if (chats.Count > 0) mainLine = chats[chats.Count - 1].text;
    }

    public void RefreshViews()
    {
        UpdateUnread();
        viewRefreshes++;
    }

    // The last Shown messages of the channels, oldest first: 1, 4 and 5 are
    // shown together, 2 is the guild's, 3 the private one.
    public List<Chat> GetWorldChats() { return Channels(1, 4, 5); }
    public List<Chat> GetGuildChats() { return Channels(2); }
    public List<Chat> GetPrivateChats() { return Channels(3); }

    private List<Chat> Channels(params int[] channels)
    {
        List<Chat> list = chats.FindAll(c => System.Array.IndexOf(channels, c.valueC) >= 0);
        if (list.Count > Shown) list.RemoveRange(0, list.Count - Shown);
        return list;
    }

    public int IndexOfChat(Chat chat) { return chats.IndexOf(chat); }

    public Chat GetChatByIndexText(string text)
    {
        int i = GameUtil.ParseInt(text);
        return i < 0 || i >= chats.Count ? null : chats[i];
    }

    // Appends a line of the private conversation and stores the conversation.
    public void AddPrivateLine(string line)
    {
        if (privateLines.Count >= Kept) privateLines.RemoveAt(0);
        privateLines.Add(line);
        SavePrivateLines();
    }

    public List<string> GetPrivateLines()
    {
        if (privateLines.Count == 0) LoadPrivateLines();
        return privateLines;
    }

    // The file is named by the player's uid, so only a uid of letters,
    // digits, '_' and '-' names one; any other uid keeps no file.
    public static string GetPrivateFilePath()
    {
        string uid = PlayerManager.GetInstance().player.id;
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
        catch (System.UnauthorizedAccessException e)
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
