// What the card strengthening panels need of the window that hosts them:
// its three action buttons, disabled while a request and its effects run.
// The window refreshes itself through WindowBase.Refresh.
public interface ICardPanelOwner
{
    ButtonBase[] GetActionButtons();
}

public static class CardPanelOwner
{
    public static void DisableActions(WindowBase owner, bool disabled)
    {
        ICardPanelOwner o = owner as ICardPanelOwner;
        ButtonBase[] buttons = o == null ? null : o.GetActionButtons();
        if (buttons == null) return;
        foreach (ButtonBase b in buttons) if (b != null) b.SetDisabled(disabled);
    }

    // The owner's strengthening refresh; nothing for a window of another
    // kind or a window already gone.
    public static void Refresh(WindowBase owner)
    {
        if (owner == null || owner.GetInstanceID() == 0 || !(owner is ICardPanelOwner)) return;
        // The card strengthening windows' refresh after a panel's change
        // keeps the selection; their window refresh starts it anew.
        IntensifyCardWindow cards = owner as IntensifyCardWindow;
        MaincardStrengWindow main = owner as MaincardStrengWindow;
        if (cards != null) cards.RefreshKindPanel();
        else if (main != null) main.RefreshView();
        else owner.Refresh();
    }

    // The prize lists the consumed materials give back, in material order;
    // null when they give nothing.
    public static System.Collections.Generic.List<PrizeSample> CollectRefunds(System.Collections.Generic.List<Card> materials)
    {
        if (materials == null) return null;
        System.Collections.Generic.List<PrizeSample> all = new System.Collections.Generic.List<PrizeSample>();
        foreach (Card m in materials)
        {
            System.Collections.Generic.List<PrizeSample> back = m.GetRefundPrizes();
            if (back != null && back.Count > 0) all.AddRange(back);
        }
        return all.Count > 0 ? all : null;
    }

    // The cost text's value with the red prefix when the balance is short.
    public static string CostText(long cost, long balance, string text)
    {
        return balance < cost ? CardIntensifyPanel.RedPrefix + text : text;
    }
}
