// The arena and its opponent's information.
using NuvraEngine;

// The arena: its opponents' page view, and the prefabs the view builds an
// opponent's squad from (a card portrait, and the look of an empty place).
public class PvpWindow : WindowBase
{
    public const string CloseName = "close";
    public const string PagesName = "Pages";

    public GameObject cardPrefab;
    public GameObject placeholderPrefab;
    public PvpOpponentView opponentView;

    public override void OnBegin() { MaskWindow.Unlock(); }

    public override void ButtonClicked(GameObject button)
    {
        if (button != null && button.name == CloseName) { CloseWindow(); return; }
        // The page buttons are named by their page.
        int page;
        if (button != null && opponentView != null && button.transform.parent != null && button.transform.parent.name == PagesName
            && int.TryParse(button.name, out page))
        {
            opponentView.SelectPage(button);
            opponentView.ShowOpponent(button);
        }
        MaskWindow.Unlock();
    }
}

// One opponent's information, opened from its entry in the list.
public class PvpOpponentInfoWindow : WindowBase
{
    public const string CloseName = "close";

    [System.NonSerialized] public PvpOppInfo opponent;
    [System.NonSerialized] public WindowBase opener;
    public UITextLabel nameLabel;
    public UITextLabel levelLabel;

    // Shows the opponent in the window, then runs the completion.
    public static void ShowOpponentInfo(PvpOpponentInfoWindow window, PvpOppInfo opponent, System.Action done)
    {
        if (window == null) return;
        window.opponent = opponent;
        if (window.nameLabel != null) window.nameLabel.text = opponent == null ? "" : opponent.name;
        if (window.levelLabel != null)
            window.levelLabel.text = opponent == null ? "" : RoleView.LevelPrefix + PvpInfoManager.PvpOpponentLevel(opponent.value4);
        if (done != null) done();
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == CloseName) CloseWindow();
        else MaskWindow.Unlock();
    }
}
