// A card's limit break: the first button asks for the break, the second for
// the materials it needs. A failed break reopens this window; missing
// materials lead to the lucky draw, where cards are won. Opened without a
// card it breaks the player's main card; a break that counts refreshes the
// window that opened it.
public class MainCardSurmountWindow : WindowBase
{
    public const string BreakButton = "surmountButton";
    public const string MaterialButton = "materialButton";
    public const string CloseButton = "close";

    public Card card;
    public int replies;
    [System.NonSerialized] public WindowBase openerWindow;

    public void Init(Card card) { this.card = card; }

    public override void OnBegin()
    {
        if (card == null) card = StorageManager.GetInstance().GetCard(PlayerManager.GetInstance().player.mainCardUid);
        MaskWindow.Unlock();
    }

    public override void ButtonClicked(string name)
    {
        CardSurmountPort port = PortRegistry.get_Instance().GetPort<CardSurmountPort>();
        if (name == CloseButton) CloseWindow();
        else if (name == BreakButton && card != null) port.AccessFirst(card, OnReply);
        else if (name == MaterialButton && card != null) port.AccessSecond(card, OnReply);
        else MaskWindow.Unlock();
    }

    private void OnReply()
    {
        replies++;
        if (openerWindow != null && !openerWindow.isDestroyed) openerWindow.Refresh();
    }
}
