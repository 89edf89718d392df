// The time-window activity's award state and the weekend event's rewards.
using System;
using System.Collections.Generic;

public class TimeActivityListPort : PortBase
{
    private const string RefusedText = ": no activity state: ";

    private Action callback;

    public void Access(Action callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.TimeActivityListCommand));
    }

    // {mode, payload}: with the flag text a list of {award id, condition,
    // state}, otherwise {current count, claimed award ids}; beside it, the
    // activity's exchanges. Everything is read before the manager changes.
    public static bool ReadState(ErlKVMessage message)
    {
        ErlTerm value = ReplyValue(message);
        if (!(value is ErlArray))
        {
            Log.Debug(typeof(TimeActivityListPort).Name + RefusedText + (value == null ? "" : value.GetValueText()));
            return false;
        }
        List<TimedExchangeEntry> exchanges = ReadExchanges(message);
        ErlTerm[] e = ReplyTerms.Tuple(value, 2, "activity state");
        bool awardList = ReplyTerms.Text(e[0], "activity mode") == ProtocolLiterals.FlagText;
        TimeActivityManager m = TimeActivityManager.GetInstance();
        if (awardList)
        {
            ErlTerm[] list = ReplyTerms.Elements(e[1], "activity awards");
            ServerEntryState[] awards = new ServerEntryState[list.Length];
            for (int i = 0; i < list.Length; i++)
            {
                ErlTerm[] a = ReplyTerms.Tuple(list[i], 3, "activity award");
                awards[i] = new ServerEntryState
                {
                    id = ReplyTerms.Int(a[0], "award id"),
                    condition = ReplyTerms.Int(a[1], "award condition"),
                    claimed = ReplyTerms.Int(a[2], "award state") == ClaimedState,
                };
            }
            m.SetServerMode(true);
            m.serverEntries = awards;
        }
        else
        {
            ErlTerm[] p = ReplyTerms.Tuple(e[1], 2, "activity count");
            int count = ReplyTerms.Int(p[0], "activity count");
            int[] claimed = ReplyTerms.SmallInts(p[1], "claimed awards");
            m.SetServerMode(false);
            m.SetCounterState(count, claimed);
        }
        if (exchanges != null) m.exchanges = exchanges;
        ErlTerm over = ReplyTerms.Optional(message, ProtocolLiterals.TimeActivityOverKey);
        m.activityOver = over != null && over.GetValueText() == ProtocolLiterals.FlagText;
        return true;
    }

    // The activity's exchanges beside its state, when the reply has them: a
    // list of {id, kind, awards}, each award {prize type, sid, count}.
    public static List<TimedExchangeEntry> ReadExchanges(ErlKVMessage message)
    {
        ErlTerm list = ReplyTerms.Optional(message, ProtocolLiterals.TimeExchangeKey);
        if (list == null) return null;
        List<TimedExchangeEntry> exchanges = new List<TimedExchangeEntry>();
        foreach (ErlTerm t in ReplyTerms.Elements(list, "activity exchanges"))
        {
            ErlTerm[] x = ReplyTerms.Tuple(t, 3, "activity exchange");
            TimedExchangeEntry entry = new TimedExchangeEntry();
            entry.id = ReplyTerms.Int(x[0], "exchange id");
            entry.kind = ReplyTerms.Int(x[1], "exchange kind");
            ErlTerm[] awards = ReplyTerms.Elements(x[2], "exchange awards");
            entry.awards = new PrizeSample[awards.Length];
            for (int i = 0; i < awards.Length; i++)
            {
                ErlTerm[] a = ReplyTerms.Tuple(awards[i], 3, "exchange award");
                int type = ReplyTerms.Int(a[0], "exchange award type");
                if (type < 1) throw new ReplyFormatException("exchange award type " + type);
                entry.awards[i] = PrizeSample.ConstructFromValues(type, ReplyTerms.Int(a[1], "exchange award sid"), ReplyTerms.Int(a[2], "exchange award count"));
            }
            exchanges.Add(entry);
        }
        return exchanges;
    }

    public const int ClaimedState = 2;

    public override void ReadReply(ErlKVMessage message)
    {
        ReadPendingActivity(message);
        if (ReadState(message) && callback != null) callback();
    }

    // The activity whose details wait: the list names it beside the state,
    // so the refresh learns it without a request of its own. No name, or
    // one that is no positive number, means none; a bad one is logged.
    public static void ReadPendingActivity(ErlKVMessage message)
    {
        TimeActivityManager m = TimeActivityManager.GetInstance();
        ErlTerm t = ReplyTerms.Optional(message, ProtocolLiterals.PendingActivityKey);
        int id = 0;
        if (t != null)
        {
            try
            {
                id = ReplyTerms.Int(t, "pending activity");
            }
            catch (ReplyFormatException e)
            {
                EngineLog.LogError("time activities: " + e.Message);
            }
        }
        m.pendingActivityId = id > 0 ? id : 0;
    }
}

// One award of the time-window activity: by its award id in award-list
// mode, by the clicked key otherwise, where the reply is the claimed id.
public class TimeActivityClaimPort : PortBase
{
    private Action callback;
    private TimeActivityRecord entry;
    private Action<int> exchangeResult;
    private Action<bool> stageResult;

    // A timed activity's exchange by its id; the handler gets the reply's
    // result: 1 taken, 2 the server's second answer, 0 anything else.
    public void AccessExchange(int exchangeId, Action<int> onResult)
    {
        callback = null;
        exchangeResult = onResult;
        ErlKVMessage message = new ErlKVMessage(ProtocolLiterals.TimeActivityClaimIdCommand);
        message.Put(ProtocolLiterals.TimeActivityAwardKey, new ErlInt(exchangeId));
        Send(message);
    }

    public static int ExchangeResultOf(string status)
    {
        if (status == ProtocolLiterals.SuccessStatus || status == "1") return 1;
        if (status == ProtocolLiterals.SecondSuccessStatus || status == "2") return 2;
        return 0;
    }

    // A ladder stage by its id, answered in every case: true when the
    // server claimed it, false for any refusal, so the caller always frees
    // the screen and draws again.
    public void AccessStage(int key, Action<bool> onReply)
    {
        stageResult = onReply;
        Access(key, null);
    }

    public void Access(int key, Action callback)
    {
        this.callback = callback;
        TimeActivityManager m = TimeActivityManager.GetInstance();
        ErlKVMessage message;
        if (m.serverMode)
        {
            entry = m.FindActivity(key);
            message = new ErlKVMessage(ProtocolLiterals.TimeActivityClaimAwardCommand);
            message.Put(ProtocolLiterals.TimeActivityAwardKey, new ErlInt(entry == null ? key : entry.id));
        }
        else
        {
            message = new ErlKVMessage(ProtocolLiterals.TimeActivityClaimIdCommand);
            message.Put(ProtocolLiterals.TimeActivityAwardKey, new ErlInt(key));
        }
        Send(message);
    }

    // In id mode a status that is no number fails the read.
    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = ReplyValue(message);
        if (exchangeResult != null)
        {
            Action<int> r = exchangeResult;
            exchangeResult = null;
            r(value == null ? 0 : ExchangeResultOf(value.GetValueText()));
            return;
        }
        if (stageResult != null)
        {
            Action<bool> r = stageResult;
            stageResult = null;
            r(ReadStage(value));
            return;
        }
        if (value == null) return;
        string status = value.GetValueText();
        if (status == ProtocolLiterals.TimeActivityIgnoreStatus) return;
        TimeActivityManager m = TimeActivityManager.GetInstance();
        if (!m.serverMode)
        {
            int id;
            if (!int.TryParse(status, System.Globalization.NumberStyles.AllowLeadingSign, System.Globalization.CultureInfo.InvariantCulture, out id))
                throw new ReplyFormatException("claimed activity id is not a number: " + status);
            if (id <= 0) return;
            m.AddClaimedEntryId(id);
            Call();
            return;
        }
        if (status != ProtocolLiterals.SuccessStatus) return;
        ServerEntryState award = entry == null ? null : m.FindAward(entry.id);
        if (award != null) award.claimed = true;
        Call();
    }

    // A stage claim's reply: in id mode the claimed id (a refusal's status,
    // or an id of 0 or less, claims nothing); in award-list mode the
    // success status. Nothing here throws on a bad reply.
    private bool ReadStage(ErlTerm value)
    {
        if (value == null) return false;
        string status = value.GetValueText();
        TimeActivityManager m = TimeActivityManager.GetInstance();
        if (m.serverMode)
        {
            if (status != ProtocolLiterals.SuccessStatus) return false;
            ServerEntryState award = entry == null ? null : m.FindAward(entry.id);
            if (award != null) award.claimed = true;
            return true;
        }
        int id;
        if (!int.TryParse(status, System.Globalization.NumberStyles.AllowLeadingSign, System.Globalization.CultureInfo.InvariantCulture, out id) || id <= 0)
        {
            EngineLog.LogWarning(GetType().Name + ": stage claim refused: " + status);
            return false;
        }
        m.AddClaimedEntryId(id);
        return true;
    }

    private void Call()
    {
        Action c = callback;
        callback = null;
        if (c != null) c();
    }
}

public class HappySundayInfoPort : PortBase
{
    private Action<int, List<int>> callback;

    public void Access(Action<int, List<int>> callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.HappySundayInfoCommand));
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm[] e = ReplyTerms.Tuple(ReplyValue(message), 2, "weekend event");
        int value = ReplyTerms.Int(e[0], "weekend event");
        List<int> ids = new List<int>(ReplyTerms.SmallInts(e[1], "weekend rewards"));
        if (callback != null) callback(value, ids);
    }
}

public class HappySundayClaimPort : PortBase
{
    private const string LogSeparator = " | ";

    private Action callback;

    public void Access(int rewardId, Action callback)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.HappySundayClaimCommand);
        m.Put(ProtocolLiterals.RewardKey, new ErlInt(rewardId));
        Send(m);
    }

    // Every answer but the success is said on the line: the award taken
    // before, its target not reached, or the general refusal.
    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = ReplyValue(message);
        if (value == null) return;
        string status = value.GetValueText();
        TextTableManager texts = TextTableManager.GetInstance();
        WindowManager windows = WindowManager.get_Instance();
        if (value is ErlAtom && status == ProtocolLiterals.SuccessStatus)
        {
            if (callback != null) callback();
        }
        else if (status == ProtocolLiterals.ClaimLimitStatus)
            windows.ShowMessageLine(texts.GetText(ProtocolLiterals.HappySundayLimitTextId));
        else if (status == ProtocolLiterals.NotReachedStatus)
            windows.ShowMessageLine(texts.GetText(ProtocolLiterals.HappySundayNotReachedTextId));
        else
        {
            Log.Debug(GetType().Name + LogSeparator + status);
            windows.ShowMessageLine(texts.GetText(ProtocolLiterals.RefusedTextId));
        }
    }
}
