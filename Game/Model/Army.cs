// One army: five main card uids and five substitutes by position, its
// formation and whether it is the active one.
public class Army
{
    public const int Slots = 5;

    public int id;
    public int value;
    public string text;
    public int formationId;
    public string[] mainUids = new string[Slots];
    public string[] substituteUids = new string[Slots];
    public int flag;
    // The card and substitute texts as the server lists them.
    public string[] cardTexts = new string[0];
    public string[] substituteTexts = new string[0];
    public bool active;
    // The beast card's uid in the second card storage; empty without one.
    public string beastUid = "";

    public Army(int id) { this.id = id; }

    // A main index's board position gives its row: below 6 row 1, 6 to 10
    // row 2, above 10 row 3.
    public int GetRow(int mainIndex)
    {
        int position = FormationManager.GetInstance().GetFormationPosition(formationId, mainIndex);
        return position < 6 ? 1 : position <= 10 ? 2 : 3;
    }

    public Card GetBeast()
    {
        if (string.IsNullOrEmpty(beastUid) || beastUid == ConfigMarkers.None) return null;
        return StorageManager.GetInstance().cards2.Get(beastUid);
    }
}
