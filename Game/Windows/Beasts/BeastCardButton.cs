// The button of one beast chain: its tap opens the beast's page on the
// chain's owned stage, or its first stage while none is owned, and steps
// the beast guide on when it waits for this tap. The window it stands in
// stays below the page, which goes back to it.
using System;

public class BeastCardButton : ButtonBase
{
    public const int GuideStep = 16003000;

    [NonSerialized] public BeastEvolve beast;

    public void SetBeast(BeastEvolve chain) { beast = chain; }

    public override void DoClickCallback()
    {
        base.DoClickCallback();
        BeastEvolve chain = beast;
        if (chain == null)
        {
            MaskWindow.Unlock();
            return;
        }
        WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<BeastAttrWindow>(delegate(BeastAttrWindow w)
        {
            GuideManager guide = GuideManager.GetInstance();
            if (guide.IsCurrentStep(GuideStep)) guide.NextGuideStep();
            w.Init(chain.GetOwnedOrFirstStageCard(), BeastAttrWindow.ChainItemView);
        });
    }
}
