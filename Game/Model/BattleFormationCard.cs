// A card on the battle grid with the server's overrides of its hit points
// and level; -1 means the card's own value.
public class BattleFormationCard
{
    public const int None = -1;

    public Card card;
    public int position;
    public int maxHpOverride = None;
    public int currentHpOverride = None;
    public int thirdOverride = None;

    public BattleFormationCard()
    {
    }

    public BattleFormationCard(Card card, int position)
    {
        this.card = card;
        this.position = position;
    }

    public void SetMaxHp(int v) { maxHpOverride = v; }
    public void SetCurrentHp(int v) { currentHpOverride = v; }
    public void SetLevel(int v) { thirdOverride = v; }

    public int GetMaxHp() { return maxHpOverride != None ? maxHpOverride : TotalHp(); }

    public int GetCurrentHp() { return currentHpOverride != None ? currentHpOverride : TotalHp(); }

    public int GetLevel() { return thirdOverride != None ? thirdOverride : card.level; }

    private int TotalHp() { return CardManager.GetInstance().GetTotalAttr(card).GetHp(); }
}
