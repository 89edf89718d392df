// The card choice's list of card portraits: each portrait shows its card in
// the view mode its owner window asks for, and a tap either hands the card
// to the training slot being filled (the training choice) or opens the card
// book on the list at that card. While the expedition is open each portrait
// carries one HP bar.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public class CardPortraitListView : TypedListView
{
    public const int DefaultViewMode = 3;
    public const int TrainingViewMode = 4;
    public static readonly ExpeditionPortrait.Layout ExpeditionLayout = new ExpeditionPortrait.Layout
    {
        marks = new Vector3(18, -148, 0), label = new Vector3(20, -134, 0), fontSize = 22,
        bar = new Vector3(63.5f, -170.8f, 0), barScale = new Vector3(0.73f, 0.75f, 0),
    };

    public GameObject prefab;
    [NonSerialized] public ICollection cards;
    [NonSerialized] public List<Card> cardList = new List<Card>();
    [NonSerialized] public int viewMode = DefaultViewMode;
    [NonSerialized] public bool chooseModeOne;

    // The view mode of an owner window: the card store always 3; the card
    // choice by its mode; any other owner 3.
    public static int GetViewMode(object owner)
    {
        if (owner != null && owner.GetType() == typeof(CardStoreWindow)) return DefaultViewMode;
        CardChooseWindow choose = owner as CardChooseWindow;
        if (choose == null) return DefaultViewMode;
        switch (choose.mode)
        {
            case 1:
            case 9: return 1;
            case 2: return 2;
            case 5: return 12;
            case 8: return TrainingViewMode;
        }
        return DefaultViewMode;
    }

    public static bool IsChooseModeOne(object owner)
    {
        CardChooseWindow choose = owner as CardChooseWindow;
        return choose != null && choose.mode == 1;
    }

    public void SetCards(ICollection value)
    {
        cardList = new List<Card>();
        if (value != null) foreach (object o in value) if (o is Card) cardList.Add((Card)o);
        viewMode = GetViewMode(ownerWindow);
        cards = value;
        chooseModeOne = IsChooseModeOne(ownerWindow);
        Reload(CountOf(cards));
    }

    public void ResetCards(ICollection value)
    {
        cards = value;
        if (value != null) Reload(CountOf(cards));
    }

    private void Bind(RoleView portrait, int index)
    {
        if (portrait == null) return;
        int tapped = index;
        portrait.Init(EntryAt(cards, index) as Card, ownerWindow as WindowBase, delegate { OnPortraitTapped(tapped); });
        DecorateForExpedition(portrait);
    }

    public override void FillItem(GameObject item, int index) { Bind(ControlOf<RoleView>(item), index); }

    public override void CreateItem(int index)
    {
        GameObject item = ItemAt(index, prefab);
        // A portrait passes its drags on to the panel the list scrolls in.
        if (item != null && Scroller != null && item.GetComponent<UIDragScrollForwarder>() == null) item.AddComponent<UIDragScrollForwarder>();
        RoleView portrait = ControlOf<RoleView>(item);
        if (portrait == null) return;
        portrait.viewMode = viewMode;
        portrait.chooseModeOne = chooseModeOne;
        Bind(portrait, index);
    }

    public void DecorateForExpedition(RoleView portrait) { ExpeditionPortrait.Decorate(portrait, ExpeditionLayout); }

    public void OnPortraitTapped(int index)
    {
        if (index < 0 || index >= cardList.Count) return;
        MaskWindow.Lock();
        Card card = cardList[index];
        if (viewMode == TrainingViewMode)
        {
            WindowBase owner = ownerWindow as WindowBase;
            if (owner != null) owner.CloseWindow();
            CardTrainingWindow training = WindowManager.get_Instance().FindWindow<CardTrainingWindow>();
            if (training != null) training.PutCard(card);
            else MaskWindow.Unlock();
            return;
        }
        CardBookWindow.ShowCardList(cardList, card, viewMode, 0);
    }
}
