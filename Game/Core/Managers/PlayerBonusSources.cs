// The player-wide bonuses every card of the player's armies takes: the
// beast training, the astrolabe's lit stars and the ladder's two timed
// bonuses.
public class PlayerBonusSources : IPlayerBonuses
{
    public CardAttr BeastBonus() { return BeastEvolveManager.GetInstance().BuildTrainingAttr(); }

    public CardAttr AstrolabeValues() { return GoddessAstrolabeManager.GetInstance().GetFlatBonus1(); }

    public CardAttr AstrolabePercents() { return GoddessAstrolabeManager.GetInstance().GetPercentBonus1(); }

    public CardAttr TitleValues(int title) { return Bonus(title).GetBaseBonus(); }

    public CardAttr TitlePercents(int title) { return Bonus(title).GetPercentBonus(); }

    private static TimedAttrBonus Bonus(int title)
    {
        LadderManager ladder = LadderManager.GetInstance();
        return title == 0 ? ladder.bonusA : ladder.bonusB;
    }
}
