// The star-soul manager as far as cards need it: the kinds a card already
// wears and which of a card's six slots are open.
using System;
using System.Collections.Generic;

public class StarSoulManager
{
    public const int SlotCount = 6;

    // Whether slot (1 .. 6) is open for the card; every slot until the
    // opening rules are loaded.
    public Func<Card, int, bool> slotOpen = delegate { return true; };

    // The star-soul points the star-soul shop's goods are paid with.
    public int points;

    // The state the star-soul screens show: a value the server sets, one it
    // adds to, and the total of what collecting gave.
    public int firstValue;
    public int secondValue;
    public long total;

    // The experience that feeding spends and resolving fills.
    public long expPool;
    // The star-soul windows' choice, reset by every equip reply.
    public int choiceA;
    public int choiceB;
    // Marks waiting for the server's confirmation: star-soul id -> marked.
    public readonly Dictionary<string, bool> pendingMarks = new Dictionary<string, bool>();
    public readonly Dictionary<string, bool> sentMarks = new Dictionary<string, bool>();

    public const int WornBit = 1;
    public const int MarkedBit = 2;

    public void AddExpPool(long exp) { expPool += exp; }

    // Never below 0: a larger amount leaves the pool as it is.
    public void SpendExpPool(long exp)
    {
        if (expPool >= exp) expPool -= exp;
    }

    // {first value, experience pool, points}; read whole before it is stored.
    public void CreateRecord(ErlTerm tuple)
    {
        ErlTerm[] e = ReplyTerms.Tuple(tuple, 3, "star soul record");
        int first = ReplyTerms.Int(e[0], "star soul record");
        long pool = GameUtil.ParseLong(ReplyTerms.Text(e[1], "star soul record"));
        int p = ReplyTerms.Int(e[2], "star soul record");
        firstValue = first;
        expPool = pool;
        points = p;
    }

    public void ApplyMarks(StorageManager storage)
    {
        foreach (KeyValuePair<string, bool> m in pendingMarks)
        {
            StarSoul soul = storage.GetStarSoul(m.Key);
            if (soul == null) continue;
            soul.state = m.Value ? soul.state | MarkedBit : soul.state & ~MarkedBit;
            soul.flag = 0;
        }
    }

    public void ClearMarks()
    {
        pendingMarks.Clear();
        sentMarks.Clear();
    }

    public int GetPoints() { return points; }
    public void SetPoints(int value) { points = value; }

    public static StarSoulManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("StarSoulManager") as StarSoulManager;
    }

    // A star soul from its server term.
    public StarSoul CreateStarSoulFromTerm(ErlArray term)
    {
        StarSoul s = new StarSoul();
        s.count = 1;
        s.isUnique = true;
        s.UpdateFromErlArray(0, term);
        return s;
    }

    public bool IsSlotOpen(Card card, int slot) { return slotOpen(card, slot); }

    // The kinds of the star souls the card wears, leaving out exceptUid.
    public List<int> GetWornTypes(Card card, string exceptUid)
    {
        List<int> kinds = new List<int>();
        List<StarSoul> worn = StorageManager.GetInstance().GetStarSoulsOf(card);
        if (worn != null)
            foreach (StarSoul s in worn)
                if (s.uid != exceptUid) kinds.Add(s.GetStarSoulType());
        return kinds;
    }
}
