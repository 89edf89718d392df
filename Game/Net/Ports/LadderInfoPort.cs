// The ladder's whole state in one reply: a list of named entries, each written
// to its own place of the ladder manager. When the opponents came with it,
// their platform profiles are asked for before the caller hears back.
using System;
using System.Collections.Generic;
using System.Text;

public class LadderInfoPort : PortBase
{
    public const int UnsetLimitValue = 5000;
    public const int IconCount = 8;
    // Said when the ladder's state could not be read and its hub stays shut.
    public const string StateUnreadTextId = "ladder_state_unread";

    private Action<bool> callback;

    public void Access(Action<bool> callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.LadderInfoCommand));
    }

    // The server's status when the last reply was one instead of the
    // ladder's state ("" for a reply that could not be read at all).
    public string failureStatus = "";

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm reply = ReplyValue(message);
        ErlArray value = reply as ErlArray;
        if (value == null)
        {
            // A status text is the server's refusal; anything else is a
            // reply of the wrong kind.
            bool status = reply is ErlAtom || reply is ErlString || reply is ErlBinary;
            Fail(status ? reply.GetValueText() : "", "ladder state is " + (status ? "the status " + reply.GetValueText() : ReplyTerms.Kind(reply)));
            return;
        }
        // Every entry is read before the manager changes, so a bad one
        // leaves the ladder as it was.
        List<Action<LadderManager>> writes = new List<Action<LadderManager>>();
        bool opponents = false;
        try
        {
            foreach (ErlTerm entry in value.value ?? new ErlTerm[0])
            {
                Action<LadderManager> write = ReadEntry(ReplyTerms.Elements(entry, "ladder entry"));
                if (write == null) continue;
                writes.Add(write);
                opponents |= ReplyTerms.Elements(entry, "ladder entry")[0].GetValueText() == ProtocolLiterals.LadderEntryB;
            }
        }
        catch (ReplyFormatException e)
        {
            Fail("", e.Message);
            return;
        }
        failureStatus = "";
        LadderManager ladder = LadderManager.GetInstance();
        ladder.rankReward.Reset();
        foreach (Action<LadderManager> write in writes) write(ladder);
        if (!opponents)
        {
            FinishWithUserInfo(null);
            return;
        }
        PortRegistry.get_Instance().GetPort<PlatformFriendPort>().Access(JoinedIds(ladder), FinishWithUserInfo);
    }

    // The write of one entry; none for unknown and nameless entries.
    private static Action<LadderManager> ReadEntry(ErlTerm[] e)
    {
        if (e.Length == 0 || !ReplyTerms.IsScalar(e[0])) return null;
        string name = e[0].GetValueText();
        int a, b;
        switch (name)
        {
            case ProtocolLiterals.LadderEntryA:
                List<LadderGroup> groups = ReadSlots(Data(e, 1, name));
                return l => StoreSlots(l, groups);
            case ProtocolLiterals.LadderEntryB:
                List<LadderOpponent> opponents = ReadOpponents(Data(e, 1, name));
                return l => StoreOpponents(l, opponents);
            case ProtocolLiterals.LadderEntryC:
                a = Int(e, 1, name);
                return l => PlayerManager.GetInstance().player.attrB = a;
            case ProtocolLiterals.LadderEntryD: a = Count(e, 1, name); return l => l.dailyLimitC = a;
            case ProtocolLiterals.LadderEntryE:
                a = Int(e, 1, name);
                if (a == 0) a = UnsetLimitValue;
                return l => l.refreshMs = a;
            case ProtocolLiterals.LadderEntryF:
                a = Count(e, 1, name); b = Int(e, 2, name);
                return l => { l.countA = a; l.dayA = b; };
            case ProtocolLiterals.LadderEntryG:
                int[] state = ReadState(Data(e, 1, name));
                return l => StoreState(l, state);
            case ProtocolLiterals.LadderEntryH:
                List<LadderLogEntry> log = ReadLog(Data(e, 1, name));
                return l => StoreLog(l, log);
            case ProtocolLiterals.LadderEntryI: a = Int(e, 1, name); return l => l.value56 = a;
            case ProtocolLiterals.LadderEntryJ:
                a = Int(e, 1, name); b = Count(e, 2, name);
                return l => { l.dayB = a; l.countB = b; };
            case ProtocolLiterals.LadderEntryK: a = Int(e, 1, name); return l => l.awardKey = a;
            case ProtocolLiterals.LadderEntryL:
                a = Int(e, 1, name); b = Count(e, 2, name);
                return l => { l.dayC = a; l.countC = b; };
            case ProtocolLiterals.LadderEntryM: a = Int(e, 1, name); return l => l.cooldownEnd = a;
            case ProtocolLiterals.LadderEntryRank: a = Int(e, 1, name); return l => l.ownRank = a;
            case ProtocolLiterals.LadderEntryNews:
                List<string> news = ReadNews(Data(e, 1, name));
                return l => { l.news.Clear(); l.news.AddRange(news); };
            default: return null;
        }
    }

    // The announcements, each a text; a list the reply leaves empty clears
    // the ticker's.
    public static List<string> ReadNews(ErlTerm list)
    {
        List<string> read = new List<string>();
        foreach (ErlTerm t in ReplyTerms.Elements(list, "ladder news")) read.Add(ReplyTerms.Text(t, "ladder news entry"));
        return read;
    }

    private static ErlTerm Data(ErlTerm[] e, int i, string name)
    {
        if (e.Length <= i) throw new ReplyFormatException("ladder entry " + name + " has no element " + i);
        return e[i];
    }

    private static int Int(ErlTerm[] e, int i, string name) { return ReplyTerms.Int(Data(e, i, name), "ladder entry " + name); }

    // The day's counts and limits: a negative one refuses the state.
    private static int Count(ErlTerm[] e, int i, string name) { return ReplyTerms.Count(Data(e, i, name), "ladder entry " + name); }

    // Slot tuples {number, unread, first, second}; every tuple is read before
    // the table is rebuilt.
    public static void ApplySlots(ErlTerm list)
    {
        List<LadderGroup> read = ReadSlots(list);
        if (read != null) StoreSlots(LadderManager.GetInstance(), read);
    }

    private static List<LadderGroup> ReadSlots(ErlTerm list)
    {
        if (!ReplyTerms.IsSequence(list)) return null;
        List<LadderGroup> read = new List<LadderGroup>();
        foreach (ErlTerm t in ReplyTerms.Elements(list, "ladder slots")) read.Add(ReadSlot(t));
        return read;
    }

    private static void StoreSlots(LadderManager ladder, List<LadderGroup> read)
    {
        if (read == null) return;
        ladder.ClearGroups();
        foreach (LadderGroup g in read) ladder.SetGroup(g);
    }

    public static LadderGroup ReadSlot(ErlTerm tuple)
    {
        ErlTerm[] s = ReplyTerms.Tuple(tuple, 4, "ladder slot");
        ReplyTerms.Int(s[1], "ladder slot");
        return new LadderGroup(ReplyTerms.Int(s[0], "ladder slot"), ReplyTerms.Int(s[2], "ladder slot"), ReplyTerms.Int(s[3], "ladder slot"));
    }

    // Group tuples {group, [member]}; a member holding the placeholder id is
    // an empty place with a random icon.
    public static void ApplyOpponents(ErlTerm list)
    {
        List<LadderOpponent> read = ReadOpponents(list);
        if (read != null) StoreOpponents(LadderManager.GetInstance(), read);
    }

    private static void StoreOpponents(LadderManager ladder, List<LadderOpponent> read)
    {
        if (read == null) return;
        ladder.ClearOpponents();
        ladder.SetOpponents(read);
    }

    private static List<LadderOpponent> ReadOpponents(ErlTerm list)
    {
        if (!ReplyTerms.IsSequence(list)) return null;
        List<LadderOpponent> read = new List<LadderOpponent>();
        foreach (ErlTerm g in ReplyTerms.Elements(list, "ladder groups"))
        {
            ErlTerm[] group = ReplyTerms.Tuple(g, 2, "ladder group");
            int number = ReplyTerms.Int(group[0], "ladder group");
            ErlTerm[] members = ReplyTerms.Elements(group[1], "ladder group members");
            for (int i = 0; i < members.Length; i++) read.Add(ReadOpponent(members[i], number, i + 1));
        }
        return read;
    }

    private static LadderOpponent ReadOpponent(ErlTerm member, int group, int position)
    {
        const string what = "ladder opponent";
        ErlTerm[] m = ReplyTerms.Tuple(member, 3, what);
        LadderOpponent o = new LadderOpponent();
        o.idText = ReplyTerms.Text(m[0], what);
        o.groupId = group;
        o.position = position;
        o.defeated = ReplyTerms.Int(m[1], what) == 1;
        o.value36 = ReplyTerms.Int(m[2], what);
        if (o.idText != ProtocolLiterals.PlaceholderId)
        {
            m = ReplyTerms.Tuple(member, 6, what);
            o.value40 = ReplyTerms.Int(m[3], what);
            o.nameIndex = ReplyTerms.Int(m[4], what);
            o.value44 = ReplyTerms.Int(m[5], what);
        }
        else o.nameIndex = GameRandom.Range(1, IconCount + 1);
        return o;
    }

    // {first, second, flag}
    public static void ApplyState(ErlTerm tuple)
    {
        StoreState(LadderManager.GetInstance(), ReadState(tuple));
    }

    private static int[] ReadState(ErlTerm tuple)
    {
        if (!(tuple is ErlArray)) return null;
        ErlTerm[] s = ReplyTerms.Tuple(tuple, 3, "ladder state");
        return new[] { ReplyTerms.Int(s[0], "ladder state"), ReplyTerms.Int(s[1], "ladder state"), ReplyTerms.Int(s[2], "ladder state") };
    }

    private static void StoreState(LadderManager ladder, int[] s)
    {
        if (s != null) ladder.rankReward.Set(s[2] == 1, s[1], s[0]);
    }

    // Log tuples {first, first text, flag text, second, second text, third}.
    public static void ApplyLog(ErlTerm list)
    {
        List<LadderLogEntry> read = ReadLog(list);
        if (read != null) StoreLog(LadderManager.GetInstance(), read);
    }

    private static void StoreLog(LadderManager ladder, List<LadderLogEntry> read)
    {
        if (read == null) return;
        ladder.logs.Clear();
        ladder.logs.AddRange(read);
    }

    private static List<LadderLogEntry> ReadLog(ErlTerm list)
    {
        if (!ReplyTerms.IsSequence(list)) return null;
        const string what = "ladder log entry";
        List<LadderLogEntry> read = new List<LadderLogEntry>();
        ErlTerm[] tuples = ReplyTerms.Elements(list, "ladder log");
        for (int i = 0; i < tuples.Length; i++)
        {
            ErlTerm[] t = ReplyTerms.Tuple(tuples[i], 6, what);
            LadderLogEntry entry = new LadderLogEntry();
            entry.time = ReplyTerms.Int(t[0], what);
            entry.opponentName = ReplyTerms.Text(t[1], what);
            entry.flag = ReplyTerms.Text(t[2], what) == ProtocolLiterals.LadderLogWonLiteral;
            entry.value28 = ReplyTerms.Int(t[3], what);
            entry.detailText = ReplyTerms.Text(t[4], what);
            entry.rankChange = ReplyTerms.Int(t[5], what);
            entry.ordinal = i + 1;
            entry.BuildText();
            read.Add(entry);
        }
        return read;
    }

    // The opponents' ids in place order, joined by the list separator.
    public static string JoinedIds(LadderManager ladder)
    {
        StringBuilder ids = new StringBuilder();
        foreach (LadderOpponent o in ladder.opponents)
            if (o != null) ids.Append(o.idText).Append(ProtocolLiterals.ListSeparator);
        if (ids.Length > 0) ids.Length--;
        return ids.ToString();
    }

    public void FinishWithUserInfo(Dictionary<string, PlatFormUserInfo> profiles)
    {
        LadderManager ladder = LadderManager.GetInstance();
        PlatFormUserInfo profile;
        if (profiles != null)
            foreach (LadderOpponent o in ladder.opponents)
                if (o != null && o.idText != null && profiles.TryGetValue(o.idText, out profile)) o.playerInfo = profile;
        ladder.MarkCompleteGroups();
        Call(true);
    }

    // Nothing of the ladder changes; the caller hears false and can say why.
    private void Fail(string status, string why)
    {
        EngineLog.LogError("ladder state not read: " + why);
        failureStatus = status;
        Call(false);
    }

    // The words for the last failure: the server's status as its text, or
    // the unread-state text.
    public string FailureText()
    {
        TextTableManager texts = TextTableManager.GetInstance();
        return failureStatus != "" ? texts.GetTextOrSelf(failureStatus) : texts.GetText(StateUnreadTextId);
    }

    private void Call(bool ok)
    {
        Action<bool> c = callback;
        callback = null;
        if (c != null) c(ok);
    }
}
