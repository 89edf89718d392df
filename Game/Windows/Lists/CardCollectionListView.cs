// The cards of one tab of the collection window, a row of several cards of
// one title a page; it keeps the card the player chose last.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class CardCollectionListView : TypedListView
{
    public const string OwnerClass = "CardCollectionWindow";
    public int cardsPerRow = 4;
    [NonSerialized] public List<Card> cards = new List<Card>();
    [NonSerialized] public List<List<Card>> rows = new List<List<Card>>();
    [NonSerialized] public Card chosenCard;

    public void ShowCards(List<Card> value)
    {
        cards = value ?? new List<Card>();
        rows = Rows(cards, cardsPerRow);
        Reload(rows.Count);
    }

    // The rows a list makes: a row takes the cards of one title (the
    // row's head names them all), up to perRow of them; a title with more
    // cards goes on in the next row under the same head.
    public static List<List<Card>> Rows(List<Card> all, int perRow)
    {
        List<List<Card>> made = new List<List<Card>>();
        if (all == null || perRow < 1) return made;
        List<Card> row = null;
        string title = null;
        foreach (Card c in all)
        {
            string t = CardCollectionManager.TitleText(c);
            if (row == null || row.Count >= perRow || t != title)
            {
                row = new List<Card>();
                made.Add(row);
                title = t;
            }
            row.Add(c);
        }
        return made;
    }

    public override void CreateItem(int i) { Bind(ItemAt(i, WindowPrefab(OwnerClass)), i); }

    public override void FillItem(GameObject item, int i) { Bind(item, i); }

    private void Bind(GameObject item, int i)
    {
        CardCollectionPageItem row = ControlOf<CardCollectionPageItem>(item);
        if (row == null) return;
        row.owner = ownerWindow as CardCollectionWindow;
        row.Show(i >= 0 && i < rows.Count ? rows[i] : new List<Card>());
    }
}
