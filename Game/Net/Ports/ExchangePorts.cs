// Exchange offers taken in the store windows and the counts of offers
// already used; the player's two status values; a plain signal and the
// one-way report sent without waiting for an answer.
using System;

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
        ErlTerm value = ReplyValue(message);
        string status = value == null ? "" : value.GetValueText();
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
