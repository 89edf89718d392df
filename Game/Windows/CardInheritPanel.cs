// The inheritance panel of the card strengthening window: the card that
// inherits and the card whose gains it takes. This form shows the two cards;
// the inheritance itself is not offered yet.
using System;
using NuvraEngine;

public class CardInheritPanel : BehaviourBase
{
    public CardSlot targetSlot;
    public CardSlot sourceSlot;
    [NonSerialized] public WindowBase owner;

    public void Show(WindowBase window)
    {
        owner = window;
        Refresh(window);
    }

    public void Refresh(WindowBase window)
    {
        IntensifyManager m = IntensifyManager.GetInstance();
        Card selected = m.GetSelectedCard();
        Card source = m.IsMaterialListEmpty() ? null : m.GetMaterials()[0];
        if (targetSlot != null)
        {
            targetSlot.owner = window;
            if (selected != null) targetSlot.SetCard(selected);
            else targetSlot.Clear();
        }
        if (sourceSlot != null)
        {
            sourceSlot.owner = window;
            if (source != null) sourceSlot.SetCard(source);
            else sourceSlot.Clear();
        }
    }

    // The window's clicks in the inheritance: this panel has no buttons of
    // its own yet, so each ends by freeing the screen.
    public void HandleClick(GameObject clicked)
    {
        MaskWindow.Unlock();
    }
}
