// A card on the battle grid with the server's overrides of its hit points
// and third value; -1 means the card's own value.
public class BattleFormationCard
{
    public Card card;
    public int position;
    public int maxHpOverride = -1;
    public int currentHpOverride = -1;
    public int thirdOverride = -1;

    public BattleFormationCard(Card card, int position)
    {
        this.card = card;
        this.position = position;
    }
}
