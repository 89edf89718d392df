// One beast slot of the beast evolution way: the beast's name, its quality
// frame, and a mark when it cannot evolve now. An enabled slot opens the
// beast's attributes on its evolution page in place of the way's window.
using NuvraEngine;

public class BeastEvolutionItem : ButtonBase
{
    public const int EvolutionView = 3;

    public UITextLabel nameLabel;
    public GameObject unavailableMark;
    public UIAtlasSprite qualityFrame;
    [System.NonSerialized] public BeastEvolve beast;

    // The window's own handler does nothing for a slot; the beast window
    // frees the screen when it begins, and a slot without a beast frees it
    // at once.
    public override void DoClickCallback()
    {
        base.DoClickCallback();
        if (beast == null)
        {
            MaskWindow.Unlock();
            return;
        }
        Card card = beast.GetOwnedOrFirstStageCard();
        // The way's window is a box over the menu: it goes, and the beast's
        // window opens in its place.
        if (ownerWindow != null) ownerWindow.DestroyWindow();
        WindowManager.get_Instance().OpenWindowWithCallback<BeastAttrWindow>(delegate(BeastAttrWindow w)
        {
            w.Init(card, EvolutionView);
            w.ShowEvolution();
        });
    }
}
