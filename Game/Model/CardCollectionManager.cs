// The player's card collection as the collection window shows it: every
// card and beast the player holds, each entry keyed by the card's unique
// id, with the lines its page row shows (the card's name, and its
// surmount count when it has one).
using System.Collections.Generic;
using System.Globalization;

public class CardCollectionManager
{
    public const string NoStage = "0";

    public static CardCollectionManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("CardCollectionManager") as CardCollectionManager;
    }

    public List<Card> GetCollection()
    {
        List<Card> all = new List<Card>();
        StorageManager storage = StorageManager.GetInstance();
        foreach (Card c in storage.GetCardItems()) if (c != null) all.Add(c);
        foreach (Card c in storage.GetBeastItems()) if (c != null) all.Add(c);
        return all;
    }

    // The entry of a unique id; none when the player no longer holds it.
    public Card GetCard(string uid)
    {
        if (string.IsNullOrEmpty(uid)) return null;
        foreach (Card c in GetCollection()) if (c.uid == uid) return c;
        return null;
    }

    public static string TitleText(Card card) { return card == null || card.GetSample() == null ? "" : card.GetName(); }

    public static string SecondText(Card card) { return card == null ? NoStage : card.GetSurmount().ToString(CultureInfo.InvariantCulture); }
}
