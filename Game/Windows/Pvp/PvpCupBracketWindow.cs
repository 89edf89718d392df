// The cup's bracket: its eight players in bracket order, the connector lines
// of the rounds played so far, and the way to the fight with the current
// opponent.
using System;
using NuvraEngine;

public class PvpCupBracketWindow : WindowBase
{
    // The line of a pairing not yet decided, and of one that has been.
    public const string ConnectorA = "cup_line_a";
    public const string ConnectorB = "cup_line_b";
    public const int Upper = 0, Lower = 1, FinalFirst = 2, FinalSecond = 3;
    public const string FightName = "fight";
    public const string OpponentsName = "opponents";

    public object argument;
    public int refreshes;
    // The upper and lower semi-final connectors, then the two final ones.
    public UIAtlasSprite[] connectors = new UIAtlasSprite[0];
    // The eight places, in bracket order.
    public PvpCupPlayerSlot[] slots = new PvpCupPlayerSlot[0];

    // The fight window's set-up, made once and shared.
    private static Action<PvpCupFightWindow> fightInit;

    public override void Refresh() { refreshes++; }

    public override void OnBegin()
    {
        DrawConnectors();
        PvpInfoManager.GetInstance().StartStage();
        FillPlayerSlots();
        MaskWindow.Unlock();
    }

    // Each cup entry in list order goes to the first place still empty.
    public void FillPlayerSlots()
    {
        PvpCupInfo cup = PvpInfoManager.GetInstance().GetCupInfo();
        if (cup == null || cup.contestants == null) return;
        foreach (PvpOppInfo entry in cup.contestants)
        {
            if (entry == null) continue;
            PvpCupPlayerSlot free = Array.Find(slots, s => s != null && s.occupied == null);
            if (free == null) return;
            free.ShowPlayer(entry);
        }
    }

    public override void ButtonClicked(GameObject button)
    {
        // The title bar's cross and any close button share their name.
        if (button != null && button.name == UiNames.CloseChild)
        {
            Close();
            return;
        }
        base.ButtonClicked(button);
    }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == FightName)
        {
            OpenFight();
            return;
        }
        if (buttonName == OpponentsName)
        {
            PvpWindow.OpenOnTheCup();
            return;
        }
        MaskWindow.Unlock();
    }

    // From a cup battle the way back is the battle's own; a sweep of the cup
    // under way goes on in its window; otherwise the bracket closes onto the
    // window it was opened over.
    public void Close()
    {
        CloseWindow();
        if (BattleSceneController.get_Instance() != null)
        {
            BattleSceneController.ReturnToMainScene();
            return;
        }
        if (SweepManager.GetInstance().IsInProgress()) WindowManager.get_Instance().OpenWindow<SweepMainWindow>();
    }

    public void OpenFight()
    {
        PvpInfoManager cup = PvpInfoManager.GetInstance();
        cup.FindCurrentOpponent();
        if (cup.GetCurrentOpponent() == null)
        {
            // The cup has drawn no one to fight yet.
            Log.Warn("pvp cup: no current opponent in phase " + cup.GetStage());
            MaskWindow.Unlock();
            return;
        }
        if (fightInit == null) fightInit = delegate(PvpCupFightWindow w) { w.SetOpponent(PvpInfoManager.GetInstance().GetCurrentOpponent()); };
        // The bracket waits under the fight screen and shows again when it closes.
        WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<PvpCupFightWindow>(fightInit);
    }

    public void DrawConnectors()
    {
        PvpCupInfo cup = PvpInfoManager.GetInstance().GetCupInfo();
        if (cup == null) return;
        string[] names = ConnectorSprites(cup.stageBase, AdvancingEntries(cup.contestants));
        for (int i = 0; i < names.Length && i < connectors.Length; i++)
            if (names[i] != null && connectors[i] != null) Paint(connectors[i], names[i]);
    }

    // A line and the strokes at its ends, which lead to what it joins, take
    // one colour.
    private static void Paint(UIAtlasSprite line, string sprite)
    {
        foreach (UIAtlasSprite part in line.gameObject.GetComponentsInChildren<UIAtlasSprite>(true))
            part.spriteName = sprite;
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
