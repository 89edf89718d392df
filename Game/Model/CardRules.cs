// What the card entity needs of the surmount and breakthrough rule tables:
// the level-cap bonuses, the breakthrough limit and the refund list. Until
// those tables exist a card gets no bonus, no limit and no refund.
public interface ICardRules
{
    // The surmount bonus of the main card, the rule bonus of other cards.
    int MaxLevelBonus(Card card);

    // The highest breakthrough step the card's rule allows.
    int BreakthroughLimit(Card card);

    // The coin refund of each breakthrough step (step 1 at index 0).
    int[] RefundList(Card card);
}

// Marks equipment as worn (state bit 1) in the equipment storage.
public interface IEquipWornMarks
{
    bool IsWorn(string uid);
    void SetWorn(string uid, bool worn);
}

// One star-soul slot of a card: the slot position and the star soul's uid.
public class StarSoulSlot
{
    public string uid;
    public int position;

    public StarSoulSlot(string uid, int position)
    {
        this.uid = uid;
        this.position = position;
    }

    // The server sends [position, uid].
    public static StarSoulSlot FromErlArray(ErlArray a)
    {
        return new StarSoulSlot(a.value[1].GetValueText(), GameUtil.ParseInt(a.value[0].GetValueText()));
    }

    public bool IsAt(int pos) { return position == pos; }
    public bool Holds(string soulUid) { return uid == soulUid; }
}
