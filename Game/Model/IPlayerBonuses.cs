// The player-wide bonuses of the player's own ordinary cards: the beasts'
// percents, the goddess astrolabe's two records and the two ladder titles'
// records (empty once a title has expired). Until those managers exist
// there are none; a null record adds nothing.
public interface IPlayerBonuses
{
    CardAttr BeastBonus();
    CardAttr AstrolabeValues();
    CardAttr AstrolabePercents();
    CardAttr TitleValues(int title);
    CardAttr TitlePercents(int title);
}
