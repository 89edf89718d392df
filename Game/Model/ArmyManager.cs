// The player's armies as the card totals need them: the card uids of the
// first army, whose cards meet each other's bonds.
using System.Collections.Generic;

public class ArmyManager
{
    public List<string> firstArmyUids = new List<string>();
    public readonly List<Army> armies = new List<Army>();
    public int activeArmyId;
    public int activeArmyIdCopy;
    public int activeArmyIdLast;

    public static ArmyManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("ArmyManager") as ArmyManager;
    }

    // Whether a stored card of the sample stands in the first army.
    public bool FirstArmyHolds(int cardSid)
    {
        ItemStorage<Card> cards = StorageManager.GetInstance().cards;
        foreach (string uid in firstArmyUids)
        {
            Card c = cards.Get(uid);
            if (c != null && c.sid == cardSid) return true;
        }
        return false;
    }

    public Army FirstArmy() { return armies.Count > 0 ? armies[0] : null; }

    public Army GetArmy(int id)
    {
        foreach (Army a in armies) if (a.id == id) return a;
        return null;
    }

    public void SetActiveArmy(int armyId)
    {
        activeArmyId = activeArmyIdCopy = activeArmyIdLast = armyId;
        foreach (Army a in armies) a.active = a.id == armyId;
    }
}
