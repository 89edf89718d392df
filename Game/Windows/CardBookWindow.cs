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

    public static void ShowCard(string uid, int mode, Action onClosed)
    {
        WindowManager.get_Instance().OpenWindowWithCallback<CardBookWindow>(delegate(CardBookWindow w)
        {
            w.cardUid = uid;
            w.mode = mode;
            w.onClosed = onClosed;
        });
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
