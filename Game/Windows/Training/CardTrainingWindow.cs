// The card training window: three training slots. When it starts it asks
// the server for the end times of the trainings under way. A slot's tap
// chooses its card from the player's cards that no slot holds (the card
// choice in its training mode); the chosen card is put into that slot.
// Leaving the window drops the choices not started.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class CardTrainingWindow : WindowBase
{
    public const string CloseButton = "close";
    public const int ChooseMode = 8;

    public const int GuideStep = 131003000;

    public CardTrainingSlotView[] slotViews;
    [NonSerialized] public int choosingSlot = -1;

    private static readonly Dictionary<string, int> Buttons = new Dictionary<string, int> { { CloseButton, 0 } };

    // The trainings under way, asked for once when the window starts; a
    // training manager made just now has asked already.
    public void Start()
    {
        bool existed = SingletonRegistry.get_Instance().Find<CardTrainingManager>() != null;
        CardTrainingManager training = CardTrainingManager.GetInstance();
        if (existed) training.RequestTrainingState();
    }

    public override void PlayOpenSound()
    {
        base.PlayOpenSound();
        BackGroundWindow.ChangeTo(BackGroundWindow.Common);
    }

    public override void OnBegin()
    {
        GuideManager guide = GuideManager.GetInstance();
        if (guide.IsCurrentStep(GuideStep))
        {
            guide.NextGuideStep();
            guide.ShowGuide();
        }
        MaskWindow.Unlock();
    }

    public CardTrainingSlotView GetSlotView(int index)
    {
        return slotViews != null && index >= 0 && index < slotViews.Length ? slotViews[index] : null;
    }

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

    // The chosen card goes into the slot being chosen for; a card handed
    // back while no slot is chosen for is dropped.
    public void SetChosenCard(Card card)
    {
        CardTrainingSlotView view = GetSlotView(choosingSlot);
        if (view != null) view.SetCard(card);
        choosingSlot = -1;
    }

    public void PutCard(Card card)
    {
        SetChosenCard(card);
        MaskWindow.Unlock();
    }

    public override void ButtonClicked(string name)
    {
        int action;
        if (name != null && Buttons.TryGetValue(name, out action) && action == 0)
        {
            ArmyManager.GetInstance().ClearSelections();
            CardTrainingManager.GetInstance().ResetSlotTexts();
            CloseWindow();
            return;
        }
        MaskWindow.Unlock();
    }
}
