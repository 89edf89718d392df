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

    public Army(int id) { this.id = id; }
}
