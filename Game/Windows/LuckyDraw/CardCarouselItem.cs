// One item of the prize wheel: the prize's card portrait with its count.
// An item without a card is hidden and counts as free.
using System;
using NuvraEngine;

public class CardCarouselItem : BehaviourBase
{
    public const string CountPrefix = "x";

    public RoleView portrait;
    public UITextLabel countLabel;
    public GameObject effects;
    [NonSerialized] public WindowBase ownerWindow;
    [NonSerialized] public Card card;
    [NonSerialized] public int count;

    public void SetOwnerWindow(WindowBase owner)
    {
        ownerWindow = owner;
        if (portrait != null) portrait.SetOwnerWindow(owner);
    }

    public void ShowCard(Card shown, int shownCount)
    {
        card = shown;
        count = shownCount;
        gameObject.SetActive(true);
        if (portrait != null)
        {
            portrait.gameObject.SetActive(true);
            portrait.Init(shown, ownerWindow, null);
        }
        if (countLabel != null)
        {
            countLabel.gameObject.SetActive(shownCount > 1);
            countLabel.text = CountPrefix + shownCount;
        }
    }

    public void Clear()
    {
        card = null;
        count = 0;
        if (portrait != null) portrait.gameObject.SetActive(false);
        if (countLabel != null) countLabel.gameObject.SetActive(false);
        gameObject.SetActive(false);
    }

    public void RestartEffects()
    {
        if (effects == null) return;
        effects.SetActive(false);
        effects.SetActive(true);
    }
}
