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
    // Set when the team changed outside the team windows, so they reload.
    public int changeFlagA;
    public int changeFlagB;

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

    // Only the first army (id 1) is kept, in the first slot; its main cards
    // are the first army's uids the bonds look at.
    public void SetArmy(int id, int value, string text, string[] cards, string[] substitutes, int flag)
    {
        if (id != 1) return;
        Army a = new Army(id) { value = value, text = text, flag = flag };
        for (int i = 0; i < Army.Slots; i++)
        {
            a.mainUids[i] = cards != null && i < cards.Length ? cards[i] : null;
            a.substituteUids[i] = substitutes != null && i < substitutes.Length ? substitutes[i] : null;
        }
        a.cardTexts = cards ?? new string[0];
        a.substituteTexts = substitutes ?? new string[0];
        if (armies.Count == 0) armies.Add(a);
        else armies[0] = a;
        firstArmyUids.Clear();
        foreach (string uid in a.cardTexts)
            if (!string.IsNullOrEmpty(uid)) firstArmyUids.Add(uid);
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
