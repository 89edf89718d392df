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

    // The close of a strengthening window: the selection goes; while the
    // tutorial runs the main menu opens and the guide moves on, after it the
    // main menu opens only when the way in asked for it, else the window
    // closes. False while the tutorial runs.
    public static bool Close(WindowBase window)
    {
        IntensifyManager m = IntensifyManager.GetInstance();
        GuideManager guide = GuideManager.GetInstance();
        m.Reset();
        bool guideOver = guide.IsGuideOver();
        if (!guideOver)
        {
            WindowManager.get_Instance().OpenMainWindow();
            guide.NextGuideStep();
        }
        else if (m.returnToMainMenu) WindowManager.get_Instance().OpenMainWindow();
        else window.CloseWindow();
        m.returnToMainMenu = false;
        MaskWindow.Unlock();
        return guideOver;
    }
}
