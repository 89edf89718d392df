// The smaller ports of the missions and chapters: which mission the player
// is in and its details, the mission scene's event, step and player-list
// commands, leaving the flow, the mission team, bought challenges and two
// refresh counters.
using System;
using System.Collections.Generic;

// Which mission the player is in: a non-zero id becomes the current mission.
public class MissionInfoPort : PortBase
{
    private Action<bool> callback;

    public void Access(Action<bool> callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.MissionInfoCommand));
    }

    public override void ReadReply(ErlKVMessage message)
    {
        int id = ReplyTerms.Int(ReplyTerms.Need(message, ProtocolLiterals.MissionIdKey), ProtocolLiterals.MissionIdKey);
        int step = ReplyTerms.Int(ReplyTerms.Need(message, ProtocolLiterals.CountListKey), ProtocolLiterals.CountListKey);
        if (id != 0) MissionManager.GetInstance().SetCurrentMission(id, step);
        if (callback != null) callback(id != 0);
    }
}

// The detail records of the current mission, one per tuple of three ints.
public class MissionDetailPort : PortBase
{
    public void Access(int missionId)
    {
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.MissionDetailCommand);
        m.Put(ProtocolLiterals.MissionKey, new ErlInt(missionId));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = ReplyTerms.Need(message, ProtocolLiterals.CommonReplyKey);
        if (!ReplyTerms.IsSequence(value)) return;
        List<MissionDetail> records = new List<MissionDetail>();
        foreach (ErlTerm t in ReplyTerms.Elements(value, "mission details"))
        {
            ErlTerm[] e = ReplyTerms.Tuple(t, 3, "mission detail");
            records.Add(new MissionDetail
            {
                a = ReplyTerms.Int(e[0], "detail"), b = ReplyTerms.Int(e[1], "detail"), c = ReplyTerms.Int(e[2], "detail"),
            });
        }
        Mission mission = MissionManager.GetInstance().currentMission;
        if (mission == null) throw new ReplyFormatException("mission details without a current mission");
        mission.SetDetails(records);
        // Asked before a road entered again loads its scene: the road stands
        // where the server keeps it. A road already walking keeps its own.
        if (MissionSceneController.instance == null) mission.RestoreRoadProgress();
        // The same tuples are the mission's information entries (key, first
        // and second value); an empty list leaves it without any.
        MissionInfoEntry[] entries = new MissionInfoEntry[records.Count];
        for (int i = 0; i < entries.Length; i++)
            entries[i] = new MissionInfoEntry { key = records[i].a, first = records[i].b, second = records[i].c };
        mission.SetInfoEntries(entries);
    }
}

// The mission scene's event command: yes or no.
public class MissionEventPort : PortBase
{
    private Action<bool> callback;

    public void Access(Action<bool> callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.MissionEventCommand));
    }

    public const string BadPracticeText = "mission event: a practice result that is not two times: ";

    public override void ReadReply(ErlKVMessage message)
    {
        string status = ReplyTerms.Status(message);
        ErlTerm practice = ReplyTerms.Optional(message, ProtocolLiterals.PracticeKey);
        if (practice != null) FuBenManager.GetInstance().practiceResult = ReadPractice(practice);
        if (callback == null) return;
        if (status == ProtocolLiterals.MissionEventYes) callback(true);
        else if (status == ProtocolLiterals.MissionEventNo) callback(false);
    }

    // The best time before the run and the run's own, each whole seconds;
    // another shape is logged and shows no result.
    public static PracticeResult ReadPractice(ErlTerm term)
    {
        try
        {
            ErlTerm[] pair = ReplyTerms.Tuple(term, 2, ProtocolLiterals.PracticeKey);
            int best = ReplyTerms.Int(pair[0], ProtocolLiterals.PracticeKey);
            int run = ReplyTerms.Int(pair[1], ProtocolLiterals.PracticeKey);
            if (best >= 0 && run >= 0) return new PracticeResult(best, run);
            EngineLog.LogWarning(BadPracticeText + best + " " + run);
        }
        catch (ReplyFormatException e)
        {
            EngineLog.LogWarning(BadPracticeText + e.Message);
        }
        return null;
    }
}

// The mission scene's step command: go (code 0, or -2 for the special
// detail) or stop (-1), delivered only while the scene still exists.
public class MissionStepPort : PortBase
{
    public const int GoCode = 0;
    public const int SpecialCode = -2;
    public const int StopCode = -1;

    private Action<int> callback;

    public void Access(Action<int> callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.MissionStepCommand));
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlAtom status = ReplyTerms.Need(message, ProtocolLiterals.CommonReplyKey) as ErlAtom;
        if (status == null) throw new ReplyFormatException("mission step status is not an atom");
        int code;
        if (status.value == ProtocolLiterals.MissionGoStatus)
        {
            ReadRoadValues(message);
            ErlTerm detail = ReplyTerms.Optional(message, ProtocolLiterals.StepDetailKey);
            code = detail != null && !(detail is ErlList) && detail.GetValueText() == ProtocolLiterals.SpecialStatus
                ? SpecialCode : GoCode;
        }
        else if (status.value == ProtocolLiterals.MissionStopStatus) code = StopCode;
        else return;
        if (MissionSceneController.instance != null && callback != null) callback(code);
    }

    public const int MaxDecoration = 4;
    private const string BadRoadValueText = "mission step: a road value out of range: ";

    // The road's scene decoration and final stretch, when the reply carries
    // them: the decoration is one of the listed indices, picked at random;
    // the final stretch is on while its count is above 0. Each is read on
    // its own, and a bad one (not a list of indices in range, not a count)
    // is logged while the road keeps what it has.
    public static void ReadRoadValues(ErlKVMessage message)
    {
        int index;
        if (ReadDecoration(message, out index))
            MissionSceneController.decorationIndex = index;
        ErlTerm term = ReplyTerms.Optional(message, ProtocolLiterals.FinalStretchKey);
        if (term == null) return;
        int count;
        try { count = ReplyTerms.Int(term, ProtocolLiterals.FinalStretchKey); }
        catch (ReplyFormatException e)
        {
            EngineLog.LogWarning(BadRoadValueText + e.Message);
            return;
        }
        if (count < 0)
        {
            EngineLog.LogWarning(BadRoadValueText + ProtocolLiterals.FinalStretchKey + " " + count);
            return;
        }
        MissionSceneController.finalStretchCount = count;
        MissionSceneController.finalStretch = count > 0;
    }

    private static bool ReadDecoration(ErlKVMessage message, out int index)
    {
        index = 0;
        ErlTerm term = ReplyTerms.Optional(message, ProtocolLiterals.DecorationKey);
        if (term == null) return false;
        int[] read;
        // The peer sends a list of small indices as a character list.
        try { read = ReplyTerms.SmallInts(term, ProtocolLiterals.DecorationKey); }
        catch (ReplyFormatException e)
        {
            EngineLog.LogWarning(BadRoadValueText + e.Message);
            return false;
        }
        if (read.Length == 0) return false;
        foreach (int v in read)
        {
            if (v >= 0 && v <= MaxDecoration) continue;
            EngineLog.LogWarning(BadRoadValueText + ProtocolLiterals.DecorationKey + " " + v);
            return false;
        }
        index = read[GameRandom.Range(0, read.Length)];
        return true;
    }
}

// The other players the mission map shows. Each player is added once.
public class MissionPlayerListPort : PortBase
{
    private Action callback;

    public void Access(Action callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.MissionPlayerListCommand));
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm[] list = ReplyTerms.Elements(ReplyTerms.Need(message, ProtocolLiterals.CommonReplyKey), "mission players");
        List<MissionVisitor> read = new List<MissionVisitor>();
        for (int i = list.Length - 1; i >= 0; i--) read.Add(ReadRecord(list[i]));
        MissionVisitorManager manager = MissionVisitorManager.GetInstance();
        manager.Clear();
        foreach (MissionVisitor r in read) manager.Add(r);
        if (manager.visitors != null && manager.visitors.Count > 0 && callback != null) callback();
    }

    public static MissionVisitor ReadRecord(ErlTerm term)
    {
        ErlTerm[] e = ReplyTerms.Tuple(term, 7, "mission player");
        MissionVisitor r = new MissionVisitor
        {
            id = ReplyTerms.Text(e[0], "player id"),
            name = ReplyTerms.Text(e[1], "player name"),
            value2 = ReplyTerms.Int(e[2], "player value"),
            vipLevel = ReplyTerms.Int(e[3], "player vip"),
            modelVariant = ReplyTerms.Int(e[4], "player model"),
            modelId = ReplyTerms.Text(e[5], "player model kind"),
        };
        foreach (ErlTerm pair in ReplyTerms.Elements(e[6], "player ladder pairs"))
        {
            ErlTerm[] kv = ReplyTerms.Tuple(pair, 2, "player ladder pair");
            string key = ReplyTerms.Text(kv[0], "ladder key");
            if (key == ProtocolLiterals.LadderPairKeyA) r.ladderValueA = ReplyTerms.Int(kv[1], "ladder value");
            else if (key == ProtocolLiterals.LadderPairKeyB) r.ladderValueB = ReplyTerms.Int(kv[1], "ladder value");
        }
        return r;
    }
}

// Leaves the mission flow; the reply carries nothing to read.
public class MissionExitPort : PortBase
{
    private Action callback;

    public void Access(Action callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.MissionExitCommand));
    }

    public override void ReadReply(ErlKVMessage message)
    {
        if (callback != null) callback();
    }
}

// Changes the mission team to the given card uids, sent as one joined text.
public class MissionTeamChangePort : PortBase
{
    private const string SwapLogPrefix = "mission team swap ";

    private Action<List<string>> callback;
    private List<string> uids;

    public void Access(List<string> uids, Action<List<string>> callback)
    {
        SendTeam(ProtocolLiterals.MissionTeamChangeCommand, uids, callback);
    }

    protected void SendTeam(string command, List<string> uids, Action<List<string>> callback)
    {
        if (uids == null || uids.Count == 0) throw new ArgumentException("a mission team needs a card");
        string joined = FieldJoin.Join(uids, ProtocolLiterals.ListSeparator);
        this.uids = uids;
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(command);
        m.Put(ProtocolLiterals.UidListKey, new ErlString(joined));
        Send(m);
        if (command == ProtocolLiterals.MissionTeamSwapCommand) Log.Debug(SwapLogPrefix + joined);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        string status = ReplyTerms.Status(message);
        if (status == ProtocolLiterals.SuccessStatus)
        {
            if (callback != null) callback(uids);
            return;
        }
        MessageWindow.Show(status);
        callback = null;
    }
}

// Swaps mission team cards; the same request and reply as the team change.
public class MissionTeamSwapPort : MissionTeamChangePort
{
    public new void Access(List<string> uids, Action<List<string>> callback)
    {
        SendTeam(ProtocolLiterals.MissionTeamSwapCommand, uids, callback);
    }
}

// Buys challenge times of a chapter kind (501 unless given).
public class ChallengeTimesBuyPort : PortBase
{
    private Action<int> callback;
    private int amount;

    public void Access(Action<int> callback, int amount)
    {
        Access(callback, FuBenManager.ActivityKind, amount);
    }

    public void Access(Action<int> callback, int kind, int amount)
    {
        this.callback = callback;
        this.amount = amount;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.ChallengeTimesBuyCommand);
        m.Put(ProtocolLiterals.ChallengeKindKey, new ErlInt(kind));
        m.Put(ProtocolLiterals.UsedKey, new ErlInt(amount));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        bool ok = ReplyTerms.Status(message) == ProtocolLiterals.SuccessStatus;
        if (callback != null) callback(ok ? amount : 0);
    }
}

// Refreshes the dungeon manager's timed record.
public class TimedRecordPort : PortBase
{
    public const int RecordMission = 7;

    private Action callback;

    public void Access(Action callback)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.TimedRecordCommand);
        m.Put(ProtocolLiterals.MissionIdKey, new ErlInt(RecordMission));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        int x = ReplyTerms.Int(ReplyTerms.Need(message, ProtocolLiterals.CommonReplyKey), "timed value");
        int y = ReplyTerms.Int(ReplyTerms.Need(message, ProtocolLiterals.TimeKey), ProtocolLiterals.TimeKey);
        FuBenManager.GetInstance().SetTimedEvent(y, x);
    }

    public bool HasCallback { get { return callback != null; } }
}

// One counter for the refresh flows: the first callback gets the reply's int,
// then the second runs when given.
public class SimpleNoticePort : PortBase
{
    private Action<int> callback;
    private Action then;

    public void Access(Action<int> callback, Action then)
    {
        this.callback = callback;
        this.then = then;
        Send(new ErlKVMessage(ProtocolLiterals.SimpleNoticeCommand));
    }

    public override void ReadReply(ErlKVMessage message)
    {
        int value = ReplyTerms.Int(ReplyTerms.Need(message, ProtocolLiterals.CommonReplyKey), "notice value");
        if (callback != null) callback(value);
        if (then != null) then();
    }
}
