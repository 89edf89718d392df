// The chat the player has received, oldest first, with the unread count and
// the line the main screen shows.
using System.Collections.Generic;

public class ChatManager
{
    public const int Kept = 100;

    public readonly List<Chat> chats = new List<Chat>();
    public int unread;
    public string mainLine;
    public int viewRefreshes;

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
}
