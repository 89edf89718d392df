// What the card totals need of the army manager and the bond tables: whether
// the first army holds a card of a sample, and the bonus of the card's bonds
// that the first army meets. Until those exist no card has a bond.
public interface IArmyBonds
{
    bool FirstArmyHolds(int cardSid);

    // The values and percents of every bond of the card whose required
    // cards all stand in the first army; null for none.
    CardAttr MetBondsBonus(Card card);
}
