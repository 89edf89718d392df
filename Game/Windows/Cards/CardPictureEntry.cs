// One card a window hands the card picture strip: the card's sample, the
// name the page is titled with, the level shown, and an advance stage the
// picture is shown at (0 for the sample's own).
public class CardPictureEntry
{
    public int sid;
    public string name = "";
    public int level = 1;
    public int stage;

    public CardPictureEntry(int sid, string name, int level, int stage)
    {
        this.sid = sid;
        this.name = name ?? "";
        this.level = level;
        this.stage = stage;
    }

    // The entry of a held card: its sample, name, level and advance stage.
    public static CardPictureEntry Of(Card card)
    {
        return new CardPictureEntry(card.sid, card.GetName(), card.level, card.breakthrough);
    }
}
