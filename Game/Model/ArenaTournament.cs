// The arena's records on the client: guesses, replays, award rows, challenge
// prices and the rotating priority list.
using System;
using System.Collections.Generic;

public class ArenaCandidate
{
    public string uid;
    public string name;
    public int valueA;
    public int appearanceId;
    public int spare1;
    public int spare2;
    public int valueB;
    public int valueC;
    public int awardValue;
    public int score;
    public int extra;
    public int position;
    public bool isFiller;
    public bool isFlagged;

    public int GetRankAwardValueA() { return ArenaRankAwardSampleManager.GetInstance().GetSample(position).valueA; }

    public int GetRankAwardValueB() { return ArenaRankAwardSampleManager.GetInstance().GetSample(position).valueB; }

    public string GetDisplayName()
    {
        if (!string.IsNullOrEmpty(name)) return name;
        return RoleNameManager.GetInstance().RandomName(appearanceId == 1 || appearanceId == 6);
    }

    public void SetName(string text) { name = text; }
}

public class ArenaGuessUser
{
    public string uid;
    public string name;
    public string title;
    // The player's portrait index (PlayerManager.GetIndexedText).
    public int headIndex;
    public int power;
    public bool isChosen;
}

public class ArenaReplaySide
{
    public string uid;
    public string name;
    public int wins;
    public int level;
    // The reply's flag of the side that won the match: the replay stands
    // that side first, on the left.
    public bool isWinner;
    // The figure that stands for the player (the head index the arena's
    // stage draws by); -1 when the reply names none.
    public int model = -1;
}

public class ArenaReplayInfo
{
    public ArenaReplaySide sideA;
    public ArenaReplaySide sideB;
    public List<string> replayIds = new List<string>();
    // The id of each fight's winner, in fight order; a fight without one has
    // no entry.
    public List<string> roundWinners = new List<string>();
}

public class ArenaAwardInfo
{
    public ArenaAwardSample sample;
    public bool isReceived;
    public int state;
}

public class ArenaBuyCount
{
    public const string NameTextKey = "arena_buy_name";
    public const string IconName = "icon_arena_challenge";

    public int boughtCount;

    public string GetName() { return TextTableManager.GetInstance().GetText(NameTextKey); }

    public string GetIconName() { return IconName; }

    // The price of n more purchases after those already bought.
    public int GetPrice(int n) { return Cost(boughtCount + n) - Cost(boughtCount); }

    public static int Cost(int x)
    {
        int m = Math.Min(x, 49);
        float m2 = (float)Math.Pow(m, 2);
        return (int)(0.5 * m2 + 2.0 * m + 50.0 * Math.Max(x - 49, 0) + 2);
    }
}

// The tournament side of the arena: the counts of the
// player's audition entry, challenge prices, and the readers of the guess
// and replay replies. The audition entry itself is read by the audition
// ports into the manager's own record.
public partial class ArenaManager
{
    public const string NoWinnerMarker = ConfigMarkers.None;
    private static readonly string[] StageTexts = { "arena_stage_audition", "arena_stage_bracket", "arena_stage_final", "arena_stage_closed" };

    public object further;
    public int ownAwardValue;

    // The audition entry's counts as the audition reply left them: daily
    // challenges, used, bought, and the cooldown's start and length.
    public int GetRemainingChallenges() { return auditionValue6 + auditionValue2 - auditionValue4; }

    public int GetBuyableChallenges()
    {
        return Math.Min(auditionValue2 - GetRemainingChallenges(), 10 - auditionValue6);
    }

    public int GetCooldownLeft() { return auditionValue7 + auditionValue8 - GameUtil.GetServerTimeSeconds(); }

    public static string GetStageText(int type)
    {
        return StageTexts[type >= 1 && type <= 3 ? type - 1 : 3];
    }

    private static int Int(ErlTerm[] e, int i) { return ReplyTerms.Int(e[i], "arena record's element " + i); }

    private static string Text(ErlTerm[] e, int i) { return e[i].GetValueText(); }

    // Elements of a tuple; null for any other term.
    private static ErlTerm[] TupleOf(ErlTerm t)
    {
        ErlArray a = t as ErlArray;
        return a == null ? null : a.value ?? new ErlTerm[0];
    }

    private static ErlTerm[] Need(ErlTerm t, int min, string what)
    {
        ErlTerm[] e = TupleOf(t);
        if (e == null || e.Length < min) throw new ReplyFormatException(what + " needs a tuple of " + min + " elements");
        return e;
    }

    // "True" or "False" in any case; anything else is a format error.
    public static bool ParseFlag(ErlTerm t)
    {
        return bool.Parse(t.GetValueText().Trim());
    }

    // The two sides of a match to bet on; a side that is not a tuple stays
    // null.
    public static ArenaGuessUser[] ReadGuess(ErlTerm value)
    {
        ErlTerm[] e = Need(value, 2, "guess");
        ArenaGuessUser[] users = new ArenaGuessUser[2];
        for (int i = 0; i < 2; i++)
        {
            if (TupleOf(e[i]) == null) continue;
            ErlTerm[] u = Need(e[i], 6, "guess user");
            users[i] = new ArenaGuessUser
            {
                uid = Text(u, 0), name = Text(u, 1), headIndex = Int(u, 2), power = Int(u, 3), title = Text(u, 4), isChosen = ParseFlag(u[5]),
            };
        }
        return users;
    }

    public static ArenaReplayInfo ReadReplay(ErlTerm value)
    {
        ErlTerm[] e = Need(value, 5, "replay");
        ArenaReplayInfo info = new ArenaReplayInfo { sideA = ReplaySide(e[2], Int(e, 0)), sideB = ReplaySide(e[3], Int(e, 1)) };
        foreach (ErlTerm id in Need(e[4], 0, "replay ids")) info.replayIds.Add(id.GetValueText());
        return info;
    }

    private static ArenaReplaySide ReplaySide(ErlTerm t, int wins)
    {
        ErlTerm[] s = Need(t, 4, "replay side");
        return new ArenaReplaySide { uid = Text(s, 0), name = Text(s, 1), level = Int(s, 2), isWinner = ParseFlag(s[3]), wins = wins,
                                     model = s.Length > 4 ? Int(s, 4) : -1 };
    }

    // Kind-2 awards take the state paired with their key; a key without a
    // pair keeps state 0.
    public static List<ArenaAwardInfo> BuildKeyedAwards(int[] keyStatePairs)
    {
        List<ArenaAwardInfo> list = new List<ArenaAwardInfo>();
        foreach (ArenaAwardSample s in ArenaAwardSampleManager.GetInstance().GetSamplesOfKind(2))
        {
            ArenaAwardInfo info = new ArenaAwardInfo { sample = s };
            for (int i = 0; i + 1 < keyStatePairs.Length; i += 2)
                if (keyStatePairs[i] == s.key)
                {
                    info.state = keyStatePairs[i + 1];
                    break;
                }
            list.Add(info);
        }
        return list;
    }

    // Kind-3 awards all take the reply's value; those listed are received.
    public List<ArenaAwardInfo> BuildRankAwards(int value, int[] receivedIds)
    {
        ownAwardValue = value;
        List<ArenaAwardInfo> list = new List<ArenaAwardInfo>();
        foreach (ArenaAwardSample s in ArenaAwardSampleManager.GetInstance().GetSamplesOfKind(3))
            list.Add(new ArenaAwardInfo { sample = s, state = value, isReceived = Array.IndexOf(receivedIds, s.sid) >= 0 });
        return list;
    }
}

public class RotatingPriorityItem
{
    public string key;
    public bool isUrgent;
    public int priority;
    public float x, y, z;
    public int tag;

    public void SetPriority(int major, int minor) { priority = major * 100 + minor; }

    public float[] GetVector() { return new[] { x, y, z }; }
}

public class RotatingPriorityComparer : Comparator
{
    public int Compare(object a, object b)
    {
        if (a == null) return 1;
        if (b == null) return -1;
        RotatingPriorityItem x = a as RotatingPriorityItem, y = b as RotatingPriorityItem;
        if (x == null || y == null) return -1;
        if (x.isUrgent != y.isUrgent) return x.isUrgent ? -1 : 1;
        if (!x.isUrgent) return 0;
        return x.priority.CompareTo(y.priority);
    }
}

// A round-robin over items where urgent ones always come first.
public class RotatingPriorityList
{
    public readonly RotatingPriorityComparer comparer = new RotatingPriorityComparer();
    public readonly List<RotatingPriorityItem> items = new List<RotatingPriorityItem>();
    public int cursor;

    public void Sort()
    {
        if (items.Count < 2) return;
        object[] sorted = items.ConvertAll(i => (object)i).ToArray();
        GameUtil.Sort(sorted, comparer, false);
        items.Clear();
        foreach (object o in sorted) items.Add((RotatingPriorityItem)o);
    }

    public RotatingPriorityItem Next()
    {
        if (items.Count == 0) return null;
        RotatingPriorityItem urgent = items.Find(i => i.isUrgent);
        if (urgent != null) return urgent;
        if (cursor >= items.Count) return null;
        RotatingPriorityItem item = items[cursor];
        cursor = cursor + 1 >= items.Count ? 0 : cursor + 1;
        return item;
    }

    public RotatingPriorityItem FindByKey(string key) { return items.Find(i => i.key == key); }

    public void Add(float x, float y, float z, int major, int minor, bool isUrgent, int tag, string key)
    {
        RotatingPriorityItem item = new RotatingPriorityItem { x = x, y = y, z = z, isUrgent = isUrgent, tag = tag, key = key };
        item.SetPriority(major, minor);
        items.Add(item);
    }

    public void Clear()
    {
        items.Clear();
        cursor = 0;
    }
}
