// A lineup as the card book shows it: the card in each slot (empty when
// none), the lineup's sid and its fourth category flag.
public class LineupRecord
{
    public string[] cardIds = new string[0];
    public int sid;
    public bool fourthCategory;

    public string CardAt(int slot) { return cardIds != null && slot >= 0 && slot < cardIds.Length ? cardIds[slot] : null; }
}
