// The ports that ask for the state of the player's guild and the guilds
// around it, and write the answers into the guild manager. Each list reader
// reads the whole reply before it replaces the manager's list, so a bad
// record leaves the previous list in place.
using System;
using System.Collections.Generic;

public abstract class GuildQueryPort : PortBase
{
    protected Action callback;

    protected void SendCommand(string command, Action callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(command));
    }

    protected void Call()
    {
        if (callback != null) callback();
    }

    protected static List<T> ReadRecords<T>(ErlTerm value, Func<ErlTerm, T> read) { return GuildReplies.Records(value, read); }

    protected static GuildRankInfo ReadRankInfo(ErlTerm t)
    {
        GuildRankInfo info = new GuildRankInfo();
        info.Parse(t);
        return info;
    }

    // The common list reply: the guild-gone notice, or the list replacing the
    // manager's (no list at all when the reply list is empty).
    protected bool ReadList<T>(ErlKVMessage message, Func<ErlTerm, T> read, Action clear, Action<T> add)
    {
        ErlTerm value = GuildReplies.Value(message);
        if (GuildReplies.Gone(value)) return false;
        if (ReplyTerms.IsSequence(value))
        {
            List<T> records = ReadRecords(value, read);
            clear();
            foreach (T r in records) add(r);
        }
        else Log.Warn(GetType().Name + ": the reply is no list but " + (ReplyTerms.IsScalar(value) ? "the status " + value.GetValueText() : ReplyTerms.Kind(value)) + "; the list kept");
        return true;
    }
}

public class GuildBoardPort : GuildQueryPort
{
    public void Access(Action callback) { SendCommand(ProtocolLiterals.GuildBoardCommand, callback); }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = GuildReplies.Value(message);
        if (GuildReplies.Gone(value)) return;
        ErlTerm[] v = ReplyTerms.Tuple(value, 4, "guild board");
        int value1 = ReplyTerms.Int(v[0], "board value");
        long value2 = ReadLong(v[1], "board value");
        int value3 = ReplyTerms.Int(v[2], "board value");
        List<GuildBoardEntry> entries = ReadRecords(v[3], delegate(ErlTerm t)
        {
            ErlTerm[] e = ReplyTerms.Tuple(t, 3, "board entry");
            return new GuildBoardEntry(ReplyTerms.Text(e[0], "board text"), ReplyTerms.Text(e[1], "board text"), ReadLong(e[2], "board entry value"));
        });
        GuildManager.GetInstance().SetBoard(value1, value2, value3, entries);
        Call();
    }

    // Unlike ints, a 64-bit value that does not parse is a bad reply.
    public static long ReadLong(ErlTerm t, string what)
    {
        long v;
        if (!long.TryParse(ReplyTerms.Text(t, what), System.Globalization.NumberStyles.AllowLeadingSign,
                System.Globalization.CultureInfo.InvariantCulture, out v))
            throw new ReplyFormatException(what + " is not a 64-bit number: " + t.GetValueText());
        return v;
    }
}

public class GuildAppliedListPort : GuildQueryPort
{
    public void Access(Action callback) { SendCommand(ProtocolLiterals.GuildAppliedListCommand, callback); }

    public override void ReadReply(ErlKVMessage message)
    {
        if (ReadList(GuildReplies.Value(message))) Call();
    }

    public static bool ReadList(ErlTerm value)
    {
        if (GuildReplies.IsGone(value)) return false;
        List<string> ids = new List<string>();
        if (ReplyTerms.IsSequence(value))
            foreach (ErlTerm t in ReplyTerms.Elements(value, "applied ids")) ids.Add(ReplyTerms.Text(t, "applied id"));
        GuildManager m = GuildManager.GetInstance();
        m.ClearApplied();
        if (m.appliedGuildIds == null) m.appliedGuildIds = new List<string>();
        m.appliedGuildIds.AddRange(ids);
        return true;
    }
}

public class GuildPendingListPort : GuildQueryPort
{
    public void Access(Action callback) { SendCommand(ProtocolLiterals.GuildPendingListCommand, callback); }

    public override void ReadReply(ErlKVMessage message)
    {
        GuildManager m = GuildManager.GetInstance();
        if (ReadList(message, GuildApplicant.Parse, m.ClearApplicants, m.AddApplicant)) Call();
    }
}

public class GuildSearchPort : PortBase
{
    private Action<List<GuildRankInfo>> callback;

    public void Access(string query, Action<List<GuildRankInfo>> callback)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.GuildSearchCommand);
        m.Put(ProtocolLiterals.GuildQueryKey, new ErlString(query ?? ""));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = GuildReplies.Value(message);
        List<GuildRankInfo> found = new List<GuildRankInfo>();
        if (value is ErlArray)
        {
            GuildRankInfo info = new GuildRankInfo();
            info.Parse(value);
            found.Add(info);
        }
        if (callback != null) callback(found);
    }
}

public class GuildInfoPort : GuildQueryPort
{
    public void Access(Action callback) { SendCommand(ProtocolLiterals.GuildInfoCommand, callback); }

    public override void ReadReply(ErlKVMessage message)
    {
        ReadGuild(GuildReplies.Value(message));
        Call();
    }

    // A guild record replaces the player's guild once it is read whole; a
    // status text (the server's "no guild") means the player has none.
    // Anything else, and a record that does not read, is refused whole and
    // logged: the guild the client knows stays (false then).
    public static bool ReadGuild(ErlTerm value)
    {
        GuildManager m = GuildManager.GetInstance();
        if (value is ErlString || value is ErlAtom || value is ErlBinary)
        {
            m.guild = null;
            return true;
        }
        string why;
        if (value is ErlArray)
        {
            try
            {
                m.SetGuild(value);
                return true;
            }
            catch (FormatException e) { why = e.Message; }
            catch (ReplyFormatException e) { why = e.Message; }
        }
        else why = "neither a guild record nor a status but " + ReplyTerms.Kind(value);
        EngineLog.LogError("guild info refused, the guild kept: " + why);
        return false;
    }
}

public class GuildInvitationListPort : GuildQueryPort
{
    public void Access(Action callback) { SendCommand(ProtocolLiterals.GuildInvitationListCommand, callback); }

    public override void ReadReply(ErlKVMessage message)
    {
        GuildManager m = GuildManager.GetInstance();
        ReadList(message, ReadRankInfo, m.ClearInvitations, m.AddInvitation);
        Call();
    }
}

public class GuildListPort : GuildQueryPort
{
    public void Access(Action callback) { SendCommand(ProtocolLiterals.GuildListCommand, callback); }

    public override void ReadReply(ErlKVMessage message)
    {
        GuildManager m = GuildManager.GetInstance();
        if (ReadList(message, ReadRankInfo, m.ClearGuildList, m.AddGuildInfo)) Call();
    }
}

public class GuildMemberListPort : GuildQueryPort
{
    public void Access(Action callback) { SendCommand(ProtocolLiterals.GuildMemberListCommand, callback); }

    public override void ReadReply(ErlKVMessage message)
    {
        GuildManager m = GuildManager.GetInstance();
        if (ReadList(message, GuildMember.Parse, m.ClearMembers, m.AddMember)) Call();
    }
}

public class GuildInsideRankPort : GuildQueryPort
{
    public void Access(Action callback) { SendCommand(ProtocolLiterals.GuildInsideRankCommand, callback); }

    public override void ReadReply(ErlKVMessage message)
    {
        GuildManager m = GuildManager.GetInstance();
        bool read = ReadList(message, delegate(ErlTerm t)
        {
            ErlTerm[] e = ReplyTerms.Tuple(t, 3, "inside rank");
            return new GuildInsideRankEntry(ReplyTerms.Int(e[0], "rank value"), ReplyTerms.Text(e[1], "rank name"), ReplyTerms.Int(e[2], "rank value"));
        }, delegate { if (m.insideRanks != null) m.insideRanks.Clear(); }, m.AddInsideRank);
        if (read) Call();
    }
}

public class GuildDevelopListPort : GuildQueryPort
{
    public void Access(Action callback) { SendCommand(ProtocolLiterals.GuildDevelopListCommand, callback); }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = GuildReplies.Value(message);
        GuildManager m = GuildManager.GetInstance();
        if (ReplyTerms.IsSequence(value) && ReplyTerms.Elements(value, "develop list").Length == 0)
        {
            Call();
            return;
        }
        bool read = ReadList(message, delegate(ErlTerm t)
        {
            ErlTerm[] e = ReplyTerms.Tuple(t, 2, "develop entry");
            return new GuildSkill(ReplyTerms.Text(e[0], "develop id"), ReplyTerms.Int(e[1], "develop level"));
        }, m.ClearSkills, m.AddSkill);
        if (read) Call();
    }
}

public class GuildTimePort : GuildQueryPort
{
    public void Access(Action callback) { SendCommand(ProtocolLiterals.GuildTimeCommand, callback); }

    public override void ReadReply(ErlKVMessage message)
    {
        string status = GuildReplies.Status(message);
        Guild g = GuildManager.GetInstance().guild;
        ErlTerm time = ReplyTerms.Optional(message, ProtocolLiterals.TimeKey);
        if (g != null)
        {
            if (status == ProtocolLiterals.SuccessStatus) g.value15 = GameUtil.GetServerTimeSeconds();
            else if (time != null)
                g.value15 = ReplyTerms.Int(time, ProtocolLiterals.TimeKey)
                    - GuildParamManager.GetInstance().GetInt(GuildParamManager.CooldownId);
        }
        Call();
    }
}

// The guild battle's state: {{battle id, value}, [{name, score, second}]},
// a battle id of 0 for none. A reply that does not read is refused whole:
// the record and the participants stay as they were.
public class GuildBattleStatePort : GuildQueryPort
{
    public void Access(Action callback) { SendCommand(ProtocolLiterals.GuildBattleStateCommand, callback); }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = GuildReplies.Value(message);
        if (GuildReplies.Gone(value)) return;
        ErlTerm[] parts = ReplyTerms.Tuple(value, 2, "guild battle state");
        ErlTerm[] record = ReplyTerms.Tuple(parts[0], 2, "guild battle record");
        int id = ReplyTerms.Int(record[0], "guild battle id");
        List<GuildBattleParticipant> read = new List<GuildBattleParticipant>();
        foreach (ErlTerm t in ReplyTerms.Elements(parts[1], "guild battle participants"))
        {
            ErlTerm[] e = ReplyTerms.Tuple(t, 3, "guild battle participant");
            read.Add(new GuildBattleParticipant
            {
                name = ReplyTerms.Text(e[0], "participant name"), score = ReplyTerms.Int(e[1], "participant score"),
                second = ReplyTerms.Int(e[2], "participant second value"),
            });
        }
        GuildManager m = GuildManager.GetInstance();
        m.battleId = id;
        m.battleParticipants = read;
        Call();
    }
}

// The guild exchanges the member has taken and how often: [{id, times}],
// replacing the manager's counts; a reply that does not read is refused
// whole and the counts held stay.
public class GuildExchangeCountsPort : GuildQueryPort
{
    public void Access(Action callback) { SendCommand(ProtocolLiterals.GuildExchangeCountsCommand, callback); }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = GuildReplies.Value(message);
        if (GuildReplies.Gone(value)) return;
        Dictionary<int, int> counts = new Dictionary<int, int>();
        foreach (ErlTerm t in ReplyTerms.Elements(value, "guild exchange counts"))
        {
            ErlTerm[] e = ReplyTerms.Tuple(t, 2, "guild exchange count");
            counts[ReplyTerms.Int(e[0], "exchange id")] = ReplyTerms.Int(e[1], "exchange times");
        }
        GuildManager.GetInstance().exchangeCounts = counts;
        Call();
    }
}

// The guild activity's record, kept by the guild manager; a record that
// does not read leaves the kept one as it was.
public class GuildActivityPort : GuildQueryPort
{
    public void Access(Action callback) { SendCommand(ProtocolLiterals.GuildActivityCommand, callback); }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = GuildReplies.Value(message);
        if (GuildReplies.Gone(value)) return;
        GuildManager.GetInstance().SetActivity(value);
        Call();
    }
}

// The members of another guild, for a look at it: the list goes to the
// caller, never into the guild manager; a refusal is told and frees the
// screen.
public class GuildMembersOfPort : PortBase
{
    private Action<List<GuildMember>> callback;

    public void Access(string guildId, Action<List<GuildMember>> callback)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.GuildMembersOfCommand);
        m.Put(ProtocolLiterals.GuildIdKey, new ErlString(guildId ?? ""));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        Action<List<GuildMember>> call = callback;
        callback = null;
        ErlTerm value = GuildReplies.Value(message);
        if (!ReplyTerms.IsSequence(value))
        {
            WindowManager.get_Instance().ShowMessageLine(TextTableManager.GetInstance().GetTextOrSelf(value.GetValueText()));
            MaskWindow.Unlock();
            return;
        }
        List<GuildMember> members = GuildReplies.Records(value, GuildMember.Parse);
        if (call != null) call(members);
    }
}
