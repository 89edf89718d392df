// The arena's records on the client: candidates, bracket nodes, guesses,
// replays, award rows, challenge prices and the rotating priority list.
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

public class ArenaBracketNode
{
    public string playerA;
    public string playerB;
    public string winner;
    public object further;
    public int valueA;
    public int valueB;
    public bool flagA;
    public int index;
    public int valueC;
    public int spare1;
    public int spare2;
    public int scoreA;
    public int scoreB;
    public bool flagB;

    public bool HasPlayers() { return !string.IsNullOrEmpty(playerA) || !string.IsNullOrEmpty(winner); }

    public bool HasPlayerB() { return !string.IsNullOrEmpty(playerB); }
}

public class ArenaGuessUser
{
    public string uid;
    public string name;
    public string title;
    public int level;
    public int power;
    public bool isChosen;
}

public class ArenaReplaySide
{
    public string uid;
    public string name;
    public int wins;
    public int level;
    public bool isWinner;
}

public class ArenaReplayInfo
{
    public ArenaReplaySide sideA;
    public ArenaReplaySide sideB;
    public List<string> replayIds = new List<string>();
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

// The tournament side of the arena: the qualifying round's candidates, the
// bracket nodes, challenges and their prices, and the readers of the replies.
public partial class ArenaManager
{
    public const string FillerMarker = "filler";
    public const string FillerIdPrefix = "filler_";
    public const string NoWinnerMarker = ConfigMarkers.None;
    public const int CandidateCount = 5;
    private static readonly string[] StageTexts = { "arena_stage_audition", "arena_stage_bracket", "arena_stage_final", "arena_stage_closed" };

    public ArenaCandidate ownEntry;
    public List<ArenaCandidate> candidates;
    public List<ArenaBracketNode> bracketNodes;
    public object further;
    public int auditionValue;
    public int usedChallenges;
    public int freeChallenges;
    public int challengeInfo;
    public int boughtChallenges;
    public int buyInfo;
    public int cooldownStart;
    public int cooldownLength;
    public int cooldownExtra;
    public int auditionState;
    public int stage;
    public int nextStageTime;
    public int stageValue;
    public int stageDelay;
    public int stageDelayShown;
    public int ownAwardValue;

    // A filler the server placed keeps its place even when the filler table
    // is empty; it then has no appearance and no score.
    private static ArenaCandidate Filler(int position, bool flagged, string uid)
    {
        ArenaFillerSampleManager table = ArenaFillerSampleManager.GetInstance();
        int count = table.RowCount();
        ArenaFillerSample f = count > 0 ? table.GetSample(GameRandom.Range(1, count + 1)) : null;
        return new ArenaCandidate
        {
            uid = uid, name = "", appearanceId = f == null ? 0 : f.appearance, score = f == null ? 0 : f.score,
            position = position, isFiller = true, isFlagged = flagged,
        };
    }

    // Pads the list with fillers to five entries; an empty filler table adds
    // none, and the list stays as the server sent it.
    public void SetCandidates(List<ArenaCandidate> list)
    {
        if (list == null) list = new List<ArenaCandidate>();
        bool haveFillers = ArenaFillerSampleManager.GetInstance().RowCount() > 0;
        while (haveFillers && list.Count < CandidateCount)
        {
            int p = list.Count + 1;
            list.Add(Filler(p, false, FillerIdPrefix + (p - 1)));
        }
        candidates = list;
    }

    public List<ArenaCandidate> GetCandidates() { return candidates; }

    // Outside the bracket it throws.
    public ArenaBracketNode[] GetEntryRange(int start, int count)
    {
        ArenaBracketNode[] range = new ArenaBracketNode[count];
        for (int i = 0; i < count; i++) range[i] = bracketNodes[start + i];
        return range;
    }

    public int GetRemainingChallenges() { return boughtChallenges + freeChallenges - usedChallenges; }

    public int GetBuyableChallenges()
    {
        return Math.Min(freeChallenges - GetRemainingChallenges(), 10 - boughtChallenges);
    }

    public int GetCooldownLeft() { return cooldownStart + cooldownLength - GameUtil.GetServerTimeSeconds(); }

    public bool IsBeforeNextStage() { return GameUtil.GetServerTimeSeconds() < nextStageTime; }

    public int GetOwnValue() { return ownEntry != null ? ownEntry.awardValue : ownAwardValue; }

    public static string GetStageText(int type)
    {
        return StageTexts[type >= 1 && type <= 3 ? type - 1 : 3];
    }

    private static int Int(ErlTerm[] e, int i) { return GameUtil.ParseInt(e[i].GetValueText()); }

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

    // The qualifying round. False, with nothing changed, when the value is
    // not a tuple.
    public bool ReadQualifying(ErlTerm value)
    {
        ErlTerm[] e = TupleOf(value);
        if (e == null) return false;
        if (e.Length < 14) throw new ReplyFormatException("qualifying round needs 14 elements");
        ArenaCandidate own = new ArenaCandidate
        {
            uid = Text(e, 0), name = Text(e, 1), appearanceId = Int(e, 2), valueA = Int(e, 3),
            awardValue = Int(e, 4), valueB = Int(e, 5), valueC = Int(e, 7),
        };
        int[] challenges = Pair(e[9]);
        int[] buys = Pair(e[10]);
        ErlTerm[] cd = TupleOf(e[11]);
        List<ArenaCandidate> list = new List<ArenaCandidate>();
        ErlTerm[] entries = Need(e[12], 0, "candidates");
        for (int i = 0; i < entries.Length; i++)
        {
            ErlTerm[] c = Need(entries[i], 1, "candidate");
            if (Text(c, 0) == FillerMarker)
            {
                list.Add(Filler(i + 1, Int(Need(entries[i], 2, "filler"), 1) == 1, FillerIdPrefix + i));
                continue;
            }
            c = Need(entries[i], 6, "candidate");
            list.Add(new ArenaCandidate
            {
                uid = Text(c, 0), name = Text(c, 1), appearanceId = Int(c, 2), score = Int(c, 3), extra = Int(c, 4),
                isFlagged = Int(c, 5) == 1, position = i + 1,
            });
        }
        auditionValue = Int(e, 6);
        freeChallenges = Int(e, 8);
        challengeInfo = challenges[0];
        usedChallenges = challenges[1];
        buyInfo = buys[0];
        boughtChallenges = buys[1];
        bool timed = cd != null && cd.Length >= 3;
        cooldownStart = timed ? Int(cd, 0) : 0;
        cooldownLength = timed ? Int(cd, 1) : 0;
        cooldownExtra = timed ? Int(cd, 2) : 0;
        auditionState = Int(e, 13);
        SetCandidates(list);
        ownEntry = own;
        return true;
    }

    private static int[] Pair(ErlTerm t)
    {
        ErlTerm[] p = TupleOf(t);
        return p == null || p.Length < 2 ? new int[2] : new[] { Int(p, 0), Int(p, 1) };
    }

    // The bracket of a stage 2 to 8; a value that is not a tuple clears it.
    public void ReadBracket(ErlTerm value)
    {
        ErlTerm[] e = TupleOf(value);
        ownEntry = null;
        if (e == null)
        {
            bracketNodes = null;
            stage = -1;
            return;
        }
        Need(value, 4, "bracket");
        stage = Int(e, 0);
        nextStageTime = Int(e, 1);
        stageValue = Int(e, 2);
        stageDelay = Int(e, 3) + 60;
        stageDelayShown = stageDelay < 60 ? stageDelay : 0;
        if (stage < 2 || stage > 8)
        {
            bracketNodes = null;
            return;
        }
        ErlTerm[] nodes = Need(Need(value, 5, "bracket")[4], BracketSize, "bracket nodes");
        if (nodes.Length != BracketSize) throw new ReplyFormatException("bracket holds " + nodes.Length + " nodes");
        List<ArenaBracketNode> read = new List<ArenaBracketNode>();
        foreach (ErlTerm t in nodes) read.Add(ReadNode(t));
        bracketNodes = read;
    }

    private static ArenaBracketNode ReadNode(ErlTerm t)
    {
        ErlTerm[] n = Need(t, 2, "bracket node");
        ArenaBracketNode node = new ArenaBracketNode { index = Int(n, 0) };
        if (n.Length < 3)
        {
            string w = Text(n, 1);
            if (w != NoWinnerMarker) node.winner = w;
            return node;
        }
        n = Need(t, 10, "bracket node");
        node.scoreA = Int(n, 1);
        node.scoreB = Int(n, 2);
        node.playerA = Text(n, 3);
        node.playerB = Text(n, 4);
        node.valueA = Int(n, 5);
        node.valueB = Int(n, 6);
        node.flagA = ParseFlag(n[7]);
        node.valueC = Int(n, 8);
        node.flagB = ParseFlag(n[9]);
        return node;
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
                uid = Text(u, 0), name = Text(u, 1), level = Int(u, 2), power = Int(u, 3), title = Text(u, 4), isChosen = ParseFlag(u[5]),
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
        return new ArenaReplaySide { uid = Text(s, 0), name = Text(s, 1), level = Int(s, 2), isWinner = ParseFlag(s[3]), wins = wins };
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
