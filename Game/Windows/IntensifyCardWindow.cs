// The card strengthening window: its page (the kind it was opened for) and
// the object that opened it, handed on when it opens a strengthening window
// again.
public class IntensifyCardWindow : WindowBase, ICardPanelOwner
{
    // The pages that host the card panels: surmount (2 and 3), attribute
    // strengthening (4) and inheritance (5).
    public const int SurmountChooseMode = 2;
    public const int SurmountMode = 3;
    public const int AttributeMode = 4;
    public const int InheritMode = 5;

    public int kind;
    public object opener;
    // The number the window was opened with, handed to the skill choice.
    [System.NonSerialized] public int argument;
    // The three action buttons of the shown page; the surmount panel's
    // material (1 a card, 2 props).
    [System.NonSerialized] public ButtonBase[] actionButtons;
    [System.NonSerialized] public int surmountState;

    public void ShowPage(int page) { kind = page; }

    public ButtonBase[] GetActionButtons() { return actionButtons; }

    public void SetSurmountState(int state) { surmountState = state; }

    // The page's main action (the second of its buttons).
    public void SetActionDisabled(bool disabled)
    {
        if (actionButtons != null && actionButtons.Length > 1 && actionButtons[1] != null) actionButtons[1].SetDisabled(disabled);
    }
}

// The main card's strengthening window; its advance button leads on to the
// main card's advance and from there to its limit break.
public class MaincardStrengWindow : WindowBase, ICardPanelOwner
{
    [System.NonSerialized] public ButtonBase[] actionButtons;

    public ButtonBase[] GetActionButtons() { return actionButtons; }

    public const string AdvanceButton = "advance";
    public const string CloseButton = "close";

    public object opener;
    public int refreshes;

    public override void Refresh() { refreshes++; }

    public override void ButtonClicked(string name)
    {
        if (name == CloseButton) CloseWindow();
        else if (name == AdvanceButton) WindowManager.get_Instance().OpenWindow<MainCardAdvanceWindow>();
        else MaskWindow.Unlock();
    }
}
