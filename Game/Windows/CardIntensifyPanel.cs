// The strengthening panel: the card being strengthened and up to eight
// material cards in the slot group, the card's level and experience, the
// cost (1000 money a material) against the player's money, and the
// strengthening request. The selection lives in IntensifyManager; the
// owning window keeps the buttons.
using System;
using System.Collections;
using NuvraEngine;

public class CardIntensifyPanel : BehaviourBase
{
    public const string NoCandidatesTextKey = "strengthen_no_candidates";
    public const string NoRatingText = "-";
    public const string ShortPrefix = "[ff4040]";
    public const string LevelPrefix = "Lv.";
    public const float ResultWait = 2f;

    public CardSlotGroup slots;
    public GameObject noCardHint;
    public UITextLabel combatPowerLabel;
    public UITextLabel levelLabel;
    public UITextLabel expLabel;
    public UITextLabel balanceLabel;
    public UITextLabel costLabel;
    [NonSerialized] public WindowBase owner;
    [NonSerialized] public Card lastRequestedCard;
    [NonSerialized] public int rating;
    // Strengthenings whose reply was read and shown, for the record.
    [NonSerialized] public int shownResults;

    private static IntensifyManager Manager { get { return IntensifyManager.GetInstance(); } }

    public void SetOwnerWindow(WindowBase window)
    {
        owner = window;
        if (slots != null) slots.SetOwner(window);
    }

    // The target place shows the selected card; material places follow the
    // material list.
    public void ShowSelection()
    {
        Card selected = Manager.GetSelectedCard();
        if (noCardHint != null) noCardHint.SetActive(selected == null);
        if (slots == null) return;
        slots.SetOwner(owner);
        if (slots.targetSlot != null)
        {
            if (selected != null) slots.targetSlot.SetCard(selected);
            else slots.targetSlot.Clear();
        }
        slots.ClearCardsNotIn(Manager.GetMaterials());
        if (Manager.IsMaterialListEmpty()) return;
        foreach (Card m in Manager.GetMaterials())
        {
            if (slots.FindSlotByCard(m) != null) continue;
            CardSlot free = slots.GetFreeSlot();
            if (free == null) break;
            free.SetCard(m);
        }
    }

    // The whole panel shown for its owner: the places filled, the panel
    // on, its places ready for taps, the card's power and level.
    public void ShowFor(WindowBase window)
    {
        SetOwnerWindow(window);
        ShowSelection();
        if (GetInstanceID() != 0) gameObject.SetActive(true);
        if (slots != null) slots.Prepare();
        RefreshCombatPower();
        RefreshPreview();
        if (slots != null) slots.SetInput(true);
    }

    // After a change of the selection: the places, the power and the level.
    public void ResetView()
    {
        ShowSelection();
        RefreshCombatPower();
        RefreshPreview();
    }

    public void UpdateHint()
    {
        if (noCardHint != null) noCardHint.SetActive(!Manager.HasSelectedCard());
    }

    public void RefreshCombatPower()
    {
        Card selected = Manager.GetSelectedCard();
        rating = selected == null ? 0 : CombatPowerManager.GetInstance().GetCardCombatPower(selected);
        if (combatPowerLabel != null) combatPowerLabel.text = selected == null ? NoRatingText : rating.ToString();
    }

    // The card's level and its experience within the level.
    public void RefreshPreview()
    {
        Card selected = Manager.GetSelectedCard();
        if (levelLabel != null) levelLabel.text = selected == null ? "" : LevelPrefix + selected.GetLevel();
        if (expLabel != null)
            expLabel.text = selected == null ? "" : (selected.GetExp() - selected.GetLevelStartExp()) + "/" + selected.GetExpInLevel();
    }

    public static long CostOf(int materials) { return (long)IntensifyManager.EvolveCostPerMaterial * materials; }

    public void RefreshCost()
    {
        long cost = Manager.IsMaterialListEmpty() ? 0 : CostOf(Manager.GetMaterials().Count);
        long money = PlayerManager.GetInstance().player.currency1;
        if (costLabel != null) costLabel.text = (money < cost ? ShortPrefix : "") + cost;
        if (balanceLabel != null) balanceLabel.text = money.ToString();
    }

    // Fills the free places from the material candidates, in order; a card
    // already placed, the card being strengthened and cards in a team are
    // left out.
    public void AutoSelectMaterials()
    {
        IntensifyManager m = Manager;
        System.Collections.Generic.List<Card> candidates = m.GetMaterialCandidates();
        candidates.RemoveAll(c => m.IsSelectedCard(c) || IntensifyManager.IsInArmy(c) || c.GetEquipCount() > 0
                                  || (c.state & IntensifyCardChooseWindow.LockBit) != 0);
        if (candidates.Count == 0)
        {
            WindowManager.get_Instance().ShowMessageLine(WindowManager.Text(NoCandidatesTextKey));
            return;
        }
        foreach (Card c in candidates)
        {
            if (m.IsMaterial(c)) continue;
            if (m.IsMaterialListFull()) break;
            CardSlot free = slots == null ? null : slots.GetFreeSlot();
            if (slots != null && free == null) break;
            if (free != null) free.SetCard(c);
            m.AddMaterial(c);
        }
        StrengtheningWindows.RefreshOwner(owner);
    }

    // The request with the target card and the materials' uids; the
    // owner's buttons stay off until its next refresh.
    public void SendIntensify(Card card)
    {
        lastRequestedCard = card;
        StrengtheningWindows.DisableActions(owner);
        string materials = slots != null ? slots.GetMaterialUidText() : MaterialUids();
        PortRegistry.get_Instance().GetPort<IntensifyCardPort>().Access(card.uid, materials, OnIntensifyReply, OnIntensifyRefused);
    }

    private static string MaterialUids()
    {
        if (Manager.IsMaterialListEmpty()) return "";
        System.Collections.Generic.List<string> uids = new System.Collections.Generic.List<string>();
        foreach (Card c in Manager.GetMaterials()) uids.Add(c.uid);
        return string.Join(ProtocolLiterals.ListSeparator, uids.ToArray());
    }

    public void OnIntensifyReply(string result)
    {
        if (GetInstanceID() == 0) { ShowResult(); return; }
        StartCoroutine(PlayIntensifyEffects());
    }

    // The materials leave their places one after another, then the card
    // shows what it became.
    private IEnumerator PlayIntensifyEffects()
    {
        if (slots != null)
            foreach (CardSlot s in slots.slots)
            {
                if (s == null || s.card == null) continue;
                yield return new WaitForSeconds(UnityEngineRandom(0.04f, 0.2f));
                s.Clear();
            }
        yield return new WaitForSeconds(ResultWait);
        ShowResult();
    }

    private static float UnityEngineRandom(float a, float b) { return NuvraEngine.Random.Range(a, b); }

    // The card as the server's change left it becomes the selection again,
    // the materials are gone, and the owner shows both with the money.
    private void ShowResult()
    {
        IntensifyManager m = Manager;
        Card fresh = lastRequestedCard == null ? null : StorageManager.GetInstance().GetCard(lastRequestedCard.uid);
        m.ClearMaterials();
        if (fresh != null) m.SetSelectedCard(fresh);
        if (slots != null) slots.HideMarksOfEmptySlots();
        shownResults++;
        StrengtheningWindows.RefreshOwner(owner);
        MaskWindow.Unlock();
    }

    // A refused strengthening changes nothing; the owner's buttons come
    // back (the port has told the player why).
    public void OnIntensifyRefused() { StrengtheningWindows.RefreshOwner(owner); }
}
