// Shows one PvP opponent.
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

    public void Close(bool confirmed, int a, int b)
    {
        CloseWindow();
        foreach (Action<bool, int, int> c in closing.ToArray()) c(confirmed, a, b);
    }
}
