// The card book opened on one card: by its uid, in a display mode, with an
// optional call when the book closes.
using System;

public class CardBookWindow : WindowBase
{
    // The book on the cards of the player's team.
    public const int TeamMode = 0;

    public string cardUid;
    public int mode;
    public Action onClosed;

    // A book with a way back only hides the window it covers, so that its
    // close can show that window again; one without closes it.
    public static void ShowCard(string uid, int mode, Action onClosed)
    {
        Action<CardBookWindow> setUp = delegate(CardBookWindow w)
        {
            w.cardUid = uid;
            w.mode = mode;
            w.onClosed = onClosed;
        };
        WindowManager windows = WindowManager.get_Instance();
        if (onClosed != null) windows.OpenWindowHidePreviousWithCallback(setUp);
        else windows.OpenWindowWithCallback(setUp);
    }

    public static void Show(Card card, int mode)
    {
        ShowCard(card.uid, mode, null);
    }

    public override void CloseWindow()
    {
        base.CloseWindow();
        if (onClosed != null) onClosed();
    }
}
