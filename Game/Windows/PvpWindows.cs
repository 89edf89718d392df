// The PvP cup's windows: the cup with its stages, the sign-up, and the
// result of a cup battle; the arena and its opponent's information.
using NuvraEngine;

// The cup's bracket: the connector lines of the rounds played so far.
public class PvpCupWindow : WindowBase
{
    // The line of a pairing not yet decided, and of one that has been.
    public const string ConnectorA = "cup_line_a";
    public const string ConnectorB = "cup_line_b";
    public const int Upper = 0, Lower = 1, FinalFirst = 2, FinalSecond = 3;

    public object argument;
    public int refreshes;
    // The upper and lower semi-final connectors, then the two final ones.
    public UIAtlasSprite[] connectors = new UIAtlasSprite[0];

    public override void Refresh() { refreshes++; }

    public override void OnBegin()
    {
        DrawConnectors();
        PvpInfoManager.GetInstance().StartStage();
        MaskWindow.Unlock();
    }

    public void DrawConnectors()
    {
        PvpCupInfo cup = PvpInfoManager.GetInstance().GetCupInfo();
        if (cup == null) return;
        string[] names = ConnectorSprites(cup.stageBase, AdvancingEntries(cup.contestants));
        for (int i = 0; i < names.Length && i < connectors.Length; i++)
            if (names[i] != null && connectors[i] != null) connectors[i].spriteName = names[i];
    }

    public static int[] AdvancingEntries(PvpOppInfo[] entries)
    {
        System.Collections.Generic.List<int> advancing = new System.Collections.Generic.List<int>();
        if (entries != null)
            for (int i = 0; i < entries.Length; i++)
                if (entries[i] != null && entries[i].advanced == 1) advancing.Add(i);
        return advancing.ToArray();
    }

    // The sprite of each connector (upper, lower, first and second final)
    // for the phase and the advancing entries in list order; null leaves a
    // connector as it is.
    public static string[] ConnectorSprites(int phase, int[] advancing)
    {
        string[] names = new string[4];
        switch (phase)
        {
            case 1:
                names[Upper] = names[Lower] = names[FinalFirst] = names[FinalSecond] = ConnectorA;
                break;
            case 2:
                names[FinalFirst] = names[FinalSecond] = ConnectorA;
                // Each advancing entry is paired with the next one after it.
                for (int p = 0; p + 1 < advancing.Length; p += 2)
                {
                    int i = advancing[p], j = advancing[p + 1];
                    if (j < 4) names[Upper] = Across(i, j, 0) ? ConnectorB : ConnectorA;
                    else names[Lower] = Across(i, j, 4) ? ConnectorB : ConnectorA;
                }
                break;
            case 3:
                names[FinalFirst] = names[FinalSecond] = ConnectorB;
                foreach (int k in advancing)
                {
                    if (k == 0 || k == 2) names[Upper] = ConnectorB;
                    else if (k == 1 || k == 3) names[Upper] = ConnectorA;
                    else if (k == 4 || k == 6) names[Lower] = ConnectorA;
                    else if (k == 5 || k == 7) names[Lower] = ConnectorB;
                }
                break;
        }
        return names;
    }

    // Whether one of the pair stands at an even place of the half (0 or 2
    // above, 4 or 6 below) and the other at an odd one (1 or 3, 5 or 7).
    private static bool Across(int i, int j, int half)
    {
        return (Even(i, half) && Odd(j, half)) || (Odd(i, half) && Even(j, half));
    }

    private static bool Even(int k, int half) { return k == half || k == half + 2; }
    private static bool Odd(int k, int half) { return k == half + 1 || k == half + 3; }
}

public class PvpSignUpWindow : WindowBase
{
}

public class PvpResultWindow : WindowBase
{
    public bool won;
    public int value1;
    public int value2;

    public void Init(bool won, int value1, int value2)
    {
        this.won = won;
        this.value1 = value1;
        this.value2 = value2;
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
