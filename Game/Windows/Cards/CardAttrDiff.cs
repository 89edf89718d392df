// A card's attributes before and after a change, and what the change added
// to each of the five base values.
public class CardAttrDiff
{
    public CardAttr oldAttr;
    public CardAttr newAttr;
    public CardAttr diffAttr;
    // What the user of the difference keeps beside it (the changed card).
    public object owner;

    public CardAttrDiff() { }

    public CardAttrDiff(CardAttr before) { oldAttr = before; }

    public void SetNewAttr(CardAttr attr)
    {
        newAttr = attr;
        CardAttr before = oldAttr ?? new CardAttr();
        CardAttr after = attr ?? new CardAttr();
        diffAttr = new CardAttr
        {
            attack = after.attack - before.attack,
            hp = after.hp - before.hp,
            defense = after.defense - before.defense,
            magic = after.magic - before.magic,
            agile = after.agile - before.agile,
        };
    }

    public CardAttr GetNewAttr() { return newAttr; }
}
