// The expedition shop; this form shows the coins held.
public class ExpeditionShopWindow : WindowBase
{
    public UITextLabel coinLabel;

    public void ShowCoins(int coins)
    {
        if (coinLabel != null) coinLabel.text = coins.ToString();
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    public override void ButtonClicked(string buttonName) { CloseWindow(); }
}
