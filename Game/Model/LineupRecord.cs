// A lineup as the card book shows it: the card in each slot (empty when
// none), the lineup's sid and its fourth category flag. The support slots
// of the main card are a lineup too: its owner is that card.
public class LineupRecord
{
    public string[] cardIds = new string[0];
    // The card whose support slots these are; null for a team.
    public string ownerUid;
    public int sid;
    public bool fourthCategory;

    public string CardAt(int slot) { return cardIds != null && slot >= 0 && slot < cardIds.Length ? cardIds[slot] : null; }
}
