// The resolve window's cards as portraits at 0.7, each with the mark of a
// picked card; a tap on a cell picks its card or lets it go.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class ResolveCardList : ScrollItemContainer
{
    public const string SelectionSpriteName = "check";
    public const string SelectionMarkName = "ResolveMark";
    public const int SelectionDepth = 50;
    // Full size: the cells are 180 by 150, and at less the cards' names
    // and classes shrank past reading.
    public static readonly Vector3 ItemScale = new Vector3(1f, 1f, 1f);
    // The pick's check stands on the portrait's upper left, as the sell
    // list's does: the card's cell is 100 by 140, so a check further out
    // than half of that stands below the card, between the rows, and
    // reads as no card's.
    public static readonly Vector3 MarkAt = new Vector3(-24f, 30f, 0f);

    [NonSerialized] public List<Card> cards = new List<Card>();

    private ResolveWindow Owner { get { return ownerWindow as ResolveWindow; } }

    public void SetCards(List<Card> cards)
    {
        this.cards = cards ?? new List<Card>();
        Reload(this.cards.Count);
    }

    public void SetCardsFrom(List<Card> cards, int start)
    {
        this.cards = cards ?? new List<Card>();
        ReloadFrom(this.cards.Count, start);
    }

    public override void FillItem(GameObject item, int i)
    {
        if (item == null || i < 0 || i >= cards.Count) return;
        ResolveCardSlot slot = item.GetComponent<ResolveCardSlot>();
        if (slot == null) return;
        slot.ownerWindow = Owner;
        slot.Bind(cards[i]);
    }

    public override void CreateItem(int i)
    {
        if (i < 0 || i >= cards.Count || items[i] != null) return;
        ResolveWindow owner = Owner;
        if (owner == null || owner.cardPrefab == null) return;
        items[i] = UIToolkitUtil.AddChild(gameObject, owner.cardPrefab);
        items[i].SetActive(true);
        items[i].transform.localScale = ItemScale;
        ResolveCardSlot slot = items[i].GetComponent<ResolveCardSlot>();
        if (slot == null) return;
        // The portrait's own selection frame would hide the card: the list
        // marks a pick with its check instead.
        if (slot.selectionMark != null) slot.selectionMark.SetActive(false);
        GameObject o = new GameObject(SelectionMarkName);
        o.layer = items[i].layer;
        o.transform.parent = items[i].transform;
        UIAtlasSprite s = o.AddComponent<UIAtlasSprite>();
        UIAtlasSprite like = slot.inTeamMark as UIAtlasSprite;
        if (like != null) s.sheet = like.sheet;
        s.depth = SelectionDepth;
        s.spriteName = SelectionSpriteName;
        s.MakePixelPerfect();
        o.transform.localScale = Vector3.one;
        o.transform.localPosition = MarkAt;
        slot.selectionMark = o;
        slot.selectedMark = o;
        FillItem(items[i], i);
    }

    // The first item showing a card of the sample, none when no listed card
    // has it.
    public RoleView FindItem(int sid)
    {
        if (items == null) return null;
        foreach (GameObject item in items)
        {
            RoleView role = item == null ? null : item.GetComponent<RoleView>();
            if (role != null && role.card != null && role.card.sid == sid) return role;
        }
        return null;
    }
}
