// The sweep commands: start a sweep of a cleared mission, stop it, finish it
// and collect its awards, query its state, a plain confirmation, and a
// value the sweep windows hand to the server.
using System;
using System.Collections.Generic;

// The values of a start or state reply, by key; keys that do not occur are 0.
public static class SweepValues
{
    public static readonly string[] StateKeys =
    {
        ProtocolLiterals.SweepCounterKey, ProtocolLiterals.SweepStartTimeKey, ProtocolLiterals.SweepSecondsKey,
        ProtocolLiterals.SweepRepeatsKey, ProtocolLiterals.SweepMissionKey, ProtocolLiterals.SweepValueBKey,
        ProtocolLiterals.SweepValueCKey, ProtocolLiterals.SweepValueDKey,
    };

    // Null when the value is not a list; a later element of a key wins.
    public static Dictionary<string, int> Read(ErlTerm value, bool withStamina)
    {
        if (!(value is ErlList)) return null;
        Dictionary<string, int> read = new Dictionary<string, int>();
        foreach (string k in StateKeys) read[k] = 0;
        if (withStamina) read[ProtocolLiterals.SweepStaminaKey] = 0;
        foreach (ErlTerm t in ReplyTerms.Elements(value, "sweep values"))
        {
            ErlTerm[] pair = ReplyTerms.Tuple(t, 2, "sweep value");
            string key = pair[0].GetValueText();
            if (read.ContainsKey(key)) read[key] = ReplyTerms.Int(pair[1], "sweep value " + key);
        }
        return read;
    }

    public static void Apply(Dictionary<string, int> v)
    {
        SweepManager m = SweepManager.GetInstance();
        m.pendingCount = v[ProtocolLiterals.SweepCounterKey];
        m.secondsPerSweep = v[ProtocolLiterals.SweepSecondsKey];
        m.StartSweep(v[ProtocolLiterals.SweepValueCKey], v[ProtocolLiterals.SweepMissionKey], v[ProtocolLiterals.SweepValueBKey],
            v[ProtocolLiterals.SweepRepeatsKey], v[ProtocolLiterals.SweepStartTimeKey], v[ProtocolLiterals.SweepValueDKey]);
    }

    public static void SetFirstArmyBusy(int busy)
    {
        Army first = ArmyManager.GetInstance().FirstArmy();
        if (first != null) first.isActive = busy;
    }
}

public class SweepStartPort : PortBase
{
    private const string NoRepeatsText = "sweep start without repetitions: no cost per repetition";

    private Action<string> callback;

    public void Access(int missionId, int valueB, int valueD, int repeats, int valueE, Action<string> callback)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.SweepStartCommand);
        m.Put(ProtocolLiterals.SweepMissionKey, new ErlInt(missionId));
        m.Put(ProtocolLiterals.SweepValueBKey, new ErlInt(valueB));
        m.Put(ProtocolLiterals.SweepValueDKey, new ErlInt(valueD));
        m.Put(ProtocolLiterals.SweepRepeatsKey, new ErlInt(repeats));
        m.Put(ProtocolLiterals.SweepValueEKey, new ErlInt(valueE));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = ReplyTerms.Optional(message, ProtocolLiterals.CommonReplyKey);
        Action<string> call = callback;
        callback = null;
        Dictionary<string, int> v = SweepValues.Read(value, true);
        if (v == null)
        {
            string text = value == null ? "" : value.GetValueText();
            Refused(text);
            if (call != null) call(text);
            return;
        }
        SweepManager sweep = SweepManager.GetInstance();
        int repeats = v[ProtocolLiterals.SweepRepeatsKey];
        int stamina = v[ProtocolLiterals.SweepStaminaKey];
        // A reply without repetitions has no cost per repetition.
        if (repeats > 0) sweep.staminaPerSweep = stamina / repeats;
        else
        {
            sweep.staminaPerSweep = 0;
            Log.Warn(NoRepeatsText);
        }
        SweepValues.Apply(v);
        SweepValues.SetFirstArmyBusy(1);
        Charge(v[ProtocolLiterals.SweepMissionKey], v[ProtocolLiterals.SweepValueBKey], repeats, stamina);
        if (call != null) call(ProtocolLiterals.SuccessStatus);
    }

    private static void Refused(string text)
    {
        switch (text)
        {
            case ProtocolLiterals.SweepDoneStatus:
            case ProtocolLiterals.SweepQueuedStatus:
                return;
            case ProtocolLiterals.SweepNoStaminaStatus:
                WindowManager.get_Instance().ShowMessageLine(TextTableManager.GetInstance().GetText(ProtocolLiterals.SweepNoStaminaTextId));
                return;
            case ProtocolLiterals.SweepBusyStatus:
                WindowManager.get_Instance().ShowMessageLine(TextTableManager.GetInstance().GetText(ProtocolLiterals.SweepBusyTextId));
                return;
            default:
                MessageWindow.Show(text);
                return;
        }
    }

    // The mission's costs by its chapter kind; nothing for an unknown mission.
    private static void Charge(int missionId, int valueB, int repeats, int stamina)
    {
        Mission mission = MissionManager.GetInstance().CreateMission(missionId);
        if (mission == null) return;
        FuBenManager dungeons = FuBenManager.GetInstance();
        int kind = mission.chapterKind;
        if (kind == FuBenManager.MainKind)
        {
            PlayerManager.GetInstance().player.stamina -= stamina;
            dungeons.AddNormalChallengeTimes(missionId, valueB, repeats);
        }
        else if (kind == FuBenManager.ActivityKind)
        {
            ChapterRecord chapter = dungeons.GetActivityChapter();
            if (chapter != null) chapter.usedTimes += repeats;
        }
        else if (SidListHelper.Contains(kind)) dungeons.AddNormalChallengeTimes(missionId, valueB, repeats);
    }
}

public class SweepStopPort : PortBase
{
    private Action callback;

    public void Access(Action callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.SweepStopCommand));
    }

    // Whatever the server answers, the team is free again; a stopped sweep
    // gives back the runs it did not make.
    public override void ReadReply(ErlKVMessage message)
    {
        SweepValues.SetFirstArmyBusy(0);
        ErlTerm value = ReplyTerms.Optional(message, ProtocolLiterals.CommonReplyKey);
        if (value != null && value.GetValueText() == ProtocolLiterals.SuccessStatus) SweepManager.GetInstance().RefundRemaining();
        Action call = callback;
        callback = null;
        if (call != null) call();
    }
}

public class SweepFinishPort : PortBase
{
    private const string LogPrefix = "sweep finish: ";

    // Kept after every reply.
    private Action<AwardRecord> callback;

    public void Access(Action<AwardRecord> callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.SweepFinishCommand));
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = ReplyTerms.Optional(message, ProtocolLiterals.CommonReplyKey);
        SweepManager sweep = SweepManager.GetInstance();
        ErlArray awards = value as ErlArray;
        if (awards != null)
        {
            AwardRecord result = new AwardRecord();
            AwardPushPort.ReadEntries(awards, result);
            if (callback != null) callback(result);
            sweep.Finished();
            return;
        }
        string text = value == null ? "" : value.GetValueText();
        if (text == ProtocolLiterals.SweepNothingStatus)
        {
            if (callback != null) callback(null);
            sweep.ClearActive();
            sweep.windowFlag = false;
            return;
        }
        ErlAtom atom = value as ErlAtom;
        if (atom != null && atom.value == ProtocolLiterals.SweepNoneStatus)
        {
            sweep.ClearActive();
            WindowManager windows = WindowManager.get_Instance();
            windows.OpenMainWindow();
            windows.ShowMessageLine(TextTableManager.GetInstance().GetText(ProtocolLiterals.SweepNoneTextId));
        }
        Log.Debug(LogPrefix + text);
    }
}

public class SweepStatePort : PortBase
{
    private Action callback;

    public void Access(Action callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.SweepStateCommand));
    }

    public override void ReadReply(ErlKVMessage message)
    {
        SweepStateReader.ReadSweep(message);
        Action call = callback;
        callback = null;
        if (call != null) call();
    }
}

// The sweep state of the reply, also read from the login snapshot.
public static class SweepStateReader
{
    public static void ReadSweep(ErlKVMessage message)
    {
        ErlTerm value = ReplyTerms.Optional(message, ProtocolLiterals.CommonReplyKey);
        Dictionary<string, int> v = SweepValues.Read(value, false);
        if (v == null) SweepManager.GetInstance().Reset();
        else SweepValues.Apply(v);
    }
}

public class SweepConfirmPort : PortBase
{
    private Action callback;

    public void Access(Action callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.SweepConfirmCommand));
    }

    public override void ReadReply(ErlKVMessage message)
    {
        Action call = callback;
        callback = null;
        if (call != null) call();
    }
}

// Hands one value of the sweep windows to the server. Nothing waits on the
// answer: a refusal shows the server's text, success changes nothing here,
// and a reply without a value is only logged.
public class SweepControlPort : PortBase
{
    public void Access(int value)
    {
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.SweepControlCommand);
        m.Put(ProtocolLiterals.SweepControlKey, new ErlInt(value));
        Send(m);
    }

    private const string NoAnswerText = "sweep control: a reply without its value";

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = ReplyTerms.Optional(message, ProtocolLiterals.CommonReplyKey);
        if (value == null)
        {
            Log.Warn(NoAnswerText);
            return;
        }
        string text = value.GetValueText();
        if (text != ProtocolLiterals.SuccessStatus) MessageWindow.Show(text);
    }
}
