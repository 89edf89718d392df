// A beast's entry in a list of beasts: a tap shows the beast's attributes
// (its owned stage, else its first) and closes the list's window.
using System;
using NuvraEngine;

public class BeastEntryButton : ButtonBase
{
    [NonSerialized] public BeastEvolve beastEvolve;

    public override void DoClickCallback()
    {
        base.DoClickCallback();
        BeastEvolve chain = beastEvolve;
        Card card = chain == null ? null : chain.GetOwnedOrFirstStageCard();
        if (card == null)
        {
            MaskWindow.Unlock();
            return;
        }
        WindowBase owner = ownerWindow;
        WindowManager.get_Instance().OpenWindowWithCallback<BeastAttrWindow>(delegate(BeastAttrWindow w)
        {
            w.Init(card, BeastAttrWindow.ChainItemView);
            // The open already takes the list's window away; one that
            // stayed is closed.
            if (owner != null && owner.GetState() == (int)WindowState.Open) owner.CloseWindow();
        });
    }
}
