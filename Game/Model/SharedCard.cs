// A card that another player shared: the card, the equipment it wears and,
// for a list, the further shared cards.
using System.Collections.Generic;

public class SharedCard
{
    public Card card;
    public List<Equip> equips;
    public List<SharedCard> others;
    public int flag;
}
