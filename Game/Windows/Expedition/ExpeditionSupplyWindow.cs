// Where the player readies an expedition fight: the first army's ten places
// (five in the line-up, five substitutes), each card with the HP it kept;
// the supply points and what the collective actions cost; the army's
// power, formation and beast. A wounded card's tap heals it and a fallen
// card's tap revives it for supply points; Heal all heals every wounded
// card that still stands; a card dragged onto another place changes the
// order. Fight and the boosted challenge start the stage's fight.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class ExpeditionSupplyWindow : WindowBase
{
    public const string CloseName = "close";
    public const string HealAllName = "healAll";
    public const string FightName = "fight";
    public const string BoostName = "boost";
    public const string HealShortKey = "expedition_heal_short";
    public const string ReviveShortKey = "expedition_revive_short";
    public const string BoostShortKey = "expedition_boost_short";
    public const string NoWoundedKey = "expedition_no_wounded";
    public const string NoneAliveKey = "expedition_none_alive";
    public const string FormationKey = "expedition_formation";
    public const string BeastPrefix = RoleView.IconPrefix;
    public const int HealKind = 1;
    public const int ReviveKind = 2;
    public const int HealAllKind = 4;
    public const int BoostKind = 6;
    public const int ReviveSound = 600064;
    public const int HealAllSound = 600065;
    public const int Places = 10;
    public static readonly Vector3 SlotScale = new Vector3(0.58f, 0.56f, 1f);

    public UITextLabel supplyLabel;
    public UITextLabel healAllCostLabel;
    // Shut while no living card is wounded, saying so when tapped.
    public ButtonBase healAllButton;
    // Says on the screen why Heal all is shut, while it is; optional.
    public GameObject healAllShutNote;
    public UITextLabel boostCostLabel;
    public UITextLabel powerLabel;
    public UITextLabel formationLabel;
    public UITextLabel beastNameLabel;
    public UITextureImage beastSprite;
    public GameObject slotGrid;
    public GameObject slotPrefab;
    public GameObject emptySlotPrefab;
    public GameObject hpBarPrefab;

    [NonSerialized] public List<Card> cards = new List<Card>();
    [NonSerialized] public List<RoleView> portraits = new List<RoleView>();
    [NonSerialized] public GameObject placeholder;
    // What the last tap or button asked of the supply port, and its answer.
    [NonSerialized] public int supplyRequests;
    [NonSerialized] public int supplyAnswers;
    [NonSerialized] public int orderAnswers;

    private static Action<RoleView> pressCallback;

    private static ExpeditionManager Expedition { get { return ExpeditionManager.get_Instance(); } }
    private static ExpeditionConfig Config { get { return Expedition.config; } }

    public static Card FindCard(int slot, List<Card> cards)
    {
        if (cards == null) return null;
        foreach (Card c in cards) if (c != null && c.teamSlot == slot) return c;
        return null;
    }

    public bool AnyAlive()
    {
        foreach (Card c in cards) if (c != null && c.currentHp > 0) return true;
        return false;
    }

    public bool AnyWoundedAlive()
    {
        foreach (Card c in cards) if (c != null && c.currentHp > 0 && c.currentHp != c.maxHp) return true;
        return false;
    }

    public override void Refresh()
    {
        ShowSupply();
        Set(healAllCostLabel, Config.healAllCost.ToString());
        Set(boostCostLabel, Config.boostCost.ToString());
        Army army = ArmyManager.GetInstance().GetFirstArmy();
        if (army == null) return;
        Set(powerLabel, army.GetCombatPowerWithSubstitutes(100).ToString());
        cards = army.GetCardsWithSlots();
        cards.RemoveAll(c => c == null);
        portraits.Clear();
        if (pressCallback == null) pressCallback = OnCardPressed;
        if (slotGrid != null)
        {
            // A refresh again (the window manager refreshes the top window
            // after some pushes) replaces the places instead of adding ten
            // more.
            for (int c = slotGrid.transform.childCount - 1; c >= 0; c--)
                UIToolkitUtil.DestroyAndDetach(slotGrid.transform.GetChild(c).gameObject);
            placeholder = ExpeditionSlots.AddEmpty(slotGrid, emptySlotPrefab, -1, SlotScale, false);
            if (placeholder != null) placeholder.SetActive(false);
            for (int i = 0; i < Places; i++) AddSlot(i, FindCard(i, cards));
            ExpeditionSlots.Reposition(slotGrid);
        }
        Card beast = army.GetBeast();
        if (beast != null)
        {
            if (beastSprite != null) ResourcesManager.get_Instance().LoadBundle(BeastPrefix + beast.GetIconId(), beastSprite);
            Set(beastNameLabel, beast.GetName());
        }
        ShowHealAll();
        FormationSample formation = FormationSampleManager.GetInstance().GetSample(army.formationSid);
        Set(formationLabel, TextTableManager.GetInstance().GetTextWithOneArg(FormationKey, formation == null ? "" : formation.name));
    }

    private void AddSlot(int i, Card card)
    {
        if (card == null || slotPrefab == null)
        {
            ExpeditionSlots.AddEmpty(slotGrid, emptySlotPrefab, i, SlotScale, true);
            return;
        }
        GameObject slot = UIToolkitUtil.AddChild(slotGrid, slotPrefab);
        slot.SetActive(true);
        slot.transform.localScale = SlotScale;
        slot.name = GameUtil.FormatNumber(i);
        ExpeditionDragCard drag = slot.GetComponent<ExpeditionDragCard>();
        if (drag != null) drag.window = this;
        int max = CardManager.GetInstance().GetTotalAttr(card).GetHp();
        int hp = Expedition.HasRecord(card.uid) ? Expedition.GetRecordValue(card.uid) : max;
        card.maxHp = max;
        card.currentHp = hp;
        RoleView view = slot.GetComponent<RoleView>();
        if (view != null)
        {
            portraits.Add(view);
            view.Init(card, this, pressCallback);
            ExpeditionSlots.Dress(view);
            view.SetTint(hp == 0);
        }
        ExpeditionSlots.AddBar(slot, hpBarPrefab, card, max <= 0 ? 0f : hp * 1.0f / max, true);
    }

    private void ShowSupply() { Set(supplyLabel, Expedition.supply.ToString()); }

    private static void Set(UITextLabel label, string text)
    {
        if (label != null) label.text = text ?? "";
    }

    private static void Line(string text) { WindowManager.get_Instance().ShowMessageLine(text); }

    private static string Text(string key) { return TextTableManager.GetInstance().GetText(key); }

    private static string TextWithCost(string key, int cost)
    {
        return TextTableManager.GetInstance().GetTextWithOneArg(key, cost.ToString());
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    // A whole card's tap does nothing; a wounded card is healed and a
    // fallen one revived when the supply points reach the cost, else the
    // cost is named and nothing is sent.
    public static void OnCardPressed(RoleView view)
    {
        ExpeditionSupplyWindow owner = view == null ? null : view.ownerWindow as ExpeditionSupplyWindow;
        Card card = view == null ? null : view.card;
        if (owner == null || card == null || card.currentHp == card.maxHp)
        {
            MaskWindow.Unlock();
            return;
        }
        bool fallen = card.currentHp == 0;
        int cost = fallen ? Config.reviveCost : Config.healCost;
        if (!Expedition.HasSupply(cost))
        {
            Line(TextWithCost(fallen ? ReviveShortKey : HealShortKey, cost));
            return;
        }
        int kind = fallen ? ReviveKind : HealKind;
        owner.supplyRequests++;
        PortRegistry.get_Instance().GetPort<ExpeditionShopBuyPort>().Access(delegate(bool ok)
        {
            if (!owner.isDestroyed)
            {
                owner.supplyAnswers++;
                if (ok) owner.Restored(view, kind, cost);
            }
            MaskWindow.Unlock();
        }, card.uid, kind);
    }

    // Heal all is lit only while it has a wounded card to heal.
    private void ShowHealAll()
    {
        if (healAllButton == null) return;
        bool none = !AnyWoundedAlive();
        healAllButton.offText = none ? Text(NoWoundedKey) : null;
        healAllButton.SetDisabled(none);
        if (healAllShutNote != null) healAllShutNote.SetActive(none);
    }

    private void Restored(RoleView view, int kind, int cost)
    {
        Card card = view.card;
        ExpeditionHpBar bar = ExpeditionSlots.BarOf(view.gameObject);
        if (kind == ReviveKind) SoundManager.GetInstance().PlaySound(ReviveSound);
        card.currentHp = card.maxHp;
        Expedition.RemoveRecord(card.uid);
        if (bar != null) bar.PlayRestore();
        if (kind == ReviveKind) view.SetTint(false);
        Expedition.SpendSupply(cost);
        ShowSupply();
        ShowHealAll();
    }

    public override void ButtonClicked(string buttonName)
    {
        switch (buttonName)
        {
            case CloseName:
                CloseWindow();
                return;
            case HealAllName:
                HealAll();
                return;
            case FightName:
                Fight();
                return;
            case BoostName:
                Boost();
                return;
            default:
                MaskWindow.Unlock();
                return;
        }
    }

    private void HealAll()
    {
        if (!AnyWoundedAlive())
        {
            Line(Text(NoWoundedKey));
            return;
        }
        int cost = Config.healAllCost;
        if (!Expedition.HasSupply(cost))
        {
            Line(TextWithCost(HealShortKey, cost));
            return;
        }
        ExpeditionSupplyWindow self = this;
        supplyRequests++;
        PortRegistry.get_Instance().GetPort<ExpeditionShopBuyPort>().Access(delegate(bool ok)
        {
            if (!self.isDestroyed)
            {
                self.supplyAnswers++;
                if (ok) self.AllHealed(cost);
            }
            MaskWindow.Unlock();
        }, HealAllKind);
    }

    // A fallen card stays fallen; every other one is whole again.
    private void AllHealed(int cost)
    {
        SoundManager.GetInstance().PlaySound(HealAllSound);
        Expedition.SpendSupply(cost);
        ShowSupply();
        foreach (RoleView view in portraits)
        {
            Card card = view == null ? null : view.card;
            if (card == null || card.currentHp == 0) continue;
            Expedition.RemoveRecord(card.uid);
            bool wounded = card.currentHp != card.maxHp;
            card.currentHp = card.maxHp;
            ExpeditionHpBar bar = ExpeditionSlots.BarOf(view.gameObject);
            if (bar != null && wounded) bar.PlayRestore();
        }
        ShowHealAll();
    }

    private void Fight()
    {
        if (!AnyAlive())
        {
            Line(Text(NoneAliveKey));
            return;
        }
        ExpeditionSupplyWindow self = this;
        PortRegistry.get_Instance().GetPort<ExpeditionShopCommandPort>().Access(delegate
        {
            ExpeditionManager.expeditionBattle = true;
            if (!self.isDestroyed) self.CloseWindow();
        });
    }

    // The boosted challenge's points are not taken here: the state asked
    // after the fight brings the new supply.
    private void Boost()
    {
        int cost = Config.boostCost;
        if (!Expedition.HasSupply(cost))
        {
            Line(TextWithCost(BoostShortKey, cost));
            return;
        }
        if (!AnyAlive())
        {
            Line(Text(NoneAliveKey));
            return;
        }
        ExpeditionSupplyWindow self = this;
        PortRegistry.get_Instance().GetPort<ExpeditionShopBuyPort>().Access(delegate(bool ok)
        {
            if (ok)
            {
                ExpeditionManager.expeditionBattle = true;
                if (!self.isDestroyed) self.CloseWindow();
            }
            else MaskWindow.Unlock();
        }, BoostKind);
    }

    // --- the order by drag ------------------------------------------------------

    // The placeholder holds the dragged card's place while it is carried.
    public void HoldPlace(string slotName)
    {
        if (placeholder == null) return;
        placeholder.name = slotName;
        placeholder.SetActive(true);
        ExpeditionSlots.Reposition(slotGrid);
    }

    public void ReleasePlace()
    {
        if (placeholder != null) placeholder.SetActive(false);
    }

    // The two places exchange their cards at once; the server is asked to
    // keep the new order, and a refusal puts them back.
    public void Exchange(GameObject dragged, GameObject target)
    {
        int a = GameUtil.ParseInt(dragged.name), b = GameUtil.ParseInt(target.name);
        ArmyManager armies = ArmyManager.GetInstance();
        // A served team lists only the places it fills: both rows are made
        // whole first, so that a card can move onto an empty place.
        Army first = armies.GetFirstArmy();
        MakeRowsWhole(first);
        Army edited = ArmyManager.CloneArmy(first);
        edited.SwapPositions(a, b);
        armies.workingArmy = edited;
        SwapNames(dragged, target);
        ExpeditionSupplyWindow self = this;
        PortRegistry.get_Instance().GetPort<ExpeditionArmyPort>().Access(edited, delegate(bool ok)
        {
            if (ok) armies.GetFirstArmy().SwapPositions(a, b);
            else if (!self.isDestroyed && dragged != null && target != null) self.SwapNames(dragged, target);
            if (!self.isDestroyed) self.orderAnswers++;
            MaskWindow.Unlock();
        });
    }

    public static void MakeRowsWhole(Army army)
    {
        army.mainUids = Army.FullRow(army.mainUids);
        army.substituteUids = Army.FullRow(army.substituteUids);
    }

    private void SwapNames(GameObject x, GameObject y)
    {
        string n = x.name;
        x.name = y.name;
        y.name = n;
        ExpeditionSlots.Reposition(slotGrid);
    }
}
