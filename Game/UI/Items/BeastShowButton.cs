// Shows a beast at full size: the tap closes the window the button stands
// in, and once it has closed the beast's evolution view opens on the beast.
using System;
using NuvraEngine;

public class BeastShowButton : ButtonBase
{
    // The beast's chain, whose owned stage (else its first) the view shows.
    [NonSerialized] public BeastEvolve card;
    public GameObject markObject;
    public UITextLabel captionLabel;
    public Component extraObject;

    public void SetCard(BeastEvolve beast) { card = beast; }

    public override void DoClickCallback()
    {
        base.DoClickCallback();
        BeastEvolve beast = card;
        WindowBase owner = ownerWindow;
        if (beast == null || owner == null)
        {
            MaskWindow.Unlock();
            return;
        }
        long exp = BeastEvolveManager.GetInstance().GetBeastExp();
        int low = (int)(exp & 0xffffffffL), high = (int)(exp >> 32);
        // Taken once: a window kept after its close and shown again does not
        // open the view at its next close.
        Action open = null;
        open = delegate
        {
            owner.onClosedCallbacks.Remove(open);
            WindowManager.get_Instance().OpenWindowWithCallback<BeastSummonShowWindow>(delegate(BeastSummonShowWindow w) { w.Init(beast, low, high, null); });
        };
        owner.onClosedCallbacks.Add(open);
        owner.CloseWindow();
    }
}
