// A beast's row button: a tap shows the beast's attributes on its chain
// page, through the stage the player owns or else the chain's first stage.
// The beast tutorial's step that waits on this tap goes on first.
using System;
using NuvraEngine;

public class BeastCardButton : ButtonBase
{
    public const int GuideStep = 16003000;

    [NonSerialized] public BeastEvolve beast;

    public void SetBeast(BeastEvolve shown) { beast = shown; }

    public override void DoClickCallback()
    {
        base.DoClickCallback();
        BeastEvolve shown = beast;
        if (shown == null)
        {
            MaskWindow.Unlock();
            return;
        }
        Card card = shown.GetOwnedOrFirstStageCard();
        WindowManager.get_Instance().OpenWindowWithCallback<BeastAttrWindow>(delegate(BeastAttrWindow w)
        {
            GuideManager guide = GuideManager.GetInstance();
            if (guide.IsCurrentStep(GuideStep)) guide.NextGuideStep();
            w.Init(card, BeastAttrWindow.ChainItemView);
        });
    }
}
