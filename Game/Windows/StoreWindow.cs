// The item shop, with the row of the player's gift boxes.
public class StoreWindow : WindowBase
{
    public GiftBoxStrip giftBoxStrip;

    public override void OnBegin()
    {
        MaskWindow.Unlock();
        if (giftBoxStrip != null) giftBoxStrip.Init(this);
    }

    // Hidden behind another window the row goes on dropping its boxes; the
    // store's own close stops it.
    public override void OnClosed()
    {
        if (closeRequested && giftBoxStrip != null) giftBoxStrip.StopTimer();
        base.OnClosed();
    }

    public const string ExpandButton = "expand";
    [System.NonSerialized] public int expansions;

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == GiftBoxWindowBase.CloseName) CloseWindow();
        else if (buttonName == ExpandButton)
        {
            StoreWindow self = this;
            PortRegistry.get_Instance().GetPort<StorageExpandPort>().Access(delegate { self.expansions++; });
        }
    }
}
