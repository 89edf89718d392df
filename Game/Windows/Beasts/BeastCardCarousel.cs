// The beast page's picture strip: one card a page, one object a card, laid
// in a row the player drags. The card that comes to the centre is the
// selected one: its chain's stages show in the page's column, the card
// strip below springs to it, the arrows follow it and the page shows it.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class BeastCardCarousel : ChildGridLayout
{
    public GameObject prevArrow;
    public GameObject nextArrow;
    // The page's column of stages: its slots and connectors.
    public BeastStageRow stageRow;
    // The hidden card object the strip's cards are made from.
    public GameObject itemTemplate;
    [NonSerialized] public List<Card> cards = new List<Card>();
    [NonSerialized] public BeastCarouselItem selectedItem;
    [NonSerialized] public Card selectedCard;
    [NonSerialized] public BeastAttrView ownerView;
    [NonSerialized] public object itemValue;
    [NonSerialized] public int currentIndex;
    // The value handed to every card with the item value.
    [NonSerialized] public object baseValue;
    private bool listening;

    protected override void Start()
    {
        base.Start();
        Listen();
    }

    // The centring's report reaches the carousel once, however early the
    // view sets it up.
    private void Listen()
    {
        if (listening) return;
        if (centre == null) centre = GetComponent<UICenterOnItem>();
        if (clipPanel == null) clipPanel = GetComponent<UIPanel>();
        if (centre == null) return;
        listening = true;
        BeastCardCarousel self = this;
        centre.onCentered += delegate { self.OnCardCentred(self.centre.centredChild); };
    }

    public void Setup(BeastAttrView view, object value, List<Card> shown)
    {
        ownerView = view;
        itemValue = value;
        cards = shown ?? new List<Card>();
        pageCount = cards.Count;
        keepsEveryPage = true;
        fillCallback = FillChild;
        Listen();
        // One object a card: the missing ones are made from the template,
        // and those past the cards hide.
        if (itemTemplate != null)
            while (transform.childCount < cards.Count) UIToolkitUtil.AddChild(gameObject, itemTemplate);
        Reposition();
        for (int c = 0; c < transform.childCount; c++)
        {
            GameObject child = transform.GetChild(c).gameObject;
            if (c < cards.Count) FillChild(child);
            else child.SetActive(false);
        }
    }

    public static int IndexOf(GameObject child) { return child == null ? -1 : GameUtil.ParseInt(child.name) - 1; }

    public void FillChild(GameObject child)
    {
        int index = IndexOf(child);
        if (index < 0 || index >= cards.Count) return;
        currentIndex = index;
        BeastCarouselItem item = child.GetComponent<BeastCarouselItem>();
        if (item != null) item.Set(cards[index], baseValue, itemValue);
    }

    // Puts the card of `index` in the centre; its report follows.
    public void ShowIndex(int index)
    {
        if (index < 0 || index >= cards.Count || index >= transform.childCount) return;
        Listen();
        Transform child = transform.GetChild(index);
        selectedItem = child.GetComponent<BeastCarouselItem>();
        selectedCard = cards[index];
        JumpToPage(child, index);
        currentPage = index;
    }

    public void OnCardCentred(GameObject child)
    {
        int index = IndexOf(child);
        if (index < 0 || index >= cards.Count) return;
        selectedItem = child.GetComponent<BeastCarouselItem>();
        selectedCard = selectedItem != null ? selectedItem.card : cards[index];
        ShowEvolveSlots(selectedCard);
        if (ownerView != null && ownerView.cardList != null) ownerView.cardList.ScrollTo(index);
        ShowArrows(index, cards.Count);
        if (ownerView != null) ownerView.OnCardCentred(index);
    }

    public void ShowArrows(int index, int count)
    {
        if (prevArrow == null || nextArrow == null) return;
        prevArrow.SetActive(ShowsPrev(index, count));
        nextArrow.SetActive(ShowsNext(index, count));
    }

    public static bool ShowsPrev(int index, int count) { return count > 1 && index > 0; }

    public static bool ShowsNext(int index, int count) { return count > 1 && index < count - 1; }

    public void ShowEvolveSlots(Card card)
    {
        BeastEvolve chain = card == null ? null : BeastEvolveManager.GetInstance().FindChainContaining(card.sid);
        if (stageRow != null) stageRow.Show(chain);
    }

    // The cards of the uids the storage holds, in their order; the others
    // are left out.
    public static List<Card> CollectCards(IEnumerable<string> uids, Func<string, Card> find)
    {
        List<Card> found = new List<Card>();
        if (uids == null) return found;
        foreach (string uid in uids)
        {
            Card c = find(uid);
            if (c != null) found.Add(c);
        }
        return found;
    }

    public List<Card> CollectCards(IEnumerable<string> uids) { return CollectCards(uids, StorageManager.GetInstance().GetCard); }

    public void RefreshSelected(object a, object b)
    {
        if (selectedCard == null) return;
        EngineLog.Log("beast carousel: " + selectedCard.GetName() + " again");
        if (selectedItem != null) selectedItem.Set(selectedCard, a, b);
        ShowEvolveSlots(selectedCard);
        if (ownerView != null) ownerView.Refresh();
    }
}
