// Another player looked at from a chat line or a ranking: who it is and the
// cards of its team, in the team's places (an empty place has no card).
using System.Collections.Generic;

public class ViewedPlayer
{
    public string uid = "";
    public string name = "";
    public List<Card> cards = new List<Card>();
    public LineupRecord lineup = new LineupRecord();

    public Card GetCard(string cardUid)
    {
        if (string.IsNullOrEmpty(cardUid)) return null;
        foreach (Card c in cards) if (c != null && c.uid == cardUid) return c;
        return null;
    }

    public Card FirstCard() { return cards.Count > 0 ? cards[0] : null; }
}
