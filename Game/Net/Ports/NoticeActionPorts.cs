// Acting on the activity notices: exchanges, award claims, the dated
// privilege bought and claimed once a day, the entry-listed activity, a
// limited claim and the Sunday event's state and claims.
using System;
using System.Collections.Generic;

public class NoticeExchangePort : PortBase
{
    private Action callback;

    public void Access(int id, Action callback)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.NoticeExchangeCheckCommand);
        m.Put(ProtocolLiterals.NoticeIdKey, new ErlInt(id));
        Send(m);
    }

    public void AccessCount(int id, int count, Action callback)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.NoticeExchangeCommand);
        m.Put(ProtocolLiterals.NoticeIdKey, new ErlInt(id));
        m.Put(ProtocolLiterals.CountKey, new ErlInt(count));
        Send(m);
    }

    // {kind, status, ...}
    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm[] e = ReplyTerms.Tuple(ReplyValue(message), 2, "notice exchange");
        string kind = ReplyTerms.Text(e[0], "notice exchange kind");
        if (kind == ProtocolLiterals.NoticeExchangeCheckKind) ReadCheck(e);
        else if (kind == ProtocolLiterals.NoticeExchangeKind) ReadExchange(e);
    }

    // A refusal keeps the callback for the next try.
    public void ReadCheck(ErlTerm[] e)
    {
        string status = ReplyTerms.Text(e[1], "notice exchange status");
        if (status == ProtocolLiterals.SuccessStatus)
        {
            Call();
            return;
        }
        MessageWindow.Show(Refusal(status, true));
    }

    public void ReadExchange(ErlTerm[] e)
    {
        string status = ReplyTerms.Text(e[1], "notice exchange status");
        if (status != ProtocolLiterals.SuccessStatus)
        {
            MessageWindow.Show(Refusal(status, false));
            return;
        }
        if (e.Length < 3) throw new ReplyFormatException("notice exchange has no id");
        int id = ReplyTerms.Int(e[2], "notice exchange id");
        NoticeDataManager data = NoticeDataManager.GetInstance();
        ExchangeMark mark = data.GetData(id) as ExchangeMark;
        if (mark != null) mark.flag = 1;
        else data.PutData(id, new ExchangeMark(id, 1));
        Call();
    }

    private static string Refusal(string status, bool check)
    {
        string id = null;
        switch (status)
        {
            case ProtocolLiterals.NoticeExchangeStatus1: id = check ? ProtocolLiterals.NoticeExchangeLine1TextId : null; break;
            case ProtocolLiterals.NoticeExchangeStatus2: id = ProtocolLiterals.NoticeExchangeLine2TextId; break;
            case ProtocolLiterals.NoticeExchangeStatus3: id = ProtocolLiterals.NoticeExchangeLine3TextId; break;
            case ProtocolLiterals.NoticeExchangeStatus4: id = ProtocolLiterals.NoticeExchangeLine4TextId; break;
            case ProtocolLiterals.NumericStatusA: id = check ? ProtocolLiterals.NoticeExchangeLine5TextId : null; break;
            case ProtocolLiterals.NoticeExchangeStatus6: id = check ? null : ProtocolLiterals.NoticeExchangeLine6TextId; break;
        }
        return id == null ? status : TextTableManager.GetInstance().GetText(id);
    }

    private void Call()
    {
        Action c = callback;
        callback = null;
        if (c != null) c();
    }
}

// An activity award: asked for by notice (the callback learns whether it was
// given) or by the award an item control holds (the claim is counted
// whatever the status).
public class NoticeAwardPort : PortBase
{
    private Action<bool> callback;
    private NoticeAwardEntry entry;
    private Action entryCallback;

    public void Access(int noticeId, Action<bool> callback)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.NoticeAwardCommand);
        m.Put(ProtocolLiterals.NoticeIdKey, new ErlInt(noticeId));
        Send(m);
    }

    public void AccessEntry(NoticeAwardEntry entry, Action callback)
    {
        this.entry = entry;
        entryCallback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.NoticeAwardCommand);
        m.Put(ProtocolLiterals.NoticeIdKey, new ErlInt(entry.noticeId));
        m.Put(ProtocolLiterals.NoticeAwardKey, new ErlInt(entry.awardSid));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = ReplyValue(message);
        if (value == null)
        {
            WindowManager.get_Instance().ShowMessageLine(ProtocolLiterals.NoticeAwardLineText);
            return;
        }
        if (callback != null)
        {
            Action<bool> c = callback;
            callback = null;
            c(value.GetValueText() == ProtocolLiterals.SuccessStatus);
        }
        if (entry != null)
        {
            NoticeClaimRecord record = NoticeDataManager.GetInstance().FindClaimRecord(entry.noticeId);
            if (record != null) record.AddClaim(entry.awardSid, 1);
            Action c = entryCallback;
            entry = null;
            entryCallback = null;
            if (c != null) c();
        }
    }
}

public class NoticeAwardCountPort : PortBase
{
    private NoticeAwardEntry entry;
    private Action callback;

    public void Access(NoticeAwardEntry entry, Action callback)
    {
        this.entry = entry;
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.NoticeAwardCommand);
        m.Put(ProtocolLiterals.NoticeIdKey, new ErlInt(entry.noticeId));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        string status = ReplyStatus(message);
        if (status == ProtocolLiterals.SuccessStatus)
        {
            if (entry != null) entry.claimedCount++;
            if (callback != null) callback();
            return;
        }
        callback = null;
        MessageWindow.Show(status);
    }
}

// The dated privilege: its state, today's claim and a purchase. The callback
// runs after every reply and is kept.
public class NoticePrivilegePort : PortBase
{
    private static Dictionary<string, int> kinds;

    private Action callback;
    private string kind;

    public void Access(Action callback) { Request(ProtocolLiterals.NoticePrivilegeStateCommand, callback, null); }

    public void AccessClaim(Action callback) { Request(ProtocolLiterals.NoticePrivilegeClaimCommand, callback, null); }

    public void AccessBuy(Action callback, int goodsId) { Request(ProtocolLiterals.NoticePrivilegeBuyCommand, callback, goodsId); }

    private void Request(string command, Action callback, int? goodsId)
    {
        this.callback = callback;
        kind = command;
        ErlKVMessage m = new ErlKVMessage(command);
        if (goodsId.HasValue) m.Put(ProtocolLiterals.GoodsKey, new ErlInt(goodsId.Value));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        if (kinds == null)
            kinds = new Dictionary<string, int>
            {
                { ProtocolLiterals.NoticePrivilegeStateCommand, 0 }, { ProtocolLiterals.NoticePrivilegeClaimCommand, 1 },
                { ProtocolLiterals.NoticePrivilegeBuyCommand, 2 },
            };
        ErlTerm value = ReplyValue(message);
        string text = value == null ? "" : value.GetValueText();
        NoticeManager notices = NoticeManager.GetInstance();
        TextTableManager texts = TextTableManager.GetInstance();
        int k;
        if (kind != null && kinds.TryGetValue(kind, out k))
        {
            if (k == 0) ReadState(value);
            else if (k == 1)
            {
                if (text == ProtocolLiterals.SuccessStatus)
                {
                    notices.privilegeClaimable = false;
                    WindowManager.get_Instance().ShowMessageLine(texts.GetText(ProtocolLiterals.NoticePrivilegeClaimTextId));
                }
                else MessageWindow.Show(text);
            }
            else if (value is ErlArray)
            {
                ErlTerm[] e = ReplyTerms.Tuple(value, 2, "privilege");
                int seconds = ReplyTerms.Int(e[0], "privilege end");
                bool claimable = ReplyTerms.Int(e[1], "privilege flag") == 1;
                notices.privilegeSeconds = seconds;
                notices.privilegeDate = Date(TimeKit.FromSecondsToMinute(seconds));
                notices.privilegeClaimable = claimable;
                MessageWindow.Show(texts.GetText(ProtocolLiterals.NoticePrivilegeBuyTextId));
            }
            else MessageWindow.Show(text);
        }
        if (callback != null) callback();
    }

    // {seconds, flag}; anything else closes today's claim and forgets the
    // date, keeping the seconds.
    public static void ReadState(ErlTerm value)
    {
        NoticeManager notices = NoticeManager.GetInstance();
        if (!(value is ErlArray))
        {
            notices.privilegeClaimable = false;
            notices.privilegeDate = null;
            return;
        }
        ErlTerm[] e = ReplyTerms.Tuple(value, 2, "privilege");
        int seconds = ReplyTerms.Int(e[0], "privilege end");
        bool claimable = ReplyTerms.Int(e[1], "privilege flag") == 1;
        notices.privilegeSeconds = seconds;
        notices.privilegeDate = Date(TimeKit.FromSeconds(seconds));
        notices.privilegeClaimable = claimable;
    }

    public static void ReadSnapshot(ErlKVMessage message) { ReadState(ReplyValue(message)); }

    private static int[] Date(DateTime t) { return new[] { t.Year, t.Month, t.Day }; }
}

public class NoticeEntryPort : PortBase
{
    public const int ListMode = 1;
    public const int SetMode = 2;
    public const int ClaimMode = 3;
    public const int SetDone = -1;

    private int mode;
    private Action callback;
    private Action<int> setCallback;
    private Action<string> claimRefused;

    public void Access(Action callback)
    {
        mode = ListMode;
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.NoticeEntryListCommand));
    }

    public void AccessSet(int id, int value, Action<int> callback)
    {
        mode = SetMode;
        setCallback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.NoticeEntrySetCommand);
        m.Put(ProtocolLiterals.NoticeIdKey, new ErlInt(id));
        m.Put(ProtocolLiterals.NoticeSecondValueKey, new ErlInt(value));
        Send(m);
    }

    public void AccessClaim(int id, Action callback) { AccessClaim(id, callback, null); }

    // With a refusal callback, a refused claim is also told to the caller.
    public void AccessClaim(int id, Action callback, Action<string> refused)
    {
        mode = ClaimMode;
        this.callback = callback;
        claimRefused = refused;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.NoticeEntryClaimCommand);
        m.Put(ProtocolLiterals.NoticeIdKey, new ErlInt(id));
        Send(m);
    }

    // Failures only unlock the screen and go to the log.
    public override void ReadReply(ErlKVMessage message)
    {
        if (mode == ListMode)
        {
            NoticeEntryManager.GetInstance().ReadEntries(message, callback);
            return;
        }
        ErlTerm value = ReplyValue(message);
        string text = value == null ? "" : value.GetValueText();
        if (mode == SetMode)
        {
            if (text == ProtocolLiterals.NumericStatusA || text == ProtocolLiterals.NumericStatusB)
            {
                if (setCallback != null) setCallback(ReplyTerms.Int(value, "notice entry status"));
            }
            else if (text == ProtocolLiterals.SuccessStatus)
            {
                if (setCallback != null) setCallback(SetDone);
            }
            else Refused(ProtocolLiterals.NoticeEntrySetLogText + text);
        }
        else if (mode == ClaimMode)
        {
            if (text == ProtocolLiterals.SuccessStatus)
            {
                if (callback != null) callback();
            }
            else
            {
                Action<string> told = claimRefused;
                claimRefused = null;
                Refused(ProtocolLiterals.NoticeEntryClaimLogText + text);
                if (told != null) told(text);
            }
        }
    }

    private static void Refused(string line)
    {
        MaskWindow.Unlock();
        EngineLog.Log(line);
    }
}

public class NoticeLimitClaimPort : PortBase
{
    private Action callback;

    public void Access(int id, Action callback)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.NoticeLimitClaimCommand);
        m.Put(ProtocolLiterals.NoticeSecondLimitKey, new ErlInt(id));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = ReplyValue(message);
        if (value != null && value.GetValueText() == ProtocolLiterals.SuccessStatus && callback != null) callback();
    }
}

public class HappySundayStatePort : PortBase
{
    public const int StateLength = 4;

    private Action callback;

    public void Access(Action callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.HappySundayStateCommand));
    }

    // A tuple of another size is taken as read and changes nothing.
    public static bool ReadState(ErlKVMessage message)
    {
        ErlArray value = ReplyValue(message) as ErlArray;
        if (value == null) return false;
        ErlTerm[] e = ReplyTerms.Elements(value, "sunday state");
        if (e.Length != StateLength) return true;
        NoticeManager.GetInstance().sundayState = ReplyTerms.Ints(value, "sunday state");
        return true;
    }

    public override void ReadReply(ErlKVMessage message)
    {
        if (!ReadState(message)) throw new ReplyFormatException("sunday state is not a tuple");
        if (callback != null) callback();
    }
}

public class HappySundayCountClaimPort : PortBase
{
    private Action callback;

    public void Access(Action callback)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.HappySundayCountClaimCommand);
        m.Put(ProtocolLiterals.HappySundayStateKey, new ErlInt(NoticeManager.GetInstance().sundayState[0]));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        string status = ReplyStatus(message);
        if (status == ProtocolLiterals.SuccessStatus)
        {
            NoticeManager.GetInstance().sundayState[HappySundayStatePort.StateLength - 1]++;
            if (callback != null) callback();
            return;
        }
        callback = null;
        MessageWindow.Show(status == ProtocolLiterals.HappySundayClaimStatus
            ? TextTableManager.GetInstance().GetText(ProtocolLiterals.HappySundayClaimTextId) : status);
    }
}
