// The beast page's strip of small cards under the picture strip, one a
// card in the same order. It follows the picture strip: when a card comes
// to the centre there, this strip springs to it. A tap on a small card
// shows its page.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class BeastCardListView : ScrollItemContainer
{
    // Where the focused card stands, from the strip's origin.
    public static readonly Vector3 FocusOffset = new Vector3(190f, 0f, 0f);
    public const float SpringStrength = 5f;

    public GameObject prefab;
    public GameObject spare;
    [NonSerialized] public List<Card> cards = new List<Card>();
    // Handed to each small card as the list object has them.
    public GameObject itemExtraA;
    public GameObject itemExtraB;
    [NonSerialized] public int focusIndex;

    public void SetCards(List<Card> shown)
    {
        cards = shown ?? new List<Card>();
        Reload(cards.Count);
        // The small cards are made now, not a frame later: the picture
        // strip's first centring may come before that frame, and its spring
        // needs the cards to aim at.
        RunPendingReload();
    }

    public override void CreateItem(int index)
    {
        MakeItem(index, prefab);
        GameObject made = index < items.Count ? items[index] : null;
        if (made == null) return;
        BeastListItem item = made.GetComponent<BeastListItem>();
        if (item == null) return;
        item.ownerWindow = ownerWindow as WindowBase;
        item.extraA = itemExtraA;
        if (ownerWindow is BeastAttrWindow && itemExtraB != null) item.extraB = itemExtraB;
    }

    public override void FillItem(GameObject item, int index)
    {
        if (item == null || cards == null || index < 0 || index >= cards.Count || cards[index] == null) return;
        BeastListItem control = item.GetComponent<BeastListItem>();
        if (control != null) control.Set(cards[index]);
    }

    // The item a focus on `index` springs to among `count` items: the last
    // for an index past the end; with more than three items the first two
    // indexes take the third; -1 where nothing moves (three or fewer).
    public static int TargetIndex(int index, int count)
    {
        if (count <= 3) return -1;
        int i = Math.Min(Math.Max(index, 0), count - 1);
        return index == 0 || index == 1 ? 2 : i;
    }

    public void ScrollTo(int index)
    {
        focusIndex = index;
        if (items == null || items.Count == 0) return;
        if (focusIndex > items.Count - 1) focusIndex = items.Count - 1;
        int t = TargetIndex(index, items.Count);
        if (t < 0) return;
        GameObject target = items[t];
        if (target == null || target.GetComponent<BeastListItem>() == null) return;
        UIDragScroller scroller = Scroller;
        if (scroller == null) return;
        Vector3 at = target.transform.localPosition;
        UISpringMover.Begin(scroller.gameObject, new Vector3(-at.x, -at.y, -at.z) + FocusOffset, SpringStrength);
    }
}

// One small card of the beast page's strip: the card's icon in its
// quality's frame. Its tap shows the card's page.
public class BeastListItem : ButtonBase
{
    // A small card shows the card's square icon, which fits its square
    // place; the page's large picture above shows its portrait.
    public const string IconPrefix = RoleView.IconPrefix;

    public UITextureImage picture;
    public UIAtlasSprite frameSprite;
    [NonSerialized] public Card card;
    [NonSerialized] public GameObject extraA;
    [NonSerialized] public GameObject extraB;

    public void Set(Card value)
    {
        card = value;
        if (card == null) return;
        if (picture != null && ResourcesManager.get_Instance() != null)
            ResourcesManager.get_Instance().LoadBundle(IconPrefix + card.GetIconId(), picture);
        if (frameSprite != null) frameSprite.spriteName = QualityManager.GetQualitySpriteSmall(card.GetQuality());
        clickCallback = delegate { OnPicked(); };
        lockOnClick = false;
    }

    public void OnPicked()
    {
        BeastAttrWindow window = ownerWindow as BeastAttrWindow;
        if (window == null || card == null) return;
        window.ShowCardPage(card);
    }
}
