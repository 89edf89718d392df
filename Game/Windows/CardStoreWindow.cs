// The card storage as the team editor opens it on an empty position: the
// stored cards that are in no position of the army being edited; a tap
// hands the card to the team editor and closes the window. Kind 1 is the
// team editor's choice; other kinds and the storage's own paging belong to
// the full window.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class CardStoreWindow : WindowBase
{
    public const string CloseName = "Close";

    public RoleView[] views = new RoleView[0];

    [NonSerialized] public int kind;
    [NonSerialized] public int index;
    [NonSerialized] private bool picked;

    // The stored cards no position of the army holds, in storage order.
    public static List<Card> OfferedCards(Army army)
    {
        List<Card> cards = new List<Card>();
        foreach (Card c in StorageManager.GetInstance().GetCardItems())
            if (c != null && (army == null || army.IndexOfUid(c.uid) < 0)) cards.Add(c);
        return cards;
    }

    public override void OnBegin()
    {
        picked = false;
        List<Card> cards = OfferedCards(ArmyManager.GetInstance().workingArmy);
        for (int i = 0; i < views.Length; i++)
        {
            if (views[i] == null) continue;
            Card c = i < cards.Count ? cards[i] : null;
            views[i].gameObject.SetActive(c != null);
            // A portrait's tap runs its own callback, not this window's
            // click handler: the callback hands the card on.
            if (c != null) views[i].Init(c, this, Pick);
        }
        MaskWindow.Unlock();
    }

    public override void ButtonClicked(GameObject button)
    {
        RoleView view = button == null ? null : button.GetComponent<RoleView>();
        if (view != null && view.card != null)
        {
            Pick(view);
            return;
        }
        base.ButtonClicked(button);
    }

    // A tap reaches both the portrait's callback and this window's click
    // handler: the first hands the card on and closes, the second finds the
    // window closing and does nothing.
    private void Pick(RoleView view)
    {
        if (view == null || view.card == null || picked) return;
        picked = true;
        TeamEditWindow team = WindowManager.get_Instance().FindWindow<TeamEditWindow>();
        Card chosen = view.card;
        CloseWindow();
        if (team != null && kind == 1) team.ReplaceSelectedCard(chosen);
    }

    public const string SellName = "sell";
    public const string ResolveName = "resolve";

    // The sell screen on its card tab and the resolve window over the
    // storage, whose closes show it again with the cards left.
    public override void ButtonClicked(string buttonName)
    {
        WindowManager windows = WindowManager.get_Instance();
        if (buttonName == CloseName) CloseWindow();
        else if (buttonName == SellName) windows.OpenWindowHidePreviousWithCallback<SellWindow>(delegate(SellWindow w) { w.Init(SellWindow.CardMode); });
        else if (buttonName == ResolveName) windows.OpenWindowHidePreviousWithCallback<ResolveWindow>(delegate(ResolveWindow w) { w.Init(); });
        else MaskWindow.Unlock();
    }
}
