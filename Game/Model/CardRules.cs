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

    // The surmount quality of the main card; -1 keeps the sample's.
    int MainCardQuality(Card card);

    // The surmount icon of the main card or the rule icon of another card
    // for its step while a player is loaded; -1 keeps the sample's.
    int IconId(Card card);
}

// The equipment storage as the card sees it: the worn mark (state bit 1)
// and the suit key of an equipment.
public interface IEquipLookup
{
    bool IsWorn(string uid);
    void SetWorn(string uid, bool worn);

    // The set id, or set id * 1000 + grade for a positive grade; -1 when
    // the storage holds no such equipment.
    int SuitKey(string uid);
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
