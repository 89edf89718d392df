// The window a battle was started from, kept by the window manager for the
// way back: where to return, the cards it showed and the one selected.
using System.Collections.Generic;

public class BattleContext
{
    public WindowBase window;
    public string returnTarget;
    public List<Card> cards;
    public List<Card> secondCards;
    public Card selectedCard;

    // The target is read once.
    public string TakeReturnTarget()
    {
        string t = returnTarget;
        returnTarget = null;
        return t;
    }
}
