// The card resolve window: the cards the player picks to break down. The
// window keeps the picks; its list shows them marked.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class ResolveWindow : WindowBase
{
    public const string CloseName = "close";

    public GameObject cardPrefab;
    public ResolveCardList cardList;
    [NonSerialized] public readonly List<Card> selectedCards = new List<Card>();

    public bool IsCardSelected(Card card) { return card != null && selectedCards.Contains(card); }

    public void SelectCard(Card card) { if (card != null && !selectedCards.Contains(card)) selectedCards.Add(card); }

    public void DeselectCard(Card card) { selectedCards.Remove(card); }

    // Opened with nothing chosen yet.
    public void InitEmptySelection() { selectedCards.Clear(); }

    public override void OnBegin() { MaskWindow.Unlock(); }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == CloseName) CloseWindow();
        else MaskWindow.Unlock();
    }
}
