// One card slot of a strengthening screen: the card portrait it shows, the
// marks drawn around a filled slot and, for a surmount by prop, the prop's
// icon with its amount in the card's place.
using System;
using NuvraEngine;

public class CardSlot : BehaviourBase
{
    public RoleView cardView;
    public GameObject[] marks;
    public GoodsIconButton propIcon;
    public UIWidget widget;

    [NonSerialized] public Card card;

    public bool HasCard() { return card != null; }

    public void SetCard(Card value)
    {
        card = value;
        if (propIcon != null) propIcon.gameObject.SetActive(false);
        if (cardView != null)
        {
            cardView.gameObject.SetActive(value != null);
            if (value != null) cardView.Init(value, null, null);
        }
        SetMarks(value != null);
    }

    public void Clear()
    {
        card = null;
        if (cardView != null) cardView.gameObject.SetActive(false);
        if (propIcon != null) propIcon.gameObject.SetActive(false);
        HideMarks();
    }

    public void HideMarks() { SetMarks(false); }

    private void SetMarks(bool on)
    {
        if (marks == null) return;
        foreach (GameObject m in marks) if (m != null) m.SetActive(on);
    }

    // The prop in the card's place: no card, the icon showing the prop with
    // the amount as its count.
    public void ShowProp(Prop prop, int amount)
    {
        card = null;
        if (cardView != null) cardView.gameObject.SetActive(false);
        if (propIcon == null) return;
        propIcon.gameObject.SetActive(true);
        propIcon.Reset();
        propIcon.SetPropWithCount(prop, amount);
    }

    // The slot's size: a card's portrait or the smaller prop icon.
    public void SetLayout(int size)
    {
        transform.localPosition = Vector3.zero;
        if (widget == null) return;
        widget.width = size;
        widget.height = size;
    }
}
