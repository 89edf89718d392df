// A card's limit break: the first button asks for the break, the second for
// the materials it needs. A failed break reopens this window; missing
// materials lead to the lucky draw, where cards are won.
public class MainCardSurmountWindow : WindowBase
{
    public const string BreakButton = "surmountButton";
    public const string MaterialButton = "materialButton";
    public const string CloseButton = "close";

    public Card card;
    public int replies;

    public void Init(Card card) { this.card = card; }

    public override void ButtonClicked(string name)
    {
        CardSurmountPort port = PortRegistry.get_Instance().GetPort<CardSurmountPort>();
        if (name == CloseButton) CloseWindow();
        else if (name == BreakButton && card != null) port.AccessFirst(card, OnReply);
        else if (name == MaterialButton && card != null) port.AccessSecond(card, OnReply);
        else MaskWindow.Unlock();
    }

    private void OnReply() { replies++; }
}
