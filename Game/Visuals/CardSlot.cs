// One card place of the strengthening screens: a card portrait shown while
// the place holds a card, with the marks that say how it got there. A tap on
// a material place gives its card back: the card leaves the material list
// and the window shows the change.
using System;
using NuvraEngine;

public class CardSlot : MonoBehaviour
{
    public RoleView portrait;
    public GameObject marks;
    // The card being strengthened sits in the group's target place, which a
    // tap does not empty.
    public bool isTarget;
    [NonSerialized] public Card card;
    [NonSerialized] public WindowBase owner;
    [NonSerialized] public bool inputOn = true;

    private bool Bound { get { return GetInstanceID() != 0; } }

    public void SetCard(Card value)
    {
        card = value;
        if (!Bound) return;
        gameObject.SetActive(true);
        if (portrait == null) return;
        portrait.gameObject.SetActive(value != null);
        if (value != null) portrait.Init(value, owner, OnPortraitTapped);
    }

    public void Clear()
    {
        card = null;
        if (!Bound) return;
        if (portrait != null) portrait.gameObject.SetActive(false);
        if (!isTarget) gameObject.SetActive(false);
        HideMarks();
    }

    public void HideMarks()
    {
        if (Bound && marks != null) marks.SetActive(false);
    }

    public void OnPortraitTapped(RoleView view)
    {
        if (isTarget || !inputOn || card == null) return;
        IntensifyManager intensify = IntensifyManager.GetInstance();
        Card given = intensify.materials == null ? null : intensify.materials.Find(m => m.uid == card.uid);
        if (given != null) intensify.RemoveMaterial(given);
        Clear();
        StrengtheningWindows.RefreshOwner(owner);
    }
}
