// The PvP cup's sign-up; the arena and its opponent's information.
using NuvraEngine;

// The cup in its sign-up phase: what the phase is, the player's name and
// level as the cup lists them, and the way into the cup's entry.
public class PvpSignUpWindow : WindowBase
{
    public const string CloseName = "close";
    public const string EnterName = "enter";

    public UITextLabel nameLabel;
    public UITextLabel levelLabel;

    public override void OnBegin()
    {
        ShowPlayer();
        MaskWindow.Unlock();
    }

    public void ShowPlayer()
    {
        Player me = PlayerManager.GetInstance().player;
        if (nameLabel != null)
        {
            nameLabel.markupEnabled = false;
            nameLabel.text = me.name ?? "";
        }
        if (levelLabel != null) levelLabel.text = RoleView.LevelPrefix + me.level;
    }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == CloseName)
        {
            CloseWindow();
            return;
        }
        if (buttonName == EnterName)
        {
            CloseWindow();
            WindowManager.get_Instance().OpenWindow<PvpCupEntryWindow>();
            return;
        }
        MaskWindow.Unlock();
    }
}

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
