// The state the card strengthening screens share while the player
// strengthens one card: the card, the cards chosen as material and a
// substitute material for the evolve check. It answers what the screens ask,
// picks materials automatically and opens the right strengthening window.
using System.Collections.Generic;

// What a card list of the strengthening family is opened with: the
// strengthening kind and the list's mode.
public struct IntensifyOpenRecord
{
    public int kind;
    public int mode;
}

public class IntensifyManager
{
    public const int MaxMaterials = 8;
    public const int EvolveCostPerMaterial = 1000;
    public const int MinMaterialLevel = 30;
    public const string NoCostText = "0";
    // What a material brings each attribute when the training curve has no
    // step above 0 to give.
    public const int PlainMaterialWorth = 100;

    // Whether the window asks before the automatic selection, and the
    // highest quality it keeps from it.
    public static bool ConfirmAutoSelect = true;
    public static int AutoSelectMaxQuality = 2;

    // What one material brings each of the five attributes besides its own
    // training EXP: the training curve's first step above 0, so that every
    // spare card strengthens by a level.
    public static long MaterialWorth()
    {
        LevelExpSample curve = LevelExpSampleManager.GetInstance().GetSample(Card.TrainingCurve);
        long[] exps = curve == null ? null : curve.exps;
        return exps != null && exps.Length > 1 && exps[1] > 0 ? exps[1] : PlainMaterialWorth;
    }

    public Card selectedCard;
    public List<Card> materials;
    public int substituteSid;
    // What the last strengthening and the last feeding gave back (null
    // when nothing).
    public List<PrizeSample> strengthenRefunds;
    public List<PrizeSample> feedRefunds;
    // The lineup slot the card book opened the card from.
    public int lineupSlot;
    public LineupRecord lineup;
    // Two counters that two strengthening windows reset when they start.
    public int selectedCount;
    public int secondCounter;
    public Card chosenCard;
    public int slotIndex;
    // The kind of the strengthening window opened last.
    public int openedKind = -1;
    // Set when a function jump opened the strengthening on a suggested card.
    public bool openedBySuggestion;

    public static IntensifyManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("IntensifyManager") as IntensifyManager;
    }

    public void SetSelectedCard(Card card) { selectedCard = card; }
    public Card GetSelectedCard() { return selectedCard; }
    public void ClearSelectedCard() { selectedCard = null; }
    public bool HasSelectedCard() { return selectedCard != null; }
    public bool HasNoSelectedCard() { return selectedCard == null; }

    public bool IsSelectedCard(Card card)
    {
        return card != null && selectedCard != null && card.uid == selectedCard.uid;
    }

    public int GetSelectedGroupId() { return selectedCard == null ? 0 : selectedCard.GetSampleGroupId(); }

    public void AddMaterial(Card card)
    {
        if (materials == null) materials = new List<Card>();
        materials.Add(card);
    }

    public bool RemoveMaterial(Card card) { return materials != null && materials.Remove(card); }
    public List<Card> GetMaterials() { return materials; }

    public void ClearMaterials()
    {
        if (materials != null) materials.Clear();
        selectedCount = 0;
        substituteSid = 0;
    }

    public void SetSubstituteSid(int id) { substituteSid = id; }
    public int GetSubstituteSid() { return substituteSid; }

    public bool IsMaterialListEmpty() { return materials == null || materials.Count == 0; }
    public bool IsMaterialListFull() { return !IsMaterialListEmpty() && materials.Count >= MaxMaterials; }
    public bool HasMaterials() { return !IsMaterialListEmpty(); }

    public bool IsMaterial(Card card)
    {
        return materials != null && card != null && materials.Exists(m => m.uid == card.uid);
    }

    public void Reset()
    {
        selectedCard = null;
        materials = null;
        selectedCount = 0;
        substituteSid = 0;
    }

    public void ResetMaterials()
    {
        materials = null;
        substituteSid = 0;
    }

    private static bool IsKind(Card card, int kind) { return SidCategoryManager.GetInstance().IsInCategory(card.sid, kind); }

    public static bool IsKind4Card(Card card) { return IsKind(card, 4); }
    public static bool IsKind3Or4Card(Card card) { return IsKind(card, 3) || IsKind(card, 4); }
    public static bool IsKind1Card(Card card) { return IsKind(card, 1); }

    public List<Card> GetKind4Cards() { return FilterKind4Cards(StorageManager.GetInstance().cards.items); }
    public List<Card> FilterKind4Cards(List<Card> list) { return list.FindAll(IsKind4Card); }

    public static bool IsInArmy(Card card)
    {
        ArmyManager armies = ArmyManager.GetInstance();
        if (armies.CollectArmyCardUids().Contains(card.uid)) return true;
        return armies.substituteUidCache != null && armies.substituteUidCache.Contains(card.uid);
    }

    public static bool IsInvestedCard(Card card)
    {
        return card.exp > 0 || card.training1 > 0 || card.training2 > 0 || card.training3 > 0 || card.training4 > 0
            || card.training5 > 0 || card.breakthrough > 0;
    }

    // A card locked or in the main card's slot (the state's bit 4) and a
    // card that wears equipment serve where they are: the server refuses
    // them as material, and the material list leaves them out.
    public const int HeldStateBit = 4;

    private bool IsExcluded(Card card)
    {
        return IsSelectedCard(card) || IsMaterial(card) || IsInArmy(card) || IsKind(card, 4) || IsKind(card, 3) || IsInvestedCard(card) ||
               (card.state & HeldStateBit) != 0 || card.GetEquipCount() > 0;
    }

    // Not invested, not in use, never of kinds 3 and 4, welcome as material
    // or of quality 1 or 2; each told its storage position.
    public static List<Card> GetCheapCards()
    {
        List<Card> items = StorageManager.GetInstance().cards.items;
        List<Card> cheap = new List<Card>();
        for (int i = 0; i < items.Count; i++)
        {
            Card c = items[i];
            if (IsInvestedCard(c) || c.state > 0 || IsKind3Or4Card(c)) continue;
            if (!IsKind1Card(c) && c.GetQuality() != 1 && c.GetQuality() != 2) continue;
            c.index = i;
            cheap.Add(c);
        }
        return cheap;
    }

    public List<Card> GetFreeCheapCards()
    {
        return GetCheapCards().FindAll(c => !IsSelectedCard(c) && !IsMaterial(c) && !IsInArmy(c));
    }

    private long MaterialPrices()
    {
        long sum = 0;
        PriceSample prices = PriceSampleManager.GetInstance().GetSample(PriceSampleManager.CardStrengthening);
        foreach (Card m in materials) sum += prices.PriceOfQuality(m.GetQuality());
        return sum;
    }

    public string GetMaterialCostText() { return materials == null ? NoCostText : MaterialPrices().ToString(); }

    // The attribute strengthening's cost (1000 a material) and the
    // feeding's (the strengthening price of each material's quality).
    public string GetCostText() { return GetEvolveCostText(); }
    public string GetFeedCostText() { return GetMaterialCostText(); }

    // Every card that may be consumed for the selected card: not itself,
    // not chosen already, in no team, of no kept kind and not invested.
    public List<Card> GetMaterialCandidates()
    {
        return StorageManager.GetInstance().cards.items.FindAll(c => !IsExcluded(c));
    }

    public List<Card> GetAutoFeedMaterials() { return AutoSelectMaterials(); }

    public string GetEvolveCostText() { return materials == null ? NoCostText : ((long)EvolveCostPerMaterial * materials.Count).ToString(); }

    public bool CanPayStrengthen()
    {
        if (materials == null) return false;
        long sum = MaterialPrices();
        return sum > 0 && PlayerManager.GetInstance().player.currency1 >= sum && HasSelectedCard() && HasMaterials();
    }

    public bool CanPayEvolve()
    {
        if (materials == null) return false;
        long sum = (long)EvolveCostPerMaterial * materials.Count;
        return sum > 0 && PlayerManager.GetInstance().player.currency1 >= sum && HasSelectedCard() && HasMaterials();
    }

    public bool CanStartEvolve() { return selectedCard != null && (HasMaterials() || substituteSid != 0); }

    // Cards welcome as material first, then quality 1, then 2; the dearer
    // qualities only once the cheap cards are used up.
    public List<Card> AutoSelectMaterials()
    {
        List<Card> result = new List<Card>();
        int n = MaxMaterials - (materials == null ? 0 : materials.Count);
        if (n <= 0) return result;
        List<Card> cheap = GetCheapCards().FindAll(c => !IsExcluded(c));
        List<Card> ordered = cheap.FindAll(IsKind1Card);
        ordered.AddRange(cheap.FindAll(c => !IsKind1Card(c) && c.GetQuality() == 1));
        ordered.AddRange(cheap.FindAll(c => !IsKind1Card(c) && c.GetQuality() == 2));
        for (int q = 3; q <= 6; q++)
            ordered.AddRange(StorageManager.GetInstance().cards.items.FindAll(c => c.GetQuality() == q && !IsExcluded(c) && !IsKind1Card(c)));
        foreach (Card c in ordered)
        {
            result.Add(c);
            if (--n == 0) break;
        }
        return result;
    }

    // Whether the window keeps a card of the automatic selection.
    public static bool KeepsAutoSelected(Card card) { return card.GetQuality() <= AutoSelectMaxQuality || IsKind1Card(card); }

    public static void RemoveCardsBelowLevel30(List<Card> list) { list.RemoveAll(c => c.GetLevel() < MinMaterialLevel); }

    public static void MoveToFront(List<Card> list, Card card)
    {
        if (card == null) return;
        MoveToEnd(list, card);
        Card first = list[0];
        list[0] = list[list.Count - 1];
        list[list.Count - 1] = first;
    }

    public static bool MoveToEnd(List<Card> list, Card card)
    {
        if (card == null) return false;
        int i = list.FindIndex(c => c.uid == card.uid);
        if (i >= 0) list.RemoveAt(i);
        list.Add(card);
        return true;
    }

    public void OpenIntensifyWindowForCard(int kind, Card card, object opener)
    {
        SetSelectedCard(card);
        OpenIntensifyWindow(kind, opener);
    }

    public void OpenIntensifyWindowOfKind(int kind) { OpenIntensifyWindow(kind, null); }

    private bool SelectedIsMainCard()
    {
        return selectedCard != null && selectedCard.uid == PlayerManager.GetInstance().player.mainCardUid;
    }

    // A live card window is re-targeted through its tab switch; the main
    // card goes to its own window. Kind 400 (the mission routes' way in)
    // always shows the advance tab, for the main card too.
    public void OpenIntensifyWindow(int kind, object opener)
    {
        openedKind = kind;
        WindowManager windows = WindowManager.get_Instance();
        IntensifyCardWindow card = windows.FindWindow<IntensifyCardWindow>();
        bool mainCard = SelectedIsMainCard();
        if (kind == 400)
        {
            if (card != null) card.SwitchTab(3);
            else windows.OpenWindowWithCallback<IntensifyCardWindow>(delegate(IntensifyCardWindow w)
            {
                w.opener = opener;
                w.SetOpenArgument(kind);
                w.SwitchTab(mainCard ? 3 : kind);
            });
            return;
        }
        if (mainCard)
        {
            MaincardStrengWindow main = windows.FindWindow<MaincardStrengWindow>();
            if (main != null) main.Show();
            else if (card == null)
                windows.OpenWindowWithCallback<MaincardStrengWindow>(delegate(MaincardStrengWindow w)
                {
                    w.opener = opener;
                    w.SetOpenArgument(kind);
                    w.Show();
                });
            return;
        }
        if (card != null)
        {
            card.SetOpenArgument(kind);
            card.SwitchTab(kind);
            return;
        }
        windows.OpenWindowWithCallback<IntensifyCardWindow>(delegate(IntensifyCardWindow w)
        {
            w.opener = opener;
            w.SetOpenArgument(kind);
            w.SwitchTab(kind);
        });
    }

    // ---- what the strengthening windows ask ----

    // Set by a way in that wants the window's close to lead to the main menu.
    public bool returnToMainMenu;

    // A card is selected, materials are chosen and the money pays 1000 a
    // material (summed in 64 bits).
    public bool CanAffordStrengthen()
    {
        if (selectedCard == null || IsMaterialListEmpty()) return false;
        return PlayerManager.GetInstance().player.currency1 >= (long)EvolveCostPerMaterial * materials.Count;
    }

    // A card is selected and a duplicate is chosen as material or another
    // advance option (an item) stands in.
    public bool IsAdvanceReady() { return selectedCard != null && (HasMaterials() || substituteSid != 0 || selectedCount > 0); }

    // The cards of the strengthening-material category among the given ones.
    public static List<Card> FilterMaterialCategory(List<Card> cards)
    {
        return cards == null ? new List<Card>() : cards.FindAll(c => c != null && IsKind4Card(c));
    }

    // A tab change: the selected card stays only when it suits the new kind
    // (no advance for the main card or a card at its last stage, no
    // inheritance for the main card); the materials, the count and the
    // return flag always go.
    public void ResetForKind(int kind)
    {
        if (selectedCard != null)
        {
            if (kind == 3 && (SelectedIsMainCard() || IsLevelReached(selectedCard))) selectedCard = null;
            else if (kind == 5 && SelectedIsMainCard()) selectedCard = null;
        }
        ResetMaterials();
        selectedCount = 0;
        returnToMainMenu = false;
    }

    // A card whose rule allows no further stage, or that has none.
    private static bool IsLevelReached(Card card)
    {
        return CardRuleTable.get_Instance().IsMaxStage(card);
    }

    public void OnPageChanged(int page)
    {
        switch (page)
        {
            case 3:
                if (selectedCard != null && !SelectedIsMainCard() && !IsLevelReached(selectedCard)) ResetMaterials();
                else Reset();
                break;
            case 4:
                ResetMaterials();
                break;
            case 5:
                if (SelectedIsMainCard()) Reset();
                else ResetMaterials();
                break;
        }
    }
}
