// The player's armies, one team-edit action, the beast's summon, evolution
// and hallows state, and card training.
using System;
using System.Collections.Generic;

public class ArmyListPort : PortBase
{
    private Action callback;

    public void Access(Action callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.ArmyListCommand));
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ReadArmies(message);
        if (callback != null) callback();
    }

    private struct ArmyRecord
    {
        public int id, formationSid, isActive;
        public string beastUid;
        public string[] mainUids, substituteUids;
    }

    // Every team tuple is read before any is stored, so a bad one changes
    // nothing; the reply's second value decides the active team.
    public static void ReadArmies(ErlKVMessage message)
    {
        List<ArmyRecord> read = new List<ArmyRecord>();
        foreach (ErlTerm t in ReplyTerms.Elements(ReplyTerms.Need(message, ProtocolLiterals.CommonReplyKey), "armies"))
        {
            ErlTerm[] e = ReplyTerms.Tuple(t, 6, "army");
            read.Add(new ArmyRecord
            {
                id = ReplyTerms.Int(e[0], "army id"), formationSid = ReplyTerms.Int(e[1], "army formation"),
                beastUid = ReplyTerms.Text(e[2], "army beast"), mainUids = Texts(e[3], "army cards"),
                substituteUids = Texts(e[4], "army substitutes"), isActive = ReplyTerms.Int(e[5], "army flag"),
            });
        }
        ErlTerm activeTerm = ReplyTerms.Optional(message, ProtocolLiterals.ActiveArmyKey);
        int active = activeTerm == null ? 0 : ReplyTerms.Int(activeTerm, ProtocolLiterals.ActiveArmyKey);

        ArmyManager m = ArmyManager.GetInstance();
        int flagged = -1;
        foreach (ArmyRecord r in read)
        {
            m.SetArmy(r.id, r.formationSid, r.beastUid, r.mainUids, r.substituteUids, r.isActive);
            if (r.isActive == 1) flagged = r.id;
        }
        if (flagged >= 0) m.SetCurrentArmyIds(flagged);
        if (activeTerm != null) m.SetCurrentArmyIds(active);
    }

    private static string[] Texts(ErlTerm t, string what)
    {
        ErlTerm[] e = ReplyTerms.Elements(t, what);
        string[] texts = new string[e.Length];
        for (int i = 0; i < e.Length; i++) texts[i] = ReplyTerms.Text(e[i], what);
        return texts;
    }
}

public class ArmyInfoPort : PortBase
{
    public const string ArmySeparator = ";";
    public const string PartSeparator = "|";
    private const string LogPrefix = "army text ";

    private Action callback;

    // Each team's id, formation, beast and its two rows; a part that holds one
    // of the separators would shift every field after it at the server, so it
    // is refused.
    public static string ArmyText(IList<Army> armies)
    {
        List<string> texts = new List<string>();
        foreach (Army a in armies)
            texts.Add(FieldJoin.Join(new[]
            {
                a.id.ToString(), a.formationSid.ToString(), a.beastUid ?? "",
                Army.JoinUids(a.mainUids), Army.JoinUids(a.substituteUids),
            }, PartSeparator));
        return FieldJoin.Join(texts, ArmySeparator);
    }

    public void Access(IList<Army> armies, Action callback)
    {
        string text = ArmyText(armies);
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.ArmyInfoCommand);
        m.Put(ProtocolLiterals.ArmyKey, new ErlString(text));
        Log.Debug(LogPrefix + text);
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlAtom status = ReplyTerms.Optional(message, ProtocolLiterals.CommonReplyKey) as ErlAtom;
        Action call = callback;
        callback = null;
        if (status != null && status.value == ProtocolLiterals.ArmySavedStatus)
        {
            if (call != null) call();
        }
        else MessageWindow.Show(status == null ? "" : status.value);
    }
}

public class TeamEditPort : PortBase
{
    private Action<bool> callback;

    public void Access(string a, string b, Action<bool> callback)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.TeamEditCommand);
        m.Put(ProtocolLiterals.TeamEditKeyA, new ErlString(a ?? ""));
        m.Put(ProtocolLiterals.TeamEditKeyB, new ErlString(b ?? ""));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = ReplyTerms.Optional(message, ProtocolLiterals.CommonReplyKey);
        string status = value == null ? null : value.GetValueText();
        if (callback != null) callback(status == ProtocolLiterals.SuccessStatus);
        else MessageWindow.Show(status ?? "");
    }
}

public class ArmySendPort : PortBase
{
    private const string PrintPrefix = "army sent: ";

    public void Access(Army army)
    {
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.ArmySendCommand);
        string cards = Army.JoinUids(army.mainUids);
        string substitutes = Army.JoinUids(army.substituteUids);
        m.Put(ProtocolLiterals.ValueKey, new ErlInt(army.formationSid));
        m.Put(ProtocolLiterals.ArmyNoteKey, new ErlString(army.beastUid ?? ""));
        m.Put(ProtocolLiterals.ArmyCardsKey, new ErlString(cards));
        m.Put(ProtocolLiterals.ArmySubstitutesKey, new ErlString(substitutes));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlAtom status = ReplyTerms.Optional(message, ProtocolLiterals.CommonReplyKey) as ErlAtom;
        EngineLog.PrintMessage(PrintPrefix + (status == null ? "" : status.value));
    }
}

public class BeastEvolveStatePort : PortBase
{
    private const string RefusedText = "beast evolution state not read: ";

    private Action callback;
    private Action refused;

    public void Access(Action callback)
    {
        Access(callback, null);
    }

    // refused runs, in place of callback, on a reply that gives no state.
    public void Access(Action callback, Action refused)
    {
        this.callback = callback;
        this.refused = refused;
        Send(new ErlKVMessage(ProtocolLiterals.BeastEvolveStateCommand));
    }

    public override void ReadReply(ErlKVMessage message)
    {
        if (ReadState(message)) { if (callback != null) callback(); }
        else if (refused != null) refused();
    }

    public static bool ReadState(ErlKVMessage message)
    {
        ErlTerm value = ReplyTerms.Optional(message, ProtocolLiterals.CommonReplyKey);
        ErlArray pair = value as ErlArray;
        if (pair == null || pair.value == null || pair.value.Length < 2)
        {
            Log.Debug(RefusedText + (value == null ? "" : value.GetValueText()));
            return false;
        }
        int a = ReplyTerms.Int(pair.value[0], "evolve value");
        int b = ReplyTerms.Int(pair.value[1], "evolve value");
        BeastEvolveManager m = BeastEvolveManager.GetInstance();
        m.evolveValueA = a;
        m.evolveValueB = b;
        return true;
    }
}

public class BeastHallowsPort : PortBase
{
    private const string RefusedText = "beast hallows not read: ";

    private Action callback;

    public void Access(Action callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.BeastHallowsCommand));
    }

    // One hallows strengthening: type 1 for a single use, 2 for the
    // second button's; the reply is the new state.
    public void Strengthen(int type, Action callback) { AccessLevel(type, callback); }

    public void AccessLevel(int level, Action callback)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.BeastHallowsLevelCommand);
        m.Put(ProtocolLiterals.LevelKey, new ErlInt(level));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ReadHallows(message);
        if (callback != null) callback();
    }

    public static bool ReadHallows(ErlKVMessage message)
    {
        ErlTerm value = ReplyTerms.Optional(message, ProtocolLiterals.CommonReplyKey);
        ErlArray t = value as ErlArray;
        ErlArray ab = t != null && t.value != null && t.value.Length >= 2 ? t.value[1] as ErlArray : null;
        if (ab == null || ab.value == null || ab.value.Length < 2)
        {
            Log.Debug(RefusedText + (value == null ? "" : value.GetValueText()));
            return false;
        }
        long stamp = GuildBoardPort.ReadLong(t.value[0], "hallows stamp");
        int a = ReplyTerms.Int(ab.value[0], "hallows value");
        int b = ReplyTerms.Int(ab.value[1], "hallows value");
        BeastEvolveManager m = BeastEvolveManager.GetInstance();
        m.hallowsStamp = stamp;
        m.hallowsValueA = a;
        m.hallowsValueB = b;
        // The state is the experience, the day's free uses taken and the
        // base free limit.
        m.SetBeastExp(stamp);
        m.SetUsedCount(a);
        m.SetBaseFreeLimit(b);
        return true;
    }
}

public class BeastSummonPort : PortBase
{
    private const string RefusedText = "beast summon refused: ";

    private Action callback;
    private Action<string> refused;

    public void Access(string text, Action callback) { Access(text, callback, null); }

    // A refusal hands its status to `refused`, when given.
    public void Access(string text, Action callback, Action<string> refused)
    {
        this.callback = callback;
        this.refused = refused;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.BeastSummonCommand);
        m.Put(ProtocolLiterals.SummonKey, new ErlString(text ?? ""));
        Send(m);
    }

    protected void SendCount(int id, Action callback)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.BeastSummonCountCommand);
        m.Put(ProtocolLiterals.IdKey, new ErlInt(id));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = ReplyTerms.Optional(message, ProtocolLiterals.CommonReplyKey);
        string status = value == null ? null : value.GetValueText();
        Action<string> onRefused = refused;
        refused = null;
        if (status == ProtocolLiterals.SuccessStatus)
        {
            if (callback != null) callback();
        }
        else
        {
            Log.Debug(RefusedText + status);
            if (onRefused != null) onRefused(status);
        }
    }
}

// An owned beast evolved to the next stage of its chain. The server's
// storage pushes carry the new stage's card; a refusal hands its status
// to `refused`.
public class BeastEvolvePort : PortBase
{
    private const string RefusedText = "beast evolution refused: ";

    private Action callback;
    private Action<string> refused;

    public void Access(string uid, Action callback, Action<string> refused)
    {
        this.callback = callback;
        this.refused = refused;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.BeastEvolveCommand);
        m.Put(ProtocolLiterals.BeastUidKey, new ErlString(uid ?? ""));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = ReplyTerms.Optional(message, ProtocolLiterals.CommonReplyKey);
        string status = value == null ? null : value.GetValueText();
        Action done = callback;
        Action<string> onRefused = refused;
        callback = null;
        refused = null;
        if (status == ProtocolLiterals.SuccessStatus)
        {
            if (done != null) done();
            return;
        }
        Log.Debug(RefusedText + status);
        if (onRefused != null) onRefused(status);
    }
}

public class BeastSummonCountPort : BeastSummonPort
{
    public void Access(int id, Action callback) { SendCount(id, callback); }
}

public static class TrainingReplies
{
    // The reply's first value that is not the request serial.
    public static ErlTerm FirstValue(ErlKVMessage message)
    {
        for (int i = 0; i < message.Keys.Count; i++)
            if (!string.IsNullOrEmpty(message.Keys[i])) return message.Values[i] as ErlTerm;
        return null;
    }
}

public class CardTrainingListPort : PortBase
{
    private Action<int, int> callback;
    private Action heard;

    public void Access(Action<int, int> callback) { Access(callback, null); }

    // Heard is called once the reply's pairs have all been handed on.
    public void Access(Action<int, int> callback, Action heard)
    {
        this.callback = callback;
        this.heard = heard;
        Send(new ErlKVMessage(ProtocolLiterals.CardTrainingListCommand));
    }

    public static int ListMode(int mode)
    {
        switch (mode)
        {
            case 1: return 2;
            case 2: return 1;
            case 3: return 0;
            default: return mode;
        }
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = TrainingReplies.FirstValue(message);
        if (!(value is ErlList)) return;
        List<int[]> pairs = new List<int[]>();
        foreach (ErlTerm t in ReplyTerms.Elements(value, "training list"))
        {
            ErlTerm[] p = ReplyTerms.Tuple(t, 2, "training pair");
            pairs.Add(new[] { ListMode(ReplyTerms.Int(p[0], "training mode")), ReplyTerms.Int(p[1], "training value") });
        }
        if (callback != null)
            foreach (int[] p in pairs) callback(p[0], p[1]);
        Action h = heard;
        heard = null;
        if (h != null) h();
    }
}

public class CardTrainingTimePort : PortBase
{
    private static string[,] statusMessages;

    private Action<int> callback;

    public static int TimeMode(int mode)
    {
        switch (mode)
        {
            case 0: return 3;
            case 1: return 2;
            case 2: return 1;
            default: return mode;
        }
    }

    public void Access(Action<int> callback, int a, string b, int mode, int slot)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.CardTrainingTimeCommand);
        m.Put(ProtocolLiterals.TrainingKeyA, new ErlInt(a));
        m.Put(ProtocolLiterals.TrainingKeyB, new ErlString(b ?? ""));
        m.Put(ProtocolLiterals.TrainingModeKey, new ErlInt(TimeMode(mode)));
        m.Put(ProtocolLiterals.TrainingSlotKey, new ErlInt(slot + 1));
        Send(m);
    }

    // The training screens' request: the double flag, the card, the slot
    // (0 to 2, sent reversed as 3 to 1) and the time choice (sent 1-based).
    // The reply's slot comes back mapped the same way, with the end time.
    private Action<int, int> slotCallback;
    private int requestedSlot;

    public void AccessWithSlot(Action<int, int> callback, int doubleFlag, string cardUid, int slot, int choice)
    {
        requestedSlot = slot;
        slotCallback = callback;
        Access((Action<int>)null, doubleFlag, cardUid, slot, choice);
        slotCallback = callback;
    }

    // Server slots 3, 2 and 1 are slots 0, 1 and 2; any other is none (-1).
    public static int ReplySlot(int serverSlot) { return serverSlot >= 1 && serverSlot <= 3 ? 3 - serverSlot : -1; }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = TrainingReplies.FirstValue(message);
        Action<int, int> slotCall = slotCallback;
        slotCallback = null;
        // A status comes as an atom, or as a text that is no number (the
        // server's refusal of a request it could not read).
        int ignored;
        if (value is ErlString && !GameUtil.TryParseInt(value.GetValueText(), out ignored)) value = new ErlAtom(value.GetValueText());
        if (slotCall != null && !(value is ErlAtom))
        {
            int[] pair = ReadSlotAndEnd(value, requestedSlot);
            slotCall(pair[0], pair[1]);
            return;
        }
        if (value is ErlAtom)
        {
            if (statusMessages == null)
                statusMessages = new[,]
                {
                    { ProtocolLiterals.TrainingLimitStatus, ProtocolLiterals.Training1TextId },
                    { ProtocolLiterals.TrainingStatus2, ProtocolLiterals.Training2TextId },
                    { ProtocolLiterals.TrainingStatus3, ProtocolLiterals.Training3TextId },
                    { ProtocolLiterals.TrainingStatus4, ProtocolLiterals.Training4TextId },
                    { ProtocolLiterals.TrainingStatus5, ProtocolLiterals.Training5TextId },
                };
            string status = ((ErlAtom)value).value;
            for (int i = 0; i < statusMessages.GetLength(0); i++)
                if (status == statusMessages[i, 0])
                {
                    MessageWindow.Show(TextTableManager.GetInstance().GetText(statusMessages[i, 1]));
                    return;
                }
            // A refusal of no known status is still said.
            EngineLog.LogWarning("card training time refused: " + status);
            WindowManager.get_Instance().ShowMessageLine(TextTableManager.GetInstance().GetText(UnreadableTextKey));
            return;
        }
        int n = ReplyTerms.Int(value, "training time");
        if (callback != null) callback(n);
    }

    // {server slot, end time}, or the end time alone for the slot asked.
    public static int[] ReadSlotAndEnd(ErlTerm value, int askedSlot)
    {
        if (value is ErlArray)
        {
            ErlTerm[] p = ReplyTerms.Tuple(value, 2, "training slot and end");
            return new[] { ReplySlot(ReplyTerms.Int(p[0], "training slot")), ReplyTerms.Int(p[1], "training end") };
        }
        return new[] { askedSlot, ReplyTerms.Int(value, "training end") };
    }
}
