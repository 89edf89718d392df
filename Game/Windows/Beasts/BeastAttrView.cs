// The beast page's two card strips and the page they drive: the picture
// strip's centred card is the page's card, and the small cards follow it.
using System.Collections.Generic;
using NuvraEngine;

public class BeastAttrView : MonoBehaviour
{
    public BeastCardCarousel carousel;
    public BeastCardListView cardList;
    [System.NonSerialized] public BeastAttrWindow window;

    public void Show(BeastAttrWindow owner, List<Card> cards, int index)
    {
        window = owner;
        if (cardList != null)
        {
            cardList.ownerWindow = owner;
            cardList.SetCards(cards);
        }
        if (carousel != null)
        {
            // The page's arrows and column are the strip's.
            if (owner != null)
            {
                if (carousel.prevArrow == null) carousel.prevArrow = owner.leftArrow;
                if (carousel.nextArrow == null) carousel.nextArrow = owner.rightArrow;
                if (carousel.stageRow == null) carousel.stageRow = owner.stageRow;
            }
            carousel.Setup(this, owner == null ? 0 : owner.viewType, cards);
            carousel.ShowIndex(index);
        }
    }

    public void ShowIndex(int index)
    {
        if (carousel != null) carousel.ShowIndex(index);
    }

    public void OnCardCentred(int index)
    {
        if (window != null) window.OnCardCentred(index);
    }

    // The page again on the selected card.
    public void Refresh()
    {
        if (window != null) window.ShowSelectedAgain();
    }
}
