// Exchange offers taken in the store windows and the counts of offers
// already used; the player's two status values; a plain signal and the
// one-way report sent without waiting for an answer; the bulletin board and
// the login platform's friends.
using System;
using System.Collections.Generic;

public class StoreExchangePort : PortBase
{
    private int pendingId;
    private int pendingCount;
    private Action callback;
    private Action<int, int> pairCallback;

    public void AccessWithExtra(int id, int extra, int count, Action callback)
    {
        Keep(id, count, callback, null);
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.ExchangeExtraCommand);
        m.Put(ProtocolLiterals.IdKey, new ErlInt(id));
        m.Put(ProtocolLiterals.ValueKey, new ErlInt(extra));
        m.Put(ProtocolLiterals.CountKey, new ErlInt(count));
        Send(m);
    }

    public void Access(int id, int count, Action callback)
    {
        Keep(id, count, callback, null);
        SendPlain(id, count);
    }

    // The caller's callback applies the exchange itself.
    public void AccessPair(int id, int count, Action<int, int> callback)
    {
        Keep(id, count, null, callback);
        SendPlain(id, count);
    }

    private void Keep(int id, int count, Action plain, Action<int, int> pair)
    {
        pendingId = id;
        pendingCount = count;
        callback = plain;
        pairCallback = pair;
    }

    private void SendPlain(int id, int count)
    {
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.ExchangeCommand);
        m.Put(ProtocolLiterals.IdKey, new ErlInt(id));
        m.Put(ProtocolLiterals.CountKey, new ErlInt(count));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        string status = ReplyStatus(message);
        if (status != ProtocolLiterals.SuccessStatus)
        {
            callback = null;
            pairCallback = null;
            MessageWindow.Show(status);
            return;
        }
        if (pairCallback != null)
        {
            pairCallback(pendingId, pendingCount);
            return;
        }
        ExchangeManager.GetInstance().AddTakenCount(pendingId, pendingCount);
        if (callback != null) callback();
    }
}

public class ExchangeListPort : PortBase
{
    private const string RefusedText = "exchange list refused: ";

    private Action callback;

    public void Access(Action callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.ExchangeListCommand));
    }

    // [[offer id, used count], ...]; every pair is read before any is set.
    public static bool ReadList(ErlKVMessage message)
    {
        ErlTerm value = ReplyValue(message);
        if (!(value is ErlArray))
        {
            Log.Debug(RefusedText + (value == null ? "" : value.GetValueText()));
            return false;
        }
        ErlTerm[] pairs = ReplyTerms.Elements(value, "exchange list");
        int[][] read = new int[pairs.Length][];
        for (int i = 0; i < pairs.Length; i++)
        {
            ErlTerm[] p = ReplyTerms.Tuple(pairs[i], 2, "exchange pair");
            read[i] = new[] { ReplyTerms.Int(p[0], "exchange id"), ReplyTerms.Int(p[1], "exchange count") };
        }
        ExchangeManager exchanges = ExchangeManager.GetInstance();
        foreach (int[] p in read) exchanges.SetTakenCount(p[0], p[1]);
        exchanges.CountReadyOffers();
        return true;
    }

    public override void ReadReply(ErlKVMessage message)
    {
        if (ReadList(message) && callback != null) callback();
    }
}

public class PlayerStatusPort : PortBase
{
    private Action callback;

    public void Access(Action callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.PlayerStatusCommand));
    }

    public static void ReadStatus(ErlKVMessage message)
    {
        ErlArray value = ReplyValue(message) as ErlArray;
        if (value == null) return;
        ErlTerm[] e = ReplyTerms.Tuple(value, 3, "player status");
        int first = ReplyTerms.Int(e[0], "player status"), third = ReplyTerms.Int(e[2], "player status");
        Player player = PlayerManager.GetInstance().player;
        player.statusValue = first;
        player.statusCleared = third == 0;
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ReadStatus(message);
        if (callback != null) callback();
    }
}

public class PlainSignalPort : PortBase
{
    public void Access()
    {
        Send(new ErlKVMessage(ProtocolLiterals.PlainSignalCommand));
    }
}

public class LoginReportPort : PortBase
{
    public const int SaltLow = 10000;
    public const int SaltHigh = 99999;

    public void Access(string a, string b, string c, int n)
    {
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.LoginReportCommand);
        long id = GameUtil.GetServerTimeMs() + GameRandom.Range(SaltLow, SaltHigh);
        m.Put(ProtocolLiterals.ReportIdKey, new ErlString(id.ToString()));
        m.Put(ProtocolLiterals.ReportNoteKey, new ErlString(a));
        m.Put(ProtocolLiterals.LoginKeyC, new ErlString(b));
        m.Put(ProtocolLiterals.LoginKeyD, new ErlString(c));
        m.Put(ProtocolLiterals.KindKey, new ErlString(n.ToString()));
        m.Put(ProtocolLiterals.ReportNoneKey, new ErlString(ProtocolLiterals.NoneLiteral));
        SendWithoutReply(m);
    }
}

// The divine award query: two numbers for the window, or the feature closed
// (its window goes), or a refusal shown to the player.
public class DivineAwardPort : PortBase
{
    private Action<int, int> callback;

    public void Access(Action<int, int> callback) { AccessValue(0, callback); }

    public void AccessValue(int value, Action<int, int> callback)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.DivineAwardCommand);
        m.Put(ProtocolLiterals.IndexKey, new ErlInt(value));
        Send(m);
    }

    // {{x, a, y}, b}: the callback gets a and b.
    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = ReplyValue(message);
        if (value is ErlArray)
        {
            ErlTerm[] e = ReplyTerms.Tuple(value, 2, "divine award");
            ErlTerm[] inner = ReplyTerms.Tuple(e[0], 3, "divine award values");
            int a = ReplyTerms.Int(inner[1], "divine award"), b = ReplyTerms.Int(e[1], "divine award");
            if (callback != null) callback(a, b);
            return;
        }
        string status = value == null ? "" : value.GetValueText();
        // The feature closed: the draw that asked goes.
        if (status == ProtocolLiterals.DivineAwardClosedStatus)
        {
            DivineDrawWindow w = WindowManager.get_Instance().FindWindow<DivineDrawWindow>();
            if (w != null) w.CloseWindow();
            return;
        }
        callback = null;
        MessageWindow.Show(TextTableManager.GetInstance().GetTextOrSelf(status));
    }
}

// The bulletin board's list, read by the bulletin manager itself.
public class BulletinListPort : PortBase
{
    private Action callback;

    public void Access(Action callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.BulletinListCommand));
    }

    public override void ReadReply(ErlKVMessage message)
    {
        BulletinManager.GetInstance().ReadBulletinList(message);
        Action c = callback;
        callback = null;
        if (c != null) c();
    }
}

// The activity bulletins; a reply without their list keeps the ones read
// before.
public class ActivityBulletinPort : PortBase
{
    private Action callback;

    public void Access(Action callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.ActivityBulletinCommand));
    }

    public override void ReadReply(ErlKVMessage message)
    {
        BulletinManager.GetInstance().ParseActivityBulletins(message);
        Action c = callback;
        callback = null;
        if (c != null) c();
    }
}

// The new bulletins: each reply replaces them, and a reply without their
// tuple leaves none.
public class NewBulletinPort : PortBase
{
    private Action callback;

    public void Access(Action callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.NewBulletinCommand));
    }

    public override void ReadReply(ErlKVMessage message)
    {
        BulletinManager bulletins = BulletinManager.GetInstance();
        bulletins.newBulletins = new List<NewBulletin>();
        bulletins.ParseBulletinReply(message);
        Action c = callback;
        callback = null;
        if (c != null) c();
    }
}

// The current bulletin, or one by its id; it replaces the whole board.
public class BulletinPort : PortBase
{
    private Action callback;

    public void Access(Action callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.BulletinCommand));
    }

    public void AccessOne(int id, Action callback)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.BulletinOneCommand);
        m.Put(ProtocolLiterals.IdKey, new ErlInt(id));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        BulletinManager bulletins = BulletinManager.GetInstance();
        bulletins.bulletins = new List<string>();
        bulletins.ReadBulletin(message);
        Action c = callback;
        callback = null;
        if (c != null) c();
    }
}

// The login channel's platform: reporting the channel account (mode 1, whose
// reply is not read) and asking for the profiles of platform users by id
// (mode 2).
public class PlatformFriendPort : PortBase
{
    public const int ReportMode = 1;
    public const int FriendsMode = 2;
    private const string AskText = "platform friends of ";
    private const string ReadText = "platform profiles read: ";

    public int requestMode;
    private Action<Dictionary<string, PlatFormUserInfo>> callback;

    public void AccessReport()
    {
        requestMode = ReportMode;
        ChannelAccount account = AndroidSDKManager.channelAccount;
        ChannelUserData data = account == null ? null : account.userData;
        if (data == null || (string.IsNullOrEmpty(data.accountId) && string.IsNullOrEmpty(data.accountName))) return;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.PlatformReportCommand);
        if (!string.IsNullOrEmpty(data.accountId)) m.Put(ProtocolLiterals.ChannelAccountIdKey, new ErlString(data.accountId));
        if (!string.IsNullOrEmpty(data.accountName)) m.Put(ProtocolLiterals.ChannelAccountNameKey, new ErlString(data.accountName));
        Send(m);
    }

    public void Access(string userId, Action<Dictionary<string, PlatFormUserInfo>> callback)
    {
        requestMode = FriendsMode;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.PlatformFriendCommand);
        m.Put(ProtocolLiterals.PlatformFriendKey, new ErlString(userId));
        EngineLog.LogWarning(AskText + userId);
        Send(m);
        this.callback = callback;
    }

    // [{user id, [{_, text}, {_, text}, ...]}, ...]; a user whose pairs are
    // fewer than two keeps empty texts. The whole list is read first.
    public override void ReadReply(ErlKVMessage message)
    {
        if (requestMode != FriendsMode) return;
        Dictionary<string, PlatFormUserInfo> profiles = new Dictionary<string, PlatFormUserInfo>();
        foreach (ErlTerm t in ReplyTerms.Elements(ReplyValue(message), "platform profiles"))
        {
            ErlTerm[] user = ReplyTerms.Tuple(t, 2, "platform profile");
            ErlTerm[] pairs = ReplyTerms.Elements(user[1], "platform profile values");
            PlatFormUserInfo info = new PlatFormUserInfo("");
            info.displayName = "";
            info.iconUrl = "";
            if (pairs.Length > 1)
            {
                info.displayName = ReplyTerms.Text(ReplyTerms.Tuple(pairs[0], 2, "platform profile value")[1], "platform profile value");
                info.iconUrl = ReplyTerms.Text(ReplyTerms.Tuple(pairs[1], 2, "platform profile value")[1], "platform profile value");
            }
            profiles[ReplyTerms.Text(user[0], "platform user")] = info;
        }
        Log.Debug(ReadText + profiles.Count);
        Action<Dictionary<string, PlatFormUserInfo>> c = callback;
        callback = null;
        if (c != null) c(profiles);
    }
}
