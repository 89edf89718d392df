// The ladder's challenge screen: the top three and the nine opponents; a
// top entry and an opponent tapped come here.
using System;
using NuvraEngine;

public class LaddersWindow : WindowBase
{
    public const string CloseName = "close";

    public LadderTopList topList;
    public LadderOpponentGrid opponentGrid;
    [NonSerialized] public LadderEntryButton lastTopEntry;
    [NonSerialized] public LadderOpponentButton lastChallenge;

    public void OnTopEntry(LadderEntryButton button)
    {
        lastTopEntry = button;
        MaskWindow.Unlock();
    }

    public void OnChallenge(LadderOpponentButton button)
    {
        lastChallenge = button;
        MaskWindow.Unlock();
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == CloseName) CloseWindow();
    }
}
