// The per-player state of the progress events, as the server last sent it.
using System;
using System.Collections.Generic;

public class ProgressEventRecord
{
    public const int Running = 1;
    public const int Done = 2;

    public List<int> queue = new List<int>();
    public int eventId;
    public int valueB;
    public int state;
    public int count;
    public int progress;
    public int valueG;

    public void DropFirst()
    {
        if (queue.Count > 0) queue.RemoveAt(0);
    }

    // A quiz's record: the queue holds the questions still to ask, in
    // asking order; the count the right answers, the progress the score and
    // valueB the number of questions the quiz asks.
    public int GetCurrentQuestionId() { return queue == null || queue.Count == 0 ? -1 : queue[0]; }

    public int GetTotalQuestions() { return valueB; }

    public int GetRemainingCount() { return queue == null ? 0 : queue.Count; }
}

public class ProgressEventManager
{
    public List<ProgressEventRecord> records;

    public static ProgressEventManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("ProgressEventManager") as ProgressEventManager;
    }

    public static int GetEventId(Notice notice)
    {
        NoticeSample row = notice.GetSample();
        IdListContent c = row == null ? null : row.content as IdListContent;
        if (c == null || c.ids.Length == 0) throw new InvalidOperationException("notice " + notice.sid + " names no event");
        return c.ids[0];
    }

    public ProgressEventRecord FindRecord(Notice notice)
    {
        if (records == null || records.Count == 0 || notice == null) return null;
        int id = GetEventId(notice);
        return records.Find(r => r.eventId == id);
    }

    private IEnumerable<ProgressEventRecord> Of(Notice notice)
    {
        if (records == null || records.Count == 0) yield break;
        int id = GetEventId(notice);
        foreach (ProgressEventRecord r in records)
            if (r.eventId == id) yield return r;
    }

    public void AddProgress(Notice notice, int amount, bool counted)
    {
        foreach (ProgressEventRecord r in Of(notice))
        {
            r.DropFirst();
            r.progress += amount;
            if (counted) r.count++;
        }
    }

    public void SetDone(Notice notice, bool done)
    {
        foreach (ProgressEventRecord r in Of(notice)) r.state = done ? ProgressEventRecord.Done : ProgressEventRecord.Running;
    }

    // The quiz's names for the record operations: the notice's state, an
    // answer judged (the question asked leaves the queue), the award taken.
    public ProgressEventRecord GetState(Notice notice) { return FindRecord(notice); }

    public void ApplyAnswer(Notice notice, int gain, bool correct) { AddProgress(notice, gain, correct); }

    public void SetClaimed(Notice notice, bool claimed) { SetDone(notice, claimed); }

    // Asks the server every time: the state the panel shows is the
    // server's, not the one read at the login.
    public void RequestState(Notice notice, Action callback)
    {
        new ProgressEventPort().Access(callback);
    }

    public void Request(Action callback)
    {
        if (records != null && records.Count > 0)
        {
            if (callback != null) callback();
            return;
        }
        new ProgressEventPort().Access(callback);
    }

    // Every record is read before the list is replaced, so a bad reply
    // keeps the records held before.
    public void ReadRecords(ErlKVMessage message, Action callback)
    {
        try
        {
            ErlTerm value = ReplyTerms.Optional(message, ProtocolLiterals.CommonReplyKey);
            if (value is ErlArray || value is ErlList || value is ErlNil)
            {
                List<ProgressEventRecord> read = new List<ProgressEventRecord>();
                foreach (ErlTerm t in ReplyTerms.Elements(value, "progress events")) read.Add(ReadRecord(t));
                records = read;
            }
            else EngineLog.Log("progress events: " + (value == null ? "no value" : value.GetValueText()));
        }
        catch (ReplyFormatException e)
        {
            EngineLog.LogWarning("progress events not read: " + e.Message);
        }
        if (callback != null) callback();
    }

    private static ProgressEventRecord ReadRecord(ErlTerm t)
    {
        ErlTerm[] e = ReplyTerms.Tuple(t, 7, "progress event");
        ProgressEventRecord r = new ProgressEventRecord
        {
            eventId = ReplyTerms.Int(e[0], "event id"), valueB = ReplyTerms.Int(e[1], "event value"),
            state = ReplyTerms.Int(e[2], "event state"), count = ReplyTerms.Int(e[3], "event count"),
            progress = ReplyTerms.Int(e[4], "event progress"), valueG = ReplyTerms.Int(e[6], "event value"),
        };
        foreach (ErlTerm pair in ReplyTerms.Elements(e[5], "event queue"))
            r.queue.Add(ReplyTerms.Int(ReplyTerms.Tuple(pair, 2, "event queue entry")[1], "event queue value"));
        return r;
    }
}
