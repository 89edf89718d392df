// The card training window: three training slots. A slot's tap chooses its
// card from the player's cards that no slot holds (the card choice in its
// training mode); the chosen card is put into that slot.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class CardTrainingWindow : WindowBase
{
    public const string CloseButton = "close";
    public const int ChooseMode = 8;

    public CardTrainingSlotView[] slotViews;
    [NonSerialized] public int choosingSlot = -1;

    public override void OnBegin() { MaskWindow.Unlock(); }

    // The cards a slot may take: not in another slot, not training.
    public static List<Card> Candidates()
    {
        List<Card> cards = new List<Card>();
        StorageManager storage = StorageManager.GetInstance();
        CardTrainingManager training = CardTrainingManager.GetInstance();
        if (storage.cards == null || storage.cards.items == null) return cards;
        foreach (Card c in storage.cards.items)
        {
            bool placed = false;
            for (int i = 0; i < CardTrainingManager.Slots; i++) placed = placed || training.GetSlotCardUid(i) == c.uid;
            if (c != null && !placed) cards.Add(c);
        }
        return cards;
    }

    public void ChooseCardForSlot(int slot)
    {
        choosingSlot = slot;
        WindowManager.get_Instance().OpenPopupWithCallback<CardChooseWindow>(w => w.InitForTraining(Candidates()));
    }

    public void PutCard(Card card)
    {
        if (slotViews != null && choosingSlot >= 0 && choosingSlot < slotViews.Length && slotViews[choosingSlot] != null)
            slotViews[choosingSlot].SetCard(card);
        MaskWindow.Unlock();
    }

    public override void ButtonClicked(string name)
    {
        if (name == CloseButton) CloseWindow();
        else MaskWindow.Unlock();
    }
}
