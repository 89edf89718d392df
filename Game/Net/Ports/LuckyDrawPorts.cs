// The lucky draws: the draw list, one pull with its results, and a lucky
// activity's own standing, its broadcast lines and its ranking.
using System;
using System.Collections.Generic;

public class LuckyDrawListPort : PortBase
{
    private Action callback;

    public void Access(Action callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.LuckyDrawListCommand));
    }

    // Also the reading step of the login snapshot's draw element.
    public static void ReadList(ErlKVMessage message)
    {
        ErlArray list = ReplyValue(message) as ErlArray;
        if (list != null) LuckyDrawManager.GetInstance().ParseDrawStates(list);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ReadList(message);
        if (callback != null) callback();
    }
}

public class LuckyDrawPort : PortBase
{
    public const int FailedGuideStep = 7004000;
    public const int RepairedGuideStep = 8001000;

    private Action<LuckyDrawResults> callback;
    private LuckyDraw draw;
    // Set by a caller that puts its window back when the server refuses
    // the draw; taken by the next reply.
    public Action onRefused;

    public void Access(int a, int b, int c, LuckyDraw draw, Action<LuckyDrawResults> callback)
    {
        Send(Request(a, b, c, draw, callback));
    }

    public void Access(int a, int b, int c, int activity, LuckyDraw draw, Action<LuckyDrawResults> callback)
    {
        ErlKVMessage m = Request(a, b, c, draw, callback);
        m.Put(ProtocolLiterals.ActivityKindKey, new ErlInt(activity));
        Send(m);
    }

    private ErlKVMessage Request(int a, int b, int c, LuckyDraw draw, Action<LuckyDrawResults> callback)
    {
        this.callback = callback;
        this.draw = draw;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.LuckyDrawCommand);
        m.Put(ProtocolLiterals.LuckyDrawKeyA, new ErlInt(a));
        m.Put(ProtocolLiterals.LuckyDrawKeyB, new ErlInt(b));
        m.Put(ProtocolLiterals.LuckyDrawKeyC, new ErlInt(c));
        return m;
    }

    public const string RefusedTextKey = "lucky_draw_refused";

    // A refusal is told by the caller that put its window back, else here in
    // a box: in the words of the server's reason when the texts know it,
    // else in the draw's own. In the tutorial's draw step it also ends the
    // step and returns to the main window. The whole reply is read before
    // the player's currencies and the draw's count change; the awarded items
    // go into their storages as each result is read.
    public override void ReadReply(ErlKVMessage message)
    {
        Action refused = onRefused;
        onRefused = null;
        ErlTerm value = ReplyValue(message);
        ErlArray groups = value as ErlArray;
        if (groups == null)
        {
            MaskWindow.Unlock();
            callback = null;
            if (refused != null) refused();
            else MessageWindow.Show(RefusalText(value));
            GuideManager guide = GuideManager.GetInstance();
            if (guide.IsCurrentStep(FailedGuideStep))
            {
                guide.SetStep(RepairedGuideStep);
                WindowManager.get_Instance().OpenMainWindow();
            }
            return;
        }
        int drawId = ReplyTerms.Int(ReplyTerms.Need(message, ProtocolLiterals.IdKey), "draw id");
        int count = ReplyTerms.Int(ReplyTerms.Need(message, ProtocolLiterals.LuckyDrawCountKey), "draw count");
        LuckyDrawResults results = new LuckyDrawResults { draw = draw };
        foreach (ErlTerm g in ReplyTerms.Elements(groups, "draw results")) results.AddGroup(g);
        long money = 0;
        int gems = 0;
        foreach (LuckyDrawShowItem item in results.GetShowList())
        {
            if (item.awardType == ProtocolLiterals.AwardMoneyName) money += item.count;
            else if (item.awardType == ProtocolLiterals.AwardGemName) gems += item.count;
        }
        Player player = PlayerManager.GetInstance().player;
        player.currency1 = (int)System.Math.Min(int.MaxValue, player.currency1 + money);
        player.currency2 += gems;
        LuckyDrawManager.GetInstance().SetNextFreeTime(drawId, count);
        if (callback != null) callback(results);
    }

    public static string RefusalText(ErlTerm reason)
    {
        TextTableManager texts = TextTableManager.GetInstance();
        string key = reason == null ? null : reason.GetValueText();
        return !string.IsNullOrEmpty(key) && texts.HasText(key) ? texts.GetText(key) : texts.GetText(RefusedTextKey);
    }
}

// The reply parts that the lucky activities' ranking ports share: the own
// standing, the broadcast lines and the ranking rows.
public static class ActivityRankReplies
{
    public const int NoPosition = -1;

    // {own value, own position}; 0 and -1 when the key is missing or no
    // tuple.
    public static int[] Standing(ErlKVMessage message)
    {
        ErlArray t = ReplyTerms.Optional(message, ProtocolLiterals.ActivityStandingKey) as ErlArray;
        if (t == null) return new[] { 0, NoPosition };
        ErlTerm[] e = ReplyTerms.Tuple(t, 2, "activity standing");
        return new[] { ReplyTerms.Int(e[0], "own value"), ReplyTerms.Int(e[1], "own position") };
    }

    public static ErlTerm[] Lines(ErlKVMessage message)
    {
        ErlTerm t = ReplyTerms.Optional(message, ProtocolLiterals.ChatMessagePush);
        return ReplyTerms.IsSequence(t) ? ReplyTerms.Elements(t, "broadcast lines") : new ErlTerm[0];
    }

    // "text,element 2,element 3" of each {text, _, int, int}. A line of
    // another form is logged and left out: the others are still told.
    public static List<string> JoinedLines(ErlKVMessage message)
    {
        List<string> lines = new List<string>();
        foreach (ErlTerm l in Lines(message))
        {
            try
            {
                ErlTerm[] e = ReplyTerms.Tuple(l, 4, "broadcast line");
                string name = ReplyTerms.Text(e[0], "broadcast line's name");
                if (name.Length == 0 || name.IndexOf(ProtocolLiterals.ListSeparator, StringComparison.Ordinal) >= 0)
                    throw new ReplyFormatException("broadcast line's name \"" + name + "\" is empty or holds the separator");
                lines.Add(name + ProtocolLiterals.ListSeparator + ReplyTerms.Int(e[2], "broadcast line's count")
                    + ProtocolLiterals.ListSeparator + ReplyTerms.Int(e[3], "broadcast line's card"));
            }
            catch (ReplyFormatException x)
            {
                EngineLog.LogError(BadLineText + x.Message);
            }
        }
        return lines;
    }

    public const string BadLineText = "broadcast line left out: ";

    public static List<T> Rows<T>(ErlKVMessage message) where T : AwardRankItem1, new()
    {
        List<T> rows = new List<T>();
        ErlTerm t = ReplyTerms.Optional(message, ProtocolLiterals.LadderEntryD);
        if (!ReplyTerms.IsSequence(t)) return rows;
        foreach (ErlTerm r in ReplyTerms.Elements(t, "activity ranking"))
        {
            ErlArray row = r as ErlArray;
            if (row == null) throw new ReplyFormatException("activity ranking row is not a tuple but " + ReplyTerms.Kind(r));
            T item = new T();
            item.Parse(0, row);
            rows.Add(item);
        }
        return rows;
    }

    // Adds the lines not yet at the end of the channel: the first start in
    // the channel from which its lines begin the new ones decides how many
    // of the new lines are already there.
    public static void Merge(int channel, List<string> lines)
    {
        RadioManager radio = RadioManager.GetInstance();
        string[] held = radio.GetAll(channel) ?? new string[0];
        int start = held.Length;
        for (int s = 0; s < held.Length; s++)
        {
            int n = held.Length - s;
            if (n > lines.Count) continue;
            bool same = true;
            for (int i = 0; i < n && same; i++) same = held[s + i] == lines[i];
            if (same) { start = s; break; }
        }
        for (int i = held.Length - start; i < lines.Count; i++) radio.Enqueue(channel, lines[i]);
    }
}

public class LuckyActivityRankPort : PortBase
{
    public const int Channel = 1;

    private Action<int, int> callback;
    // The bonus table of the last standing; none when it brought none.
    public string[] bonusTable;

    public void Access(int activity, Action<int, int> callback)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.LuckyActivityRankCommand);
        m.Put(ProtocolLiterals.ActivityKindKey, new ErlInt(activity));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        int[] standing = ActivityRankReplies.Standing(message);
        List<string> lines = ActivityRankReplies.JoinedLines(message);
        List<LuckyRankRow> rows = ActivityRankReplies.Rows<LuckyRankRow>(message);
        string[] bonus = BonusTable(message);
        bonusTable = bonus;
        if (lines.Count > 0) ActivityRankReplies.Merge(Channel, lines);
        List<LuckyRankRow> kept = RankManager.GetInstance().luckyActivityRows;
        kept.Clear();
        kept.AddRange(rows);
        if (callback != null) callback(standing[0], standing[1]);
    }

    // The optional bonus table, every entry a text.
    public static string[] BonusTable(ErlKVMessage message)
    {
        ErlTerm t = ReplyTerms.Optional(message, ProtocolLiterals.LuckyBonusKey);
        if (t == null) return null;
        ErlTerm[] e = ReplyTerms.Elements(t, "lucky draw bonus table");
        string[] table = new string[e.Length];
        for (int i = 0; i < e.Length; i++) table[i] = ReplyTerms.Text(e[i], "lucky draw bonus entry");
        return table;
    }
}
