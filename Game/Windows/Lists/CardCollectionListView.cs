// The cards of one tab of the collection window, a row of several cards a
// page; it keeps the card the player chose last.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class CardCollectionListView : TypedListView
{
    public const string OwnerClass = "CardCollectionWindow";
    public int cardsPerRow = 4;
    [NonSerialized] public List<Card> cards = new List<Card>();
    [NonSerialized] public Card chosenCard;

    public void ShowCards(List<Card> value)
    {
        cards = value ?? new List<Card>();
        Reload(PageCount(cards.Count, cardsPerRow));
    }

    public static int PageCount(int cardCount, int perRow) { return perRow < 1 ? 0 : (cardCount + perRow - 1) / perRow; }

    // The cards of a row; the last row may be shorter.
    public static List<Card> PageOf(List<Card> all, int row, int perRow)
    {
        List<Card> page = new List<Card>();
        if (all == null || perRow < 1) return page;
        for (int i = row * perRow; i < all.Count && i < (row + 1) * perRow; i++) page.Add(all[i]);
        return page;
    }

    public override void CreateItem(int i) { Bind(ItemAt(i, WindowPrefab(OwnerClass)), i); }

    public override void FillItem(GameObject item, int i) { Bind(item, i); }

    private void Bind(GameObject item, int i)
    {
        CardCollectionPageItem row = ControlOf<CardCollectionPageItem>(item);
        if (row == null) return;
        row.owner = ownerWindow as CardCollectionWindow;
        row.Show(PageOf(cards, i, cardsPerRow));
    }
}
