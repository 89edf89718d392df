// Shows one PvP opponent, or another player looked at; its team button
// opens the card book on that player's team when the reply gave one.
using System;
using System.Collections.Generic;

public class PvpPlayerWindow : WindowBase
{
    // Chosen by the opener before the view opens; its meaning is the view's.
    public static int windowValue;

    public PvpOppInfo shown;
    public int extraValue;
    // Told when the view closes: the confirm flag and the view's two values.
    public readonly List<Action<bool, int, int>> closing = new List<Action<bool, int, int>>();

    public void Show(PvpOppInfo info) { shown = info; }

    public void Show(PvpOppInfo info, int extra)
    {
        shown = info;
        extraValue = extra;
    }

    public const string TeamButton = "team";

    // The book on the first card of the looked-at team; the view waits
    // under the book and is shown again when it closes.
    public void ShowTeam()
    {
        ViewedPlayer viewed = ChatManager.GetInstance().viewedPlayer;
        Card first = viewed == null ? null : viewed.FirstCard();
        if (first == null)
        {
            MaskWindow.Unlock();
            return;
        }
        CardBookWindow.ShowCard(first.uid, CardBookWindow.ViewedTeamMode, new WindowReshowCallback(this).Apply);
    }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == TeamButton) ShowTeam();
        else MaskWindow.Unlock();
    }

    // The looked-at player goes with the view.
    public override void CloseWindow()
    {
        ChatManager.GetInstance().viewedPlayer = null;
        base.CloseWindow();
    }

    public void Close(bool confirmed, int a, int b)
    {
        CloseWindow();
        foreach (Action<bool, int, int> c in closing.ToArray()) c(confirmed, a, b);
    }
}
