// The rankings: kinds 1 to 7 in one reply, kept until the time the server
// names; the PvP opponents (kind 8) with their platform profiles; and the
// lucky-draw and activity rankings with their broadcast lines.
using System;
using System.Collections.Generic;

// What the ranking ports share: a reply that is no list is the server's
// message, shown, and the caller hears of the failure.
internal static class RankReplies
{
    public static bool Refused(ErlTerm value, Action onFailure)
    {
        if (ReplyTerms.IsSequence(value)) return false;
        MessageWindow.Show(value == null ? "" : value.GetValueText());
        if (onFailure != null) onFailure();
        return true;
    }
}

public class RankListPort : PortBase
{
    private Action callback;
    private Action failed;

    public void Access(int kind, Action callback, Action failed = null)
    {
        if (RankManager.GetInstance().IsFresh(kind))
        {
            if (callback != null) callback();
            return;
        }
        this.callback = callback;
        this.failed = failed;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.RankListCommand);
        m.Put(ProtocolLiterals.KindKey, new ErlInt(kind));
        Send(m);
    }

    // A reply that is no list is the server's message: shown, and the caller
    // hears of the failure instead of the list.
    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = ReplyValue(message);
        Action onFailure = failed;
        failed = null;
        if (RankReplies.Refused(value, onFailure))
        {
            callback = null;
            return;
        }
        RankManager.GetInstance().ReadRankings(value);
        if (callback != null) callback();
    }
}

public class PvpRankPort : PortBase
{
    private Action callback;
    private Action failed;

    public void Access(Action callback, Action failed = null)
    {
        if (RankManager.GetInstance().IsFresh(RankManager.OpponentKind))
        {
            if (callback != null) callback();
            return;
        }
        this.callback = callback;
        this.failed = failed;
        Send(new ErlKVMessage(ProtocolLiterals.PvpRankCommand));
    }

    // The opponents are kept last first; their platform profiles are asked
    // for, in list order, before the caller hears back. A reply that is no
    // list is the server's message: shown, and the caller hears of the
    // failure instead of the list.
    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = ReplyValue(message);
        Action onFailure = failed;
        failed = null;
        if (RankReplies.Refused(value, onFailure))
        {
            callback = null;
            return;
        }
        List<string> ids = RankManager.GetInstance().ReadOpponentRanking(value);
        string joined = string.Join(ProtocolLiterals.ListSeparator, ids.ToArray());
        if (joined.Length == 0)
        {
            FinishWithUserInfo(null);
            return;
        }
        PortRegistry.get_Instance().GetPort<PlatformFriendPort>().Access(joined, FinishWithUserInfo);
    }

    public void FinishWithUserInfo(Dictionary<string, PlatFormUserInfo> profiles)
    {
        if (profiles != null)
        {
            PlatFormUserInfo info;
            foreach (PvpOppInfo o in RankManager.GetInstance().opponentRows)
                if (profiles.TryGetValue(o.uid, out info)) o.platformProfile = info;
        }
        Action call = callback;
        callback = null;
        if (call != null) call();
    }
}

// The lucky-draw activity: its broadcast channel is replaced by the lines
// of the reply, each naming a player and the item drawn.
public class LuckyItemRankPort : PortBase
{
    public const int Channel = 2;

    private Action<int, int> callback;

    public void Access(int activity, Action<int, int> callback)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.LuckyItemRankCommand);
        m.Put(ProtocolLiterals.ActivityKindKey, new ErlInt(activity));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        int[] standing = ActivityRankReplies.Standing(message);
        List<string> lines = new List<string>();
        foreach (ErlTerm l in ActivityRankReplies.Lines(message))
        {
            try
            {
                ErlTerm[] e = ReplyTerms.Tuple(l, 4, "lucky draw line");
                lines.Add(Line(ReplyTerms.Text(e[0], "lucky draw line's player"), ReplyTerms.Int(e[1], "player level"),
                    ReplyTerms.Text(e[2], "lucky draw line's item type"), ReplyTerms.Int(e[3], "item sid")));
            }
            catch (ReplyFormatException x)
            {
                EngineLog.LogError(ActivityRankReplies.BadLineText + x.Message);
            }
        }
        List<LuckyItemRankRow> rows = ActivityRankReplies.Rows<LuckyItemRankRow>(message);
        RadioManager radio = RadioManager.GetInstance();
        radio.ClearChannel(Channel);
        foreach (string line in lines) radio.Enqueue(Channel, line);
        List<LuckyItemRankRow> kept = RankManager.GetInstance().luckyItemRows;
        kept.Clear();
        kept.AddRange(rows);
        if (callback != null) callback(standing[0], standing[1]);
    }

    public static string Line(string player, int level, string itemType, int sid)
    {
        string label = "", colour = "", name = "";
        if (itemType == ProtocolLiterals.AwardEquip2Name)
        {
            EquipSample s = EquipSampleManager.GetInstance().GetSample(sid);
            if (s != null) { label = QualityManager.GetQualityLabel(s.quality); colour = QualityManager.GetQualityColorTag(s.quality); name = s.name; }
        }
        else if (itemType == ProtocolLiterals.AwardProp2Name)
        {
            PropSample s = PropSampleManager.GetInstance().GetSample(sid);
            if (s != null) { label = QualityManager.GetQualityLabel(s.quality); colour = QualityManager.GetQualityColorTag(s.quality); name = s.name; }
        }
        TextTableManager texts = TextTableManager.GetInstance();
        string who = ProtocolLiterals.LuckyLineNamePrefix
            + (level > 0 ? texts.GetTextWithTwoArgs(ProtocolLiterals.LuckyLinePlayerLevelTextId, player, level.ToString()) : player);
        string what = colour + label + texts.GetText(ProtocolLiterals.LuckyLineJointTextId) + name;
        return ProtocolLiterals.LuckyLinePrefix + texts.GetTextWithOneArg(ProtocolLiterals.LuckyLinePlayerTextId, who)
            + ProtocolLiterals.LuckyLinePrefix + texts.GetTextWithOneArg(ProtocolLiterals.LuckyLineItemTextId, what);
    }
}

// Another activity window's ranking: new broadcast lines are merged into
// its channel, which keeps its lines when the reply has none.
public class ActivityRankPort : PortBase
{
    public const int Channel = 3;

    private Action<int, int> callback;

    public void Access(int activity, Action<int, int> callback)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.ActivityRankCommand);
        m.Put(ProtocolLiterals.ActivityKindKey, new ErlInt(activity));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        int[] standing = ActivityRankReplies.Standing(message);
        List<string> lines = ActivityRankReplies.JoinedLines(message);
        List<ActivityRankRow> rows = ActivityRankReplies.Rows<ActivityRankRow>(message);
        if (lines.Count > 0) ActivityRankReplies.Merge(Channel, lines);
        List<ActivityRankRow> kept = RankManager.GetInstance().activityRows;
        kept.Clear();
        kept.AddRange(rows);
        if (callback != null) callback(standing[0], standing[1]);
    }
}
