// The card choice of an open lineup slot: the player's cards that are not in
// the first army, each as a card portrait. A tap puts that card into the
// slot's place of the team, saves the team through the army port, and once
// the server has taken it the slot shows the card and the choice closes.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class CardChooseWindow : CardPortraitListWindow
{
    public const string CloseName = "close";
    [NonSerialized] public int mode;
    [NonSerialized] public CardBookSlotItem slot;
    [NonSerialized] public bool saving;

    // The stored cards that the team does not hold yet, main or substitute,
    // in storage order.
    public static List<Card> CandidatesFor(Army army)
    {
        List<Card> cards = new List<Card>();
        StorageManager storage = StorageManager.GetInstance();
        if (storage.cards == null || storage.cards.items == null) return cards;
        foreach (Card c in storage.cards.items)
        {
            if (c == null) continue;
            if (army != null && (Holds(army.mainUids, c.uid) || Holds(army.substituteUids, c.uid))) continue;
            cards.Add(c);
        }
        return cards;
    }

    private static bool Holds(string[] uids, string uid) { return uids != null && Array.IndexOf(uids, uid) >= 0; }

    // The choice of a training slot's card, in its own portrait list.
    public CardPortraitListView portraitList;

    public void InitForTraining(List<Card> cards)
    {
        mode = CardTrainingWindow.ChooseMode;
        slot = null;
        if (listRoot != null) listRoot.SetActive(false);
        if (emptyHint != null) emptyHint.SetActive(cards.Count == 0);
        if (portraitList == null) return;
        portraitList.gameObject.SetActive(true);
        portraitList.ownerWindow = this;
        portraitList.SetCards(cards);
    }

    public void Init(CardBookSlotItem target)
    {
        slot = target;
        ShowPortraits(CandidatesFor(ArmyManager.GetInstance().FirstArmy()), OnChosen, null);
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    // Only one save at a time; a team without a first army, or a slot that
    // is gone, takes nothing.
    public void OnChosen(RoleView view)
    {
        ArmyManager armies = ArmyManager.GetInstance();
        Army first = armies.FirstArmy();
        if (saving || view == null || view.card == null || slot == null || first == null || slot.slotIndex < 0 || slot.slotIndex >= Army.Slots)
        {
            MaskWindow.Unlock();
            return;
        }
        Army working = ArmyManager.CloneArmy(first);
        string[] mains = Army.EmptyRow();
        if (working.mainUids != null) Array.Copy(working.mainUids, mains, Math.Min(working.mainUids.Length, mains.Length));
        mains[slot.slotIndex] = view.card.uid;
        working.mainUids = mains;
        armies.workingArmy = working;
        string uid = view.card.uid;
        CardBookSlotItem target = slot;
        saving = true;
        bool sent = armies.SaveArmies(delegate
        {
            saving = false;
            armies.ClearWorkingArmies();
            if (target.lineup != null)
            {
                string[] ids = new string[Math.Max(Army.Slots, target.lineup.cardIds == null ? 0 : target.lineup.cardIds.Length)];
                for (int i = 0; i < ids.Length; i++) ids[i] = target.lineup.CardAt(i) ?? "";
                ids[target.slotIndex] = uid;
                target.lineup.cardIds = ids;
            }
            target.Refresh();
            CloseWindow();
        });
        if (!sent)
        {
            saving = false;
            armies.ClearWorkingArmies();
            MaskWindow.Unlock();
        }
    }

    // A save the server refused leaves the team as it was: the working copy
    // goes with the window.
    public override void CloseWindow()
    {
        saving = false;
        ArmyManager.GetInstance().ClearWorkingArmies();
        base.CloseWindow();
    }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == CloseName) CloseWindow();
        else MaskWindow.Unlock();
    }
}
