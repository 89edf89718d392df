// The item shop, with the row of the player's gift boxes.
public class StoreWindow : WindowBase
{
    public GiftBoxStrip giftBoxStrip;

    public override void OnBegin()
    {
        MaskWindow.Unlock();
        if (giftBoxStrip != null) giftBoxStrip.Init(this);
    }

    public override void OnClosed()
    {
        if (giftBoxStrip != null) giftBoxStrip.StopTimer();
        base.OnClosed();
    }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == GiftBoxWindowBase.CloseName) CloseWindow();
    }
}
