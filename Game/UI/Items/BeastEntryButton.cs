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
        WindowManager windows = WindowManager.get_Instance();
        // A list opened over the beast screen hands that screen the beast
        // and closes, which shows the screen again: a second beast screen
        // would stay behind in the window history.
        BeastAttrWindow under = windows.FindWindow<BeastAttrWindow>();
        if (under != null && !under.isDestroyed && owner != null && owner != under)
        {
            under.Init(card, BeastAttrWindow.ChainItemView);
            owner.CloseWindow();
            return;
        }
        windows.OpenWindowWithCallback<BeastAttrWindow>(delegate(BeastAttrWindow w)
        {
            w.Init(card, BeastAttrWindow.ChainItemView);
            // The open already takes the list's window away; one that
            // stayed is closed.
            if (owner != null && owner.GetState() == (int)WindowState.Open) owner.CloseWindow();
        });
    }
}
