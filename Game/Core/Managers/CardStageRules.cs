// The card's own stage values as the card and its totals ask for them: the
// surmount table for the player's main card, the card rule table for every
// card's advance stage.
public class CardStageRules : ICardRules
{
    private static CardRuleTable Rules { get { return CardRuleTable.get_Instance(); } }
    private static SurmountTable Surmounts { get { return SurmountTable.get_Instance(); } }

    public int MaxLevelBonus(Card card)
    {
        return card.IsMainCard() ? Surmounts.GetLevelCapBonus(card) : Rules.GetLevelCapBonus(card);
    }

    // A card of no rule keeps the stage it was given.
    public int BreakthroughLimit(Card card)
    {
        return Rules.FindForCard(card) == null ? int.MaxValue : Rules.GetMaxStage(card);
    }

    public int[] RefundList(Card card)
    {
        CardRuleSample rule = Rules.FindForCard(card);
        return rule == null || rule.stepCosts == null ? null : rule.stepCosts.ToArray();
    }

    // Before the first surmount the sample's quality stands.
    public int MainCardQuality(Card card)
    {
        return Surmounts.FindForCard(card) == null ? -1 : Surmounts.GetQuality(card);
    }

    public CardAttr RuleAttr(Card card) { return Rules.GetStageAttr(card); }

    public CardAttr SurmountAttr(Card card) { return Surmounts.GetStageAttr(card); }

    public int IconId(Card card)
    {
        if (card.IsMainCard()) return Surmounts.FindForCard(card) == null ? -1 : Surmounts.GetIconId(card);
        return Rules.FindForCard(card) == null ? -1 : Rules.GetIconId(card);
    }

    public bool HasSpareForBreakthrough(Card card)
    {
        return Rules.FindForCard(card) != null && Rules.CanAdvance(card) && Rules.FindSpareMatchingCard(card) != null;
    }
}
