// Looking at another player: the player view opened on a fetched record, the
// same record for the arena's audition screens, and sending a chat message.
using System;

public class PlayerQueryPort : PortBase
{
    private Action<int, int> closedCallback;
    private Action callback;
    private int extra;
    private WindowBase toClose;
    public PvpOppInfo record;

    private void Request(string playerId, int windowValue)
    {
        PvpPlayerWindow.openMode = windowValue;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.PlayerCommand);
        m.Put(ProtocolLiterals.PlayerKey, new ErlString(playerId));
        Send(m);
    }

    // Each plain request covers no window: a window an earlier request
    // covered is not hidden again under the next profile.
    public void Access(string playerId, Action callback, Action<int, int> closedCallback, int windowValue)
    {
        this.callback = callback;
        this.closedCallback = closedCallback;
        toClose = null;
        Request(playerId, windowValue);
    }

    public void AccessValue(string playerId, int extra, int windowValue)
    {
        this.extra = extra;
        toClose = null;
        Request(playerId, windowValue);
    }

    public void AccessClosing(string playerId, int extra, int windowValue, WindowBase toClose)
    {
        this.extra = extra;
        this.toClose = toClose;
        Request(playerId, windowValue);
    }

    // With a logged-in channel user the view waits for the player's platform
    // profile; otherwise it opens at once.
    // A refusal (a player the server does not know) is said in the game's
    // words and opens nothing.
    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = ReplyValue(message);
        if (value is ErlString || value is ErlAtom)
        {
            callback = null;
            closedCallback = null;
            toClose = null;
            MaskWindow.Unlock();
            WindowManager windows = WindowManager.get_Instance();
            if (windows != null) windows.ShowMessageLine(MessageWindow.StatusWords(value.GetValueText()));
            return;
        }
        record = LadderPlayerDetailPort.ReadRecord(value);
        ChatManager.GetInstance().viewedPlayer = ReadViewedTeam(message, record);
        if (callback != null)
        {
            Action c = callback;
            callback = null;
            c();
        }
        AndroidSDKManager bridge = AndroidSDKManager.Instance;
        if (bridge != null && bridge.loggedIn)
            PortRegistry.get_Instance().GetPort<PlatformFriendPort>().Access(record.uid, OpenView);
        else OpenView(null);
    }

    // The team beside the player record: a place is a shared card record
    // or an empty list. Without the key no team is known; a team that does
    // not read is logged and left out, and the player view opens all the
    // same.
    public static ViewedPlayer ReadViewedTeam(ErlKVMessage message, PvpOppInfo player)
    {
        ErlTerm team = ReplyTerms.Optional(message, ProtocolLiterals.ViewedTeamKey);
        if (team == null) return null;
        try
        {
            ErlTerm[] places = ReplyTerms.Elements(team, "player team");
            if (places.Length > Army.Slots) throw new ReplyFormatException("player team has " + places.Length + " places, at most " + Army.Slots);
            ViewedPlayer viewed = new ViewedPlayer();
            viewed.uid = player.uid;
            viewed.name = player.name;
            string[] ids = new string[Army.Slots];
            for (int i = 0; i < ids.Length; i++)
            {
                ids[i] = "";
                if (i >= places.Length) continue;
                ErlArray place = places[i] as ErlArray;
                if (place == null && ReplyTerms.IsList(places[i]) && ReplyTerms.Elements(places[i], "player team place").Length == 0) continue;
                if (place == null) throw new ReplyFormatException("player team place " + i + " is not a card but " + ReplyTerms.Kind(places[i]));
                Card card = CardManager.GetInstance().ParseSharedCard(place).card;
                card.ownerId = player.uid;
                viewed.cards.Add(card);
                ids[i] = card.uid;
            }
            viewed.lineup.cardIds = ids;
            return viewed;
        }
        catch (ReplyFormatException e)
        {
            EngineLog.LogError("player team unreadable: " + e.Message);
            return null;
        }
    }

    public void OpenView(System.Collections.Generic.Dictionary<string, PlatFormUserInfo> profiles)
    {
        PlatFormUserInfo profile;
        if (profiles != null && profiles.TryGetValue(record.uid, out profile)) record.platformProfile = profile;
        PvpOppInfo shown = record;
        WindowBase back = toClose;
        // The covered window is hidden here and shown again when the view
        // closes, so the open leaves it alone.
        WindowManager.get_Instance().OpenWindowOptionalHide<PvpPlayerWindow>(delegate(PvpPlayerWindow view)
        {
            if (back != null)
            {
                back.PlayCloseAnimation();
                WindowReshowCallback reshow = new WindowReshowCallback(back);
                view.closing.Add(delegate { reshow.Apply(); });
            }
            view.Show(shown, extra);
            if (closedCallback != null)
            {
                view.closing.Add(delegate(bool confirmed, int a, int b)
                {
                    if (!confirmed || closedCallback == null) return;
                    Action<int, int> c = closedCallback;
                    closedCallback = null;
                    c(a, b);
                });
            }
        }, false);
    }
}

public class ArenaPlayerInfoPort : PortBase
{
    private Action<PvpOppInfo> callback;

    public void Access(int playerId, Action<PvpOppInfo> callback)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.ArenaPlayerCommand);
        m.Put(ProtocolLiterals.IdKey, new ErlString(playerId.ToString()));
        Send(m);
    }

    public const string UnknownKey = "arena_player_unknown";

    // [a, b, c, player record]; the callback stays for the next reply. A
    // refusal (a status instead of the record) is told on a line and calls
    // nothing back.
    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = ReplyValue(message);
        if (value is ErlAtom || value is ErlString)
        {
            EngineLog.LogWarning("arena player refused: " + ReplyTerms.Status(message));
            MaskWindow.Unlock();
            WindowManager.get_Instance().ShowMessageLine(TextTableManager.GetInstance().GetText(UnknownKey));
            return;
        }
        ErlTerm[] e = ReplyTerms.Tuple(value, 4, "arena player");
        int a = ReplyTerms.Int(e[0], "arena player"), b = ReplyTerms.Int(e[1], "arena player"), c = ReplyTerms.Int(e[2], "arena player");
        PvpOppInfo record = LadderPlayerDetailPort.ReadRecord(e[3]);
        record.arenaValue1 = a;
        record.arenaValue2 = b;
        record.arenaValue3 = c;
        if (callback != null) callback(record);
    }
}

public class ChatSendPort : PortBase
{
    private const string LogSeparator = " | ";

    private Action callback;

    public void Access(int channel, string message, string linkA, string linkB, Action callback)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.ChatSendCommand);
        m.Put(ProtocolLiterals.ChatChannelKey, new ErlInt(channel));
        PutMessage(m, message, linkA, linkB);
        Send(m);
    }

    public void AccessTo(string targetId, string senderName, int channel, string message, string linkA, string linkB, Action callback)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.ChatSendCommand);
        m.Put(ProtocolLiterals.ChatChannelKey, new ErlInt(channel));
        m.Put(ProtocolLiterals.ChatTargetKey, new ErlString(targetId));
        m.Put(ProtocolLiterals.ChatSenderKey, new ErlString(senderName));
        PutMessage(m, message, linkA, linkB);
        Send(m);
    }

    private static void PutMessage(ErlKVMessage m, string message, string linkA, string linkB)
    {
        if (message != null) m.Put(ProtocolLiterals.ChatMessageKey, new ErlString(message));
        m.Put(ProtocolLiterals.ChatLinkKeyA, new ErlString(linkA));
        m.Put(ProtocolLiterals.ChatLinkKeyB, new ErlString(linkB));
    }

    private static void Line(string textId)
    {
        WindowManager.get_Instance().ShowMessageLine(TextTableManager.GetInstance().GetText(textId));
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = ReplyValue(message);
        string status = value is ErlAtom || value is ErlString || value is ErlBinary ? value.GetValueText() : null;
        if (status == ProtocolLiterals.SuccessStatus)
        {
            if (callback != null) callback();
        }
        else if (status == ProtocolLiterals.ChatStatus1)
        {
            Line(ProtocolLiterals.ChatLine1TextId);
            if (callback != null) callback();
        }
        else if (status == ProtocolLiterals.ChatStatus2 || status == ProtocolLiterals.ChatStatus3) Line(ProtocolLiterals.ChatLine2TextId);
        else if (status == ProtocolLiterals.LogoutText2) Line(ProtocolLiterals.ChatLine3TextId);
        else if (status == null)
        {
            // A reply of the wrong kind: the message did not go out.
            EngineLog.LogError(GetType().Name + LogSeparator + "chat send reply is " + ReplyTerms.Kind(value));
            Line(ProtocolLiterals.ChatLine2TextId);
        }
        else
        {
            // Any other refusal in the server's words (its text, or the
            // status itself when it has none).
            Log.Debug(GetType().Name + LogSeparator + status);
            WindowManager.get_Instance().ShowMessageLine(TextTableManager.GetInstance().GetTextOrSelf(status));
        }
    }
}

// One card of another player, for the caller or shown in the card book.
public class CardViewPort : PortBase
{
    public const int BookMode = 5;

    private Action<Card> callback;
    private WindowBase returnTo;
    private string ownerId;

    public void Access(string ownerId, string cardUid, Action<Card> callback)
    {
        this.ownerId = ownerId;
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.CardViewCommand);
        m.Put(ProtocolLiterals.CardUidKey, new ErlString(cardUid));
        m.Put(ProtocolLiterals.PlayerKey, new ErlString(ownerId));
        Send(m);
    }

    public void AccessFromWindow(string ownerId, string cardUid, Action<Card> callback, WindowBase returnTo)
    {
        this.returnTo = returnTo;
        Access(ownerId, cardUid, callback);
    }

    // A card the server reports gone, alone or in any element, is refused
    // before the card is read. The window that gave way to the book comes
    // back once the player confirms the box: nothing else would show it.
    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = ReplyValue(message);
        bool gone = value != null && value.GetValueText() == ProtocolLiterals.CardGoneStatus;
        ErlArray tuple = value as ErlArray;
        if (tuple != null)
            foreach (ErlTerm e in tuple.value ?? new ErlTerm[0])
                if (e != null && ReplyTerms.IsScalar(e) && e.GetValueText() == ProtocolLiterals.CardGoneStatus) gone = true;
        if (gone)
        {
            WindowReshowCallback reshow = new WindowReshowCallback(returnTo);
            returnTo = null;
            MessageWindow.ShowWithCallback(TextTableManager.GetInstance().GetText(ProtocolLiterals.CardGoneTextId), delegate { reshow.Apply(); });
            return;
        }
        if (tuple == null) throw new ReplyFormatException("card view is not a card but " + ReplyTerms.Kind(value));
        CardShowRecord shown = CardManager.GetInstance().ParseCardList(tuple);
        if (shown == null) throw new ReplyFormatException("card view holds no card");
        Card card = shown.card;
        if (callback != null)
        {
            Action<Card> c = callback;
            callback = null;
            c(card);
            return;
        }
        card.ownerId = ownerId;
        ChatManager.GetInstance().shownCard = card;
        WindowBase back = returnTo;
        returnTo = null;
        // The book shows the card as read: the bag may hold none of that uid,
        // or one of its own.
        if (back != null && !back.isDestroyed) CardBookWindow.ShowCard(card, BookMode, new WindowReshowCallback(back).Apply);
        else CardBookWindow.ShowCard(card, BookMode, null);
    }
}
