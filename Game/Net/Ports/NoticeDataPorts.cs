// The activity notices' server data: the data records of some or all
// notices, the notice list, one plain number, the two limit tables and the
// notices the server defines by record. Every reader reads its whole reply
// before a manager changes.
using System;
using System.Collections.Generic;
using System.Text;

public class NoticeDataPort : PortBase
{
    private Action callback;

    public void Access(int noticeId, Action callback)
    {
        Request(noticeId.ToString(), callback);
    }

    // The ids as decimal texts joined by the list separator.
    public void AccessIds(int[] ids, Action callback)
    {
        StringBuilder text = new StringBuilder();
        foreach (int id in ids ?? new int[0])
        {
            if (text.Length > 0) text.Append(ProtocolLiterals.ListSeparator);
            text.Append(id);
        }
        Request(text.ToString(), callback);
    }

    private void Request(string ids, Action callback)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.NoticeDataCommand);
        m.Put(ProtocolLiterals.NoticeIdKey, new ErlString(ids));
        Send(m);
    }

    // A reply without its tuple of notice data is logged and still calls
    // back, so the window that asked goes on with what it had.
    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = ReplyValue(message);
        if (ReplyTerms.IsSequence(value)) NoticeDataManager.GetInstance().ReadDataList(value);
        else Log.Error("notice data reply without its tuple: " + message, null);
        Action c = callback;
        callback = null;
        if (c != null) c();
    }
}

public class NoticeDataListPort : PortBase
{
    private Action callback;

    public void Access(Action callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.NoticeDataListCommand));
    }

    // A reply that is no tuple is passed over and still calls back.
    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = ReplyValue(message);
        if (value is ErlArray) NoticeDataManager.GetInstance().ReadDataList(value);
        Action c = callback;
        callback = null;
        if (c != null) c();
    }
}

// The notice list by its server tuples {sample id, value}, loaded whole.
public class NoticeListPort : PortBase
{
    private Action callback;

    public void Access(string text, Action callback)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.NoticeListCommand);
        m.Put(ProtocolLiterals.NoticeListKey, new ErlString(text));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = ReplyValue(message);
        try
        {
            NoticeManager.GetInstance().LoadNotices(value);
        }
        catch (ReplyFormatException e)
        {
            Log.Error("notice list not loaded: " + e.Message, null);
        }
        if (callback != null) callback();
    }
}

public class NoticeValuePort : PortBase
{
    private Action callback;

    public void Access(Action callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.NoticeValueCommand));
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = ReplyValue(message);
        NoticeManager.GetInstance().plainNumber = ReplyTerms.Int(value, "notice value");
        if (callback != null) callback();
    }
}

public class NoticeLimitPort : PortBase
{
    private Action callback;

    public void Access(Action callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.NoticeLimitCommand));
    }

    // {notice id, a, b} under each limit key; elements of another size are
    // skipped, a missing table counts as empty and a repeated id keeps its
    // last pair.
    public static void ReadLimits(ErlKVMessage message)
    {
        List<int[]> first = Limits(ReplyTerms.Optional(message, ProtocolLiterals.NoticeFirstLimitKey));
        List<int[]> second = Limits(ReplyTerms.Optional(message, ProtocolLiterals.NoticeSecondLimitKey));
        NoticeManager notices = NoticeManager.GetInstance();
        foreach (int[] l in first) notices.SetFirstLimit(l[0], new[] { l[1], l[2] });
        foreach (int[] l in second) notices.SetSecondLimit(l[0], new[] { l[1], l[2] });
    }

    private static List<int[]> Limits(ErlTerm table)
    {
        List<int[]> read = new List<int[]>();
        if (table == null) return read;
        foreach (ErlTerm t in ReplyTerms.Elements(table, "notice limits"))
        {
            if (!ReplyTerms.IsSequence(t)) continue;
            ErlTerm[] e = ReplyTerms.Elements(t, "notice limit");
            if (e.Length != 3) continue;
            read.Add(new[] { ReplyTerms.Int(e[0], "notice limit"), ReplyTerms.Int(e[1], "notice limit"), ReplyTerms.Int(e[2], "notice limit") });
        }
        return read;
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ReadLimits(message);
        if (callback != null) callback();
    }
}

// Notices the server defines by a record: a list of {key, value} pairs whose
// fields 0 and 6 are texts, 8 the sample id and 9 the condition.
public class NoticeRecordPort : PortBase
{
    public const int ServerNoticeType = 601;

    private Action callback;

    public void Access(Action callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.NoticeRecordCommand));
    }

    public void ReadRecords(ErlTerm records)
    {
        List<Action> adds = new List<Action>();
        foreach (ErlTerm r in ReplyTerms.Elements(records, "notice records")) adds.Add(ReadRecord(r));
        foreach (Action add in adds) add();
        if (callback != null) callback();
    }

    // The notice made from one record, added (in place of a notice of the
    // same sample id) when the returned action runs.
    public static Action ReadRecord(ErlTerm record)
    {
        const string what = "notice record";
        ErlTerm[] fields = ReplyTerms.Elements(record, what);
        int sid = ReplyTerms.Int(Field(fields, 8), what);
        ServerNotice notice = ServerNotice.CreateByKind(ProtocolLiterals.NoticeRecordKind, sid);
        ErlTerm[] condition = ReplyTerms.Tuple(Field(fields, 9), 3, "notice condition");
        notice.condition.type = ReplyTerms.Int(condition[1], "notice condition");
        notice.condition.Read(notice.condition.type, condition[2]);
        NoticeSample sample = notice.GetSample();
        sample.name = ReplyTerms.Text(Field(fields, 6), what);
        sample.text3 = ReplyTerms.Text(Field(fields, 0), what);
        sample.noticeType = ServerNoticeType;
        notice.ReadServerData(record);
        return delegate
        {
            NoticeManager notices = NoticeManager.GetInstance();
            notices.RemoveServerNotice(sid);
            notices.serverNotices.Add(notice);
        };
    }

    public static ErlTerm Field(ErlTerm[] pairs, int i)
    {
        if (i >= pairs.Length) throw new ReplyFormatException("notice record has " + pairs.Length + " fields, needs " + (i + 1));
        return ReplyTerms.Tuple(pairs[i], 2, "notice record field")[1];
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ReadRecords(ReplyValue(message));
    }
}
