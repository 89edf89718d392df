// A card of another player as chat and other windows show it: the card, the
// equipment it wears and, for a shown list, the further shown cards.
using System.Collections.Generic;

public class CardShowRecord
{
    public Card card;
    public List<Equip> equips;
    public List<CardShowRecord> others;
    public object spare;
    public int flag;

    public CardShowRecord()
    {
    }

    public CardShowRecord(Card card, List<Equip> equips, int flag)
    {
        this.card = card;
        this.equips = equips;
        this.flag = flag;
    }

    public CardShowRecord(Card card, List<Equip> equips, int flag, List<CardShowRecord> others) : this(card, equips, flag)
    {
        this.others = others;
    }

    // Only the further records are searched, never the record's own card.
    public CardShowRecord FindByCardUid(string uid)
    {
        if (others == null) return null;
        foreach (CardShowRecord r in others)
            if (r != null && r.card != null && r.card.uid == uid) return r;
        return null;
    }
}
