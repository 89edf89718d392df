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

    // The card rule table's entries for the card at its level, as values
    // and percents; null for none.
    CardAttr RuleAttr(Card card);

    // The surmount table's entries for the main card; null for none.
    CardAttr SurmountAttr(Card card);

    // The surmount icon of the main card or the rule icon of another card
    // for its step while a player is loaded; -1 keeps the sample's.
    int IconId(Card card);

    // The card passes its rule's breakthrough test and the rule table finds
    // a spare card of its group to advance it with.
    bool HasSpareForBreakthrough(Card card);
}
