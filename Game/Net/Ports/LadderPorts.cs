// The ladder's requests: entering it, the rank reward, extra attempts,
// claiming a chest, choosing a target and fighting it, a player's detail,
// the two-way switch and the ladder count. Most callers ask for a fresh
// ladder snapshot afterwards.
using System;

// The status replies of the ladder: the server's text, shown or logged when
// it is not the success text, and handed to the callback in every case.
public abstract class LadderStatusPort : PortBase
{
    public const string NoValueText = "ladder reply without a value";

    protected Action<string> callback;

    // How a refusal reaches the player or the log.
    protected abstract void Report(string status);

    protected void Start(string command, Action<string> callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(command));
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = ReplyValue(message);
        string status;
        if (value == null)
        {
            status = NoValueFailure();
            if (status == null) status = "";
        }
        else
        {
            status = value.GetValueText();
            if (status != ProtocolLiterals.SuccessStatus) Report(status);
        }
        Action<string> c = callback;
        callback = null;
        if (c != null) c(status);
    }

    protected virtual string NoValueFailure()
    {
        Report("");
        return "";
    }
}

public class LadderEnterPort : LadderStatusPort
{
    public void Access(Action<string> callback) { Start(ProtocolLiterals.LadderEnterCommand, callback); }

    protected override void Report(string status) { EngineLog.LogError(status); }

    protected override string NoValueFailure()
    {
        EngineLog.LogError(NoValueText);
        return "";
    }
}

public class LadderRankRewardPort : LadderStatusPort
{
    public void Access(Action<string> callback) { Start(ProtocolLiterals.LadderRankRewardCommand, callback); }

    protected override void Report(string status) { MessageWindow.Show(TextTableManager.GetInstance().GetTextOrSelf(status)); }
}

public class LadderChestClaimPort : LadderRankRewardPort
{
    public void Access(int slot, Action<string> callback)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.LadderChestCommand);
        m.Put(ProtocolLiterals.LadderSlotKey, new ErlInt(slot));
        Send(m);
    }
}

// The seats drawn anew, free or paid; the server's refusal is shown.
public class LadderRefreshPort : LadderRankRewardPort
{
    public const int Free = 1;
    public const int Paid = 2;

    public void Refresh(bool paid, Action<string> callback)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.LadderRefreshCommand);
        m.Put(ProtocolLiterals.KindKey, new ErlInt(paid ? Paid : Free));
        Send(m);
    }
}

// A fight against a player named by his id, from a record or the battle
// scene; the battle follows from the server's report. A refused fight
// takes the blank cover away and says so, so the player is never left
// under it.
public class ChallengeByIdPort : LadderFightPort
{
    public const string RefusedKey = "ladder_fight_failed";

    public void Send(string playerId)
    {
        LadderManager.GetInstance().friendlyFight = false;
        Access(OnReply, playerId ?? "", 0, 0);
    }

    public static void OnReply(string status)
    {
        if (status == ProtocolLiterals.SuccessStatus) return;
        WindowManager wm = WindowManager.get_Instance();
        if (wm.emptyWindow != null) wm.emptyWindow.CloseWindow();
        MessageWindow.Show(TextTableManager.GetInstance().GetText(RefusedKey));
    }
}

public class LadderTogglePort : LadderRankRewardPort
{
    public void Access(Action<string> callback, bool on)
    {
        Start(on ? ProtocolLiterals.LadderToggleOnCommand : ProtocolLiterals.LadderToggleOffCommand, callback);
    }
}

public class LadderTargetPort : LadderRankRewardPort
{
    public void Access(int position, Action callback)
    {
        this.callback = callback == null ? (Action<string>)null : delegate { callback(); };
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.LadderTargetCommand);
        m.Put(ProtocolLiterals.IdKey, new ErlInt(position));
        Send(m);
    }
}

public class LadderFightPort : LadderStatusPort
{
    public void Access(Action<string> callback, string opponentId, int position, int group)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.LadderFightCommand);
        m.Put(ProtocolLiterals.LadderOpponentKey, new ErlString(opponentId));
        m.Put(ProtocolLiterals.IdKey, new ErlInt(position));
        m.Put(ProtocolLiterals.LadderSlotKey, new ErlInt(group));
        Send(m);
    }

    protected override void Report(string status) { EngineLog.LogWarning(status); }
}

public class LadderBuyTimesPort : PortBase
{
    private static readonly string[,] Refusals =
    {
        { ProtocolLiterals.LadderBuyStatus1, ProtocolLiterals.LadderBuyLine1TextId },
        { ProtocolLiterals.LadderBuyStatus2, ProtocolLiterals.LadderBuyLine2TextId },
        { ProtocolLiterals.LadderBuyStatus3, ProtocolLiterals.LadderBuyLine3TextId },
        { "", ProtocolLiterals.LadderBuyLine4TextId },
    };

    private Action<bool> callback;

    public void Access(int count, Action<bool> callback)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.LadderBuyCommand);
        m.Put(ProtocolLiterals.CountKey, new ErlInt(count));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        string status = ReplyStatus(message);
        for (int i = 0; i < Refusals.GetLength(0); i++)
        {
            if (status != Refusals[i, 0]) continue;
            WindowManager.get_Instance().ShowMessageLine(TextTableManager.GetInstance().GetText(Refusals[i, 1]));
            break;
        }
        Action<bool> c = callback;
        callback = null;
        if (c != null) c(status == ProtocolLiterals.SuccessStatus);
    }
}

public class LadderCountPort : PortBase
{
    private Action callback;

    public void Access(Action callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.LadderCountCommand));
    }

    public override void ReadReply(ErlKVMessage message)
    {
        LadderManager.GetInstance().ladderCount = ReplyTerms.Count(ReplyValue(message), "ladder count");
        Action c = callback;
        callback = null;
        if (c != null) c();
    }
}

public class LadderPlayerDetailPort : PortBase
{
    public const int RecordLength = 11;

    private Action<PvpOppInfo> callback;
    public PvpOppInfo detail;

    public void Access(string playerId, Action<PvpOppInfo> callback)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.PlayerCommand);
        m.Put(ProtocolLiterals.PlayerKey, new ErlString(playerId));
        m.Put(ProtocolLiterals.PlayerDetailKey, new ErlInt(1));
        Send(m);
    }

    // The 11-element player record with its optional inner tuple and its
    // line-up; empty entries are skipped but keep their place in the index.
    public static PvpOppInfo ReadRecord(ErlTerm record)
    {
        const string what = "player record";
        ErlTerm[] e = ReplyTerms.Tuple(record, RecordLength, what);
        return BuildRecord(ReplyTerms.Text(e[0], what), ReplyTerms.Text(e[1], what), ReplyTerms.Text(e[2], what),
            ReplyTerms.Int(e[3], what), ReplyTerms.Long(e[4], what), ReplyTerms.Int(e[5], what), e[6],
            ReplyTerms.Int(e[7], what), ReplyTerms.Int(e[8], what), ReplyTerms.Int(e[9], what), ReplyTerms.Int(e[10], what));
    }

    // A player record around its group: [group value, optional {int, int,
    // text}, line-up entries].
    public static PvpOppInfo BuildRecord(string uid, string name, string text2, int level, long value4, int value5,
        ErlTerm groupTerm, int value7, int value8, int value9, int value10)
    {
        const string what = "player group";
        ErlTerm[] group = ReplyTerms.Tuple(groupTerm, 3, what);
        ErlTerm[] inner = ReplyTerms.Elements(group[1], "player group values");
        int i1 = 0, i2 = 0;
        string innerText = "";
        if (inner.Length > 0)
        {
            if (inner.Length < 3) throw new ReplyFormatException("player group values have " + inner.Length + " elements, needs 3");
            i1 = ReplyTerms.Int(inner[0], what);
            i2 = ReplyTerms.Int(inner[1], what);
            innerText = ReplyTerms.Text(inner[2], what);
        }
        ErlTerm[] list = ReplyTerms.Elements(group[2], "player entries");
        System.Collections.Generic.List<PvpOppInfoEntry> entries = new System.Collections.Generic.List<PvpOppInfoEntry>();
        for (int i = 0; i < list.Length; i++)
        {
            ErlTerm[] t = ReplyTerms.Elements(list[i], "player entry");
            if (t.Length == 0) continue;
            if (t.Length < 5) throw new ReplyFormatException("player entry has " + t.Length + " elements, needs 5");
            entries.Add(new PvpOppInfoEntry(ReplyTerms.Int(t[0], what), ReplyTerms.Long(t[1], what), i,
                ReplyTerms.Text(t[2], what), ReplyTerms.Int(t[3], what), ReplyTerms.Int(t[4], what)));
        }
        return new PvpOppInfo(uid, name, text2, level, value4, value5, ReplyTerms.Int(group[0], what), i1, i2, innerText,
            entries.ToArray(), value7, value8, value9, value10);
    }

    // With the channel bridge running, the detail waits for the player's
    // platform profile; without it, it is finished at once.
    public override void ReadReply(ErlKVMessage message)
    {
        detail = ReadRecord(ReplyValue(message));
        if (AndroidSDKManager.Instance != null)
            PortRegistry.get_Instance().GetPort<PlatformFriendPort>().Access(detail.uid, FinishWithUserInfo);
        else FinishWithUserInfo(null);
    }

    public void FinishWithUserInfo(System.Collections.Generic.Dictionary<string, PlatFormUserInfo> profiles)
    {
        PlatFormUserInfo profile;
        if (profiles != null && profiles.Count > 0 && profiles.TryGetValue(detail.uid, out profile)) detail.platformProfile = profile;
        Action<PvpOppInfo> c = callback;
        callback = null;
        if (c != null) c(detail);
    }
}

// The two timed ladder bonuses, asked for at log-in; the server also pushes
// the same message when they change.
public class LadderBonusPort : PortBase
{
    private const string NoMessageText = "ladder bonus without a message";

    private Action callback;

    public void Access(Action callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.LadderBonusCommand));
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ReadBonuses(message);
        Action c = callback;
        callback = null;
        if (c != null) c();
    }

    // Bonus tuples {kind, id, end time} and attribute tuples {id, attributes}.
    // A second bonus already ended keeps its end time with id 0, so its
    // attributes match no bonus. Everything is read before anything changes.
    public static void ReadBonuses(ErlKVMessage message)
    {
        if (message == null)
        {
            EngineLog.LogError(NoMessageText);
            return;
        }
        ErlTerm bonusList = ReplyTerms.Optional(message, ProtocolLiterals.LadderPush);
        ErlTerm attrList = ReplyTerms.Optional(message, ProtocolLiterals.LadderBonusAttrKey);
        ErlTerm[] bonuses = bonusList == null ? new ErlTerm[0] : ReplyTerms.Elements(bonusList, "ladder bonuses");
        ErlTerm[] attrs = attrList == null ? new ErlTerm[0] : ReplyTerms.Elements(attrList, "ladder bonus attributes");
        int firstId = 0, secondId = 0;
        int? firstEnd = null, secondEnd = null;
        foreach (ErlTerm t in bonuses)
        {
            ErlTerm[] b = ReplyTerms.Tuple(t, 3, "ladder bonus");
            string kind = ReplyTerms.Text(b[0], "ladder bonus kind");
            if (kind == ProtocolLiterals.LadderEntryC)
            {
                firstId = ReplyTerms.Int(b[1], "ladder bonus");
                firstEnd = ReplyTerms.Int(b[2], "ladder bonus");
            }
            else if (kind == ProtocolLiterals.LadderSecondKind)
            {
                secondId = ReplyTerms.Int(b[1], "ladder bonus");
                secondEnd = ReplyTerms.Int(b[2], "ladder bonus");
                if (secondEnd.Value < GameUtil.GetServerTimeSeconds()) secondId = 0;
            }
        }
        TimedAttrBonus first = new TimedAttrBonus(), second = new TimedAttrBonus();
        bool firstSet = false, secondSet = false;
        foreach (ErlTerm t in attrs)
        {
            ErlTerm[] a = ReplyTerms.Tuple(t, 2, "ladder bonus attribute");
            int id = ReplyTerms.Int(a[0], "ladder bonus attribute id");
            if (id == firstId) { first.SetFromReply(a[1]); firstSet = true; }
            else if (id == secondId) { second.SetFromReply(a[1]); secondSet = true; }
        }
        LadderManager ladder = LadderManager.GetInstance();
        if (firstEnd.HasValue) ladder.bonusA.expiry = firstEnd.Value;
        if (secondEnd.HasValue)
        {
            ladder.bonusBId = secondId;
            ladder.bonusB.expiry = secondEnd.Value;
        }
        if (firstSet) { ladder.bonusA.baseBonus = first.baseBonus; ladder.bonusA.percentBonus = first.percentBonus; }
        if (secondSet) { ladder.bonusB.baseBonus = second.baseBonus; ladder.bonusB.percentBonus = second.percentBonus; }
    }
}

public class LadderPushPort : PortBase
{
    public override void ReadReply(ErlKVMessage message)
    {
        LadderBonusPort.ReadBonuses(message);
    }
}

// One slot drawn again: the reply is its new slot tuple.
public class LadderSlotRefreshPort : PortBase
{
    private Action callback;

    public void Access(int slot, Action callback)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.LadderSlotRefreshCommand);
        m.Put(ProtocolLiterals.LadderSlotKey, new ErlInt(slot));
        Send(m);
    }

    // A slot outside the table is not stored and the caller still hears back.
    public override void ReadReply(ErlKVMessage message)
    {
        LadderGroup slot = LadderInfoPort.ReadSlot(ReplyValue(message));
        LadderManager ladder = LadderManager.GetInstance();
        ladder.SetGroup(slot);
        ladder.MarkCompleteGroups();
        Action c = callback;
        callback = null;
        if (c != null) c();
    }
}
