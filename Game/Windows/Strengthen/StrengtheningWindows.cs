// What the strengthening windows and their panels share: the refresh of
// whichever strengthening window owns a panel or a card place.
public static class StrengtheningWindows
{
    public static void RefreshOwner(WindowBase owner)
    {
        IntensifyCardWindow cards = owner as IntensifyCardWindow;
        if (cards != null)
        {
            cards.RefreshKindPanel();
            return;
        }
        MaincardStrengWindow main = owner as MaincardStrengWindow;
        if (main != null) main.RefreshView();
    }

    // The three action buttons of a strengthening window, off while its
    // request runs.
    public static void DisableActions(WindowBase owner)
    {
        IntensifyCardWindow cards = owner as IntensifyCardWindow;
        MaincardStrengWindow main = owner as MaincardStrengWindow;
        ButtonBase[] buttons = cards != null ? new[] { cards.actionButton, cards.chooseCardButton, cards.addMaterialButton }
            : main != null ? new[] { main.actionButton, main.chooseCardButton, main.addMaterialButton } : new ButtonBase[0];
        foreach (ButtonBase b in buttons) if (b != null) b.SetDisabled(true);
    }
}
