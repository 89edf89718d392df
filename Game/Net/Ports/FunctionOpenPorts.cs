// Small ports of activities without a family of their own: function-open
// marks, the online award, level rewards, a guild's brief, a count answered
// with numbers, a flag query and a text status.
using System;
using System.Collections.Generic;

public class FunctionOpenPort : PortBase
{
    private Action callback;
    private int activityId;
    private bool bySecond;

    public void Access(int activityId, Action callback) { Request(ProtocolLiterals.FunctionOpenCommandA, activityId, false, callback); }

    public void AccessSecond(int activityId, Action callback) { Request(ProtocolLiterals.FunctionOpenCommandB, activityId, true, callback); }

    private void Request(string command, int activityId, bool bySecond, Action callback)
    {
        this.callback = callback;
        this.activityId = activityId;
        this.bySecond = bySecond;
        ErlKVMessage m = new ErlKVMessage(command);
        m.Put(ProtocolLiterals.ActivityKindKey, new ErlInt(activityId));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        List<string> texts = new List<string>();
        ErlArray value = ReplyValue(message) as ErlArray;
        if (value != null)
            foreach (ErlTerm t in value.value ?? new ErlTerm[0]) texts.Add(ReplyTerms.Text(t, "function mark"));
        FunctionOpenManager marks = FunctionOpenManager.GetInstance();
        if (bySecond) marks.MarkClaimedByValueB(activityId, texts);
        else marks.MarkClaimedByValueA(activityId, texts);
        if (callback != null) callback();
    }
}

public class OnlineAwardStatePort : PortBase
{
    private Action callback;

    public void Access(Action callback)
    {
        this.callback = callback;
        // The state is only read: lost with the connection, it is asked
        // again after the reconnection.
        repeatWhenLost = true;
        Send(new ErlKVMessage(ProtocolLiterals.OnlineAwardStateCommand));
    }

    // Anything but a tuple only marks the state as not loaded; a tuple too
    // short to read keeps the state as it was. The callback follows either
    // way, so that its opener's lock is freed.
    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = ReplyValue(message);
        OnlineAwardManager award = OnlineAwardManager.GetInstance();
        if (!(value is ErlArray)) award.SetLoaded(false);
        else
        {
            CheckInfo((ErlArray)value);
            try { award.ParseInfo(value); }
            catch (ReplyFormatException e) { EngineLog.LogWarning("online award state not read: " + e.Message); }
        }
        if (callback != null) callback();
    }

    // The state's numbers are checked before it is read: a time, a count of
    // seconds or an id that is no number of its range refuses the reply, so
    // that none is kept as 0.
    private static void CheckInfo(ErlArray info)
    {
        ErlTerm[] e = info.value ?? new ErlTerm[0];
        if (e.Length > 0) ReplyTerms.Count(e[0], "online award base time");
        if (e.Length > 1) ReplyTerms.Count(e[1], "online award seconds");
        if (e.Length > 2 && e[2] is ErlArray) ReplyTerms.Ints(e[2], "online award ids");
    }
}

public class OnlineAwardClaimPort : PortBase
{
    private Action<bool> callback;

    public void Access(Action<bool> callback, int awardId)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.OnlineAwardClaimCommand);
        m.Put(ProtocolLiterals.NoticeIdKey, new ErlInt(awardId));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = ReplyValue(message);
        if (callback != null) callback(value != null && value.GetValueText() == ProtocolLiterals.SuccessStatus);
    }
}

public class LevelInfoPort : PortBase
{
    private Action callback;

    public void Access(Action callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.LevelInfoCommand));
    }

    public static void ReadLevels(ErlKVMessage message)
    {
        LevelInfoManager levels = LevelInfoManager.GetInstance();
        levels.ParseState(ReplyValue(message));
        // The state's first value is the player's current level-info record.
        PlayerManager.GetInstance().player.levelInfoId = levels.state;
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ReadLevels(message);
        if (callback != null) callback();
    }
}

// The level reward's records and their purchase; a plain request keeps the
// earlier callback and only remembers its value.
public class LevelRewardPort : PortBase
{
    private Action callback;
    public int plainValue;

    public void Access(Action callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.LevelRewardCommand));
    }

    public void AccessPlain(int value)
    {
        plainValue = value;
        Send(new ErlKVMessage(ProtocolLiterals.LevelRewardCommand));
    }

    public void AccessBuy(Action callback, int goodsId, int count)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.LevelRewardBuyCommand);
        m.Put(ProtocolLiterals.GoodsKey, new ErlInt(goodsId));
        m.Put(ProtocolLiterals.CountKey, new ErlInt(count));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = ReplyValue(message);
        if (!(value is ErlArray))
        {
            callback = null;
            MessageWindow.Show(value == null ? "" : value.GetValueText());
            return;
        }
        LevelInfoManager.GetInstance().ParseRecords(value, ReplyTerms.Optional(message, ProtocolLiterals.LevelExtraKey));
        if (callback != null) callback();
    }
}

// A guild's brief by id: the guild and its members, the leader's name from
// the member of role 1; none and none when the reply is no tuple.
public class GuildBriefPort : PortBase
{
    public const int LeaderRole = 1;

    private Action<Guild, List<GuildMember>> callback;

    public void Access(string guildId, Action<Guild, List<GuildMember>> callback)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.GuildBriefCommand);
        m.Put(ProtocolLiterals.GuildIdKey, new ErlString(guildId));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = ReplyValue(message);
        if (!(value is ErlArray))
        {
            if (callback != null) callback(null, null);
            return;
        }
        const string what = "guild brief";
        ErlTerm[] e = ReplyTerms.Tuple(value, 8, what);
        Guild guild = new Guild(ReplyTerms.Text(e[0], what), ReplyTerms.Text(e[2], what), ReplyTerms.Int(e[1], what),
            ReplyTerms.Int(e[3], what), ReplyTerms.Int(e[4], what), ReplyTerms.Int(e[5], what), ReplyTerms.Int(e[6], what),
            "", "", "", 0, 0, 0, null, 0);
        List<GuildMember> members = new List<GuildMember>();
        foreach (ErlTerm t in ReplyTerms.Elements(e[7], "guild brief members"))
        {
            ErlTerm[] m = ReplyTerms.Tuple(t, 5, "guild brief member");
            GuildMember member = new GuildMember();
            member.playerId = ReplyTerms.Text(m[0], what);
            member.value1 = ReplyTerms.Int(m[1], what);
            member.name = ReplyTerms.Text(m[2], what);
            member.value2 = ReplyTerms.Int(m[3], what);
            member.position = ReplyTerms.Int(m[4], what);
            if (member.position == LeaderRole) guild.leaderName = member.name;
            members.Add(member);
        }
        if (callback != null) callback(guild, members);
    }
}

public class NoticeCountPort : PortBase
{
    private Action<int[]> callback;

    public void Access(Action<int[]> callback, int count)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.NoticeCountCommand);
        m.Put(ProtocolLiterals.CountKey, new ErlInt(count));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = ReplyValue(message);
        if (value != null && value.GetValueText() == ProtocolLiterals.SuccessStatus)
        {
            ErlArray list = ReplyTerms.Optional(message, ProtocolLiterals.NoticeCountListKey) as ErlArray;
            if (list == null) return;
            int[] numbers = ReplyTerms.Ints(list, "notice counts");
            if (callback != null) callback(numbers);
            return;
        }
        MessageWindow.Show(TextTableManager.GetInstance().GetText(ProtocolLiterals.NoticeCountFailedTextId));
        if (callback != null) callback(null);
    }
}

public class FlagQueryPort : PortBase
{
    private Action<bool> callback;

    public void Access(Action<bool> callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.FlagQueryCommand));
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = ReplyValue(message);
        if (callback != null) callback(value is ErlByte && ((ErlByte)value).Value == 1);
    }
}

// A text status no code of the game asks for; an empty or missing text
// reaches a callback set by whoever holds the port.
public class TextStatusPort : PortBase
{
    public Action<string> callback;

    public void Access()
    {
        Send(new ErlKVMessage(ProtocolLiterals.TextStatusCommand));
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = ReplyTerms.Optional(message, ProtocolLiterals.TextStatusKey);
        string text = value == null ? null : value.GetValueText();
        if (string.IsNullOrEmpty(text) && callback != null) callback(text);
    }
}
