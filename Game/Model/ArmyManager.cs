// The player's armies as the card totals need them: the card uids of the
// first army, whose cards meet each other's bonds.
using System.Collections.Generic;

public class ArmyManager
{
    public List<string> firstArmyUids = new List<string>();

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
}
