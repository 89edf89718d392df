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
        s.storageFlag = true;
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
