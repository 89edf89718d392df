// The sell screen: the cards or the equipment the player may sell, on two
// tabs, each list sorted the same fixed way. The player ticks items one by
// one or lets the window tick every cheap untouched one; the coins label
// shows the coins held and what the ticked items bring, and the sell
// button sells them all in one request. Valuable or upgraded cards and
// good equipment are only sold after a warning is confirmed.
using System.Collections.Generic;
using System.Globalization;
using System.Text;
using NuvraEngine;

public class SellWindow : TitledWindow
{
    public const string TitleKey = "title_sell";
    public override string TitleTextKey { get { return TitleKey; } }

    public const string CardTabName = "cards";
    public const string EquipTabName = "equips";
    public const string SellName = "sell";
    public const string SelectAllName = "selectAll";
    public const string CloseName = "Close";
    public const string DismantleName = "dismantle";

    public const int CardMode = 0;
    public const int EquipMode = 1;
    // One screen of each list: the hint shows when the list is longer.
    public const int CardsOnScreen = 9;
    public const int EquipsOnScreen = 15;
    public const int SoldSound = 600019;
    public const int QualityWarned = 4;
    public const int NeverSoldState = 4;

    // The coins label: the coins, then the total of the selection.
    public const string CoinsSuffix = " + 0";
    public const string CoinsSeparator = " + ";
    // The request: "card,<uid>,...;equip,<uid>,...".
    public const string CardOpening = "card";
    public const string EquipOpening = "equip";
    public const string ItemSeparator = ",";
    public const string PartSeparator = ";";
    public const string WarningSeparator = "\n";
    public static readonly Vector3 WarningTextAt = new Vector3(-190f, 45f, 0f);

    public static readonly string[] CardWarningKeys =
    {
        "sell_warn_quality", "sell_warn_level", "sell_warn_training", "sell_warn_skill", "sell_warn_tier", "sell_warn_star_soul",
    };
    public const string WarningEndUpgradedKey = "sell_warn_end_upgraded";
    public const string WarningEndRareKey = "sell_warn_end_rare";
    public const string EquipWarningKey = "sell_warn_equip";
    public const string ResultKey = "sell_result";
    public const string EquipResultKey = "sell_result_equips";
    // The amount in the result text.
    public const string AmountOpening = "";
    public const string AmountClosing = "";
    public const string CardsChosenKey = "sell_auto_cards";
    public const string NoCardsChosenKey = "sell_auto_cards_none";
    public const string EquipsChosenKey = "sell_auto_equips";
    public const string NoEquipsChosenKey = "sell_auto_equips_none";
    public const string NoCardsKey = "sell_empty_cards";
    public const string NoEquipsKey = "sell_empty_equips";
    public const string Background = MailWindow.BackgroundName;

    public GameObject cardItemPrefab;
    public GameObject equipItemPrefab;
    public SellCardContainer cardList;
    public SellEquipContainer equipList;
    public GameObject scrollHint;
    // The line over an empty list, saying what the player holds is kept.
    public UITextLabel emptyLabel;
    // The dismantling's button, on the equipment tab only.
    public GameObject dismantleButton;
    public UITextLabel coinsLabel;
    public TabBar tabBar;
    public ButtonBase sellButton;

    [System.NonSerialized] public List<Card> sortedCards = new List<Card>();
    [System.NonSerialized] public List<Equip> sortedEquips = new List<Equip>();
    [System.NonSerialized] public List<object> sellable = new List<object>();
    [System.NonSerialized] public readonly List<object> selection = new List<object>();
    // What the window sells: 0 the card storage's cards.
    [System.NonSerialized] public int mode;

    // The lists take their items from this window's templates.
    public override void OnInit()
    {
        base.OnInit();
        if (cardList != null) cardList.ownerWindow = this;
        if (equipList != null) equipList.ownerWindow = this;
        if (tabBar != null) tabBar.listener = this;
    }

    public void Init(int openMode)
    {
        mode = openMode;
        ShowCoins(null);
        SetSellEnabled(false);
    }

    // The first begin selects the mode's tab; shown again after another
    // window covered it, the tab and its selection stay.
    public override void OnBegin()
    {
        if (tabBar != null && tabBar.selectedTab == null) SelectModeTab();
        GuideManager.GetInstance().ShowGuide();
        MaskWindow.Unlock();
    }

    public override void PlayOpenSound()
    {
        base.PlayOpenSound();
        BackGroundWindow.ChangeTo(Background);
    }

    public override void Refresh() { Reset(0); }

    private void SelectModeTab()
    {
        if (tabBar == null || mode < 0 || mode >= tabBar.tabs.Length || tabBar.tabs[mode] == null) return;
        tabBar.SelectTab(tabBar.tabs[mode]);
    }

    // ---- the tabs ----

    public override void ToggleChanged(GameObject toggle, bool on)
    {
        string name = toggle == null ? "" : toggle.name;
        if (name == CardTabName && on) ShowCards();
        else if (name == EquipTabName && on) ShowEquips();
        else if (name == CardTabName && cardList != null) cardList.Clear();
        else if (name == EquipTabName && equipList != null) equipList.Clear();
        selection.Clear();
        UpdateSellValue();
    }

    public static SortCondition ListCondition()
    {
        SortCondition c = new SortCondition();
        c.siftConditions = new Condition[0];
        c.sortCondition = new Condition(Condition.SortType, new[] { 3, 1 });
        return c;
    }

    private void ShowCards()
    {
        mode = CardMode;
        if (dismantleButton != null) dismantleButton.SetActive(false);
        sortedCards = SortManager.GetInstance().SortCards(StorageManager.GetInstance().GetCardItems(), ListCondition());
        List<Card> cards = FilterSellableCards(sortedCards, MainCardUid(), InTeam);
        sellable = cards.ConvertAll(c => (object)c);
        SetHint(cards.Count > CardsOnScreen);
        SetEmpty(cards.Count == 0, NoCardsKey);
        if (cardList != null) cardList.Reload(cards);
    }

    private void ShowEquips()
    {
        mode = EquipMode;
        if (dismantleButton != null) dismantleButton.SetActive(true);
        sortedEquips = SortManager.GetInstance().SortEquips(StorageManager.GetInstance().GetEquipItems(), ListCondition());
        List<Equip> equips = FilterSellableEquips(sortedEquips);
        sellable = equips.ConvertAll(e => (object)e);
        SetHint(equips.Count > EquipsOnScreen);
        SetEmpty(equips.Count == 0, NoEquipsKey);
        if (equipList != null) equipList.Reload(equips);
    }

    private void SetHint(bool on) { if (scrollHint != null) scrollHint.SetActive(on); }

    // The line saying how to pick, shown only over a list to pick from.
    public GameObject tickHint;

    // Under it, which items the select-all ticks on the shown tab.
    public UITextLabel cheapHint;
    public const string CheapCardsKey = "sell_cheap_cards";
    public const string CheapEquipsKey = "sell_cheap_equips";

    private void SetEmpty(bool empty, string key)
    {
        if (tickHint != null) tickHint.SetActive(!empty);
        if (cheapHint != null)
        {
            cheapHint.gameObject.SetActive(!empty);
            cheapHint.text = WindowManager.Text(mode == EquipMode ? CheapEquipsKey : CheapCardsKey);
        }
        if (emptyLabel == null) return;
        emptyLabel.gameObject.SetActive(empty);
        if (empty) emptyLabel.text = WindowManager.Text(key);
    }

    private static string MainCardUid()
    {
        Player p = PlayerManager.GetInstance().player;
        return p == null ? null : p.mainCardUid;
    }

    private static bool InTeam(Card c) { return ArmyManager.GetInstance().IsCardInTeam(c.uid); }

    // The cards that may be sold, in the list's order: not marked unsellable,
    // not the main card, with a price, wearing nothing. A card of a team is
    // left out too: selling it would leave the team a hole.
    public static List<Card> FilterSellableCards(IEnumerable<Card> list, string mainUid, System.Func<Card, bool> inTeam)
    {
        List<Card> kept = new List<Card>();
        foreach (Card c in list)
        {
            if (c == null || (c.state & 1) != 0 || c.uid == mainUid || c.GetSellPrice() == 0 || c.GetEquipCount() > 0
                || c.HasStateFlag(NeverSoldState) || (inTeam != null && inTeam(c))) continue;
            kept.Add(c);
        }
        return kept;
    }

    // The equipment that may be sold: not worn, not marked, not bound.
    public static List<Equip> FilterSellableEquips(IEnumerable<Equip> list)
    {
        List<Equip> kept = new List<Equip>();
        foreach (Equip e in list)
        {
            if (e == null || (e.stateBits & 1) != 0 || (e.stateBits & NeverSoldState) != 0 || e.GetBoundValue() >= 1) continue;
            kept.Add(e);
        }
        return kept;
    }

    // ---- the selection ----

    public bool IsSelected(object item) { return item != null && selection.Contains(item); }
    public void AddCard(Card card) { Add(card); }
    public void RemoveCard(Card card) { Remove(card); }
    public void AddEquip(Equip equip) { Add(equip); }
    public void RemoveEquip(Equip equip) { Remove(equip); }
    // The cells' way in: cards and pieces share the one selection.
    public void AddSelected(object item) { Add(item); }
    public void RemoveSelected(object item) { Remove(item); }
    public void RefreshSelection() { UpdateSellValue(); }

    private void Add(object item)
    {
        if (item != null && !selection.Contains(item)) selection.Add(item);
        UpdateSellValue();
    }

    private void Remove(object item)
    {
        selection.Remove(item);
        UpdateSellValue();
    }

    public static int SellValue(IEnumerable<object> items)
    {
        int total = 0;
        foreach (object o in items)
        {
            Card c = o as Card;
            Equip e = o as Equip;
            if (c != null) total += c.GetSellPrice();
            else if (e != null) total += e.GetSellPrice();
        }
        return total;
    }

    public void UpdateSellValue()
    {
        int total = SellValue(selection);
        SetSellEnabled(total != 0);
        ShowCoins(total);
    }

    private void ShowCoins(int? total)
    {
        if (coinsLabel == null) return;
        string coins = Coins().ToString(CultureInfo.InvariantCulture);
        coinsLabel.text = total.HasValue ? coins + CoinsSeparator + total.Value.ToString(CultureInfo.InvariantCulture) : coins + CoinsSuffix;
    }

    private static int Coins()
    {
        Player p = PlayerManager.GetInstance().player;
        return p == null ? 0 : p.currency1;
    }

    // A shut Sell says, when tapped, that nothing is chosen.
    public const string NoneChosenKey = "sell_none_chosen";

    private void SetSellEnabled(bool on)
    {
        if (sellButton == null) return;
        sellButton.SetDisabled(!on);
        sellButton.offText = on ? null : WindowManager.Text(NoneChosenKey);
    }

    // ---- the buttons ----

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == SellName) Sell();
        else if (buttonName == SelectAllName) SelectAll();
        else if (buttonName == CloseName) CloseWindow();
        // The dismantling stands over the hidden screen, which shows the
        // pieces left when it closes.
        else if (buttonName == DismantleName && mode == EquipMode) WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<EquipResolveWindow>(null);
        else MaskWindow.Unlock();
    }

    private void Sell()
    {
        string warning = mode == CardMode ? BuildCardWarning(selection) : "";
        if (warning.Length > 0)
        {
            WindowManager.get_Instance().OpenPopupWithCallback<MessageWindow>(InitCardWarning);
            return;
        }
        foreach (object o in selection)
        {
            Equip e = o as Equip;
            if (e != null && e.GetQuality() > 3)
            {
                WindowManager.get_Instance().OpenPopupWithCallback<MessageWindow>(InitEquipWarning);
                return;
            }
        }
        SendSell();
    }

    // Six scans over the ticked cards, each adding its line at the first
    // card it matches, then the closing line: the upgraded one when any but
    // the quality scan matched. Empty when nothing matched.
    public static string BuildCardWarning(IList<object> items)
    {
        StringBuilder text = new StringBuilder();
        bool warned = false, upgraded = false;
        TextTableManager texts = TextTableManager.GetInstance();
        for (int scan = 0; scan < CardWarningKeys.Length; scan++)
        {
            foreach (object o in items)
            {
                Card c = o as Card;
                if (c == null || !MatchesScan(c, scan)) continue;
                warned = true;
                if (scan > 0) upgraded = true;
                text.Append(WarningSeparator).Append(texts.GetText(CardWarningKeys[scan]));
                break;
            }
        }
        if (!warned) return "";
        text.Append(WarningSeparator).Append(texts.GetText(upgraded ? WarningEndUpgradedKey : WarningEndRareKey));
        return text.ToString();
    }

    private static bool MatchesScan(Card c, int scan)
    {
        switch (scan)
        {
            case 0: return c.GetQuality() >= QualityWarned;
            case 1: return c.GetLevel() > 1;
            case 2: return c.training1 > 0 || c.training2 > 0 || c.training3 > 0 || c.training4 > 0 || c.training5 > 0;
            case 3: return c.GetTotalSkillExp() > 0;
            case 4: return c.GetTierValue() > 0;
            default:
                List<StarSoul> souls = c.GetWornStarSouls();
                return souls != null && souls.Count > 0;
        }
    }

    public void InitCardWarning(MessageWindow w)
    {
        if (w.messageLabel != null)
        {
            w.messageLabel.pivot = (UIWidget.Pivot)3;
            w.messageLabel.alignment = 1;
        }
        w.Init(2, WindowManager.Text(WindowManager.CancelTextKey), WindowManager.Text(WindowManager.ConfirmTextKey), BuildCardWarning(selection),
            OnSellConfirmed);
        if (w.messageLabel != null) w.messageLabel.transform.localPosition = WarningTextAt;
    }

    public void InitEquipWarning(MessageWindow w)
    {
        w.Init(2, WindowManager.Text(WindowManager.CancelTextKey), WindowManager.Text(WindowManager.ConfirmTextKey), WindowManager.Text(EquipWarningKey),
            OnSellConfirmed);
    }

    public void OnSellConfirmed(MessageHandle h)
    {
        if (h == null || h.resultCode == 0) return;
        SendSell();
    }

    private void SendSell()
    {
        SellWindow self = this;
        PortRegistry.get_Instance().GetPort<ItemSellPort>().Access(BuildSellArgument(selection), delegate(int amount) { self.OnSellReply(amount); });
    }

    public static string BuildSellArgument(IEnumerable<object> items)
    {
        StringBuilder cards = new StringBuilder(CardOpening), equips = new StringBuilder(EquipOpening);
        foreach (object o in items)
        {
            Card c = o as Card;
            Equip e = o as Equip;
            if (c != null) cards.Append(ItemSeparator).Append(c.uid);
            else if (e != null) equips.Append(ItemSeparator).Append(e.uid);
        }
        return cards + PartSeparator + equips;
    }

    public void OnSellReply(int amount)
    {
        SoundManager.GetInstance().PlaySound(SoldSound);
        SellWindow self = this;
        string text = ResultText(mode, amount);
        WindowManager.get_Instance().OpenPopupWithCallback<MessageWindow>(delegate(MessageWindow w)
        {
            w.Init(1, WindowManager.Text(WindowManager.ConfirmTextKey), null, text, delegate(MessageHandle h) { if (!self.isDestroyed) self.Reset(0); });
        });
    }

    // The result names what the tab sold: cards or equipment.
    public static string ResultText(int shownMode, int amount)
    {
        string key = shownMode == EquipMode ? EquipResultKey : ResultKey;
        return TextTableManager.GetInstance().GetTextWithOneArg(key, AmountOpening + amount.ToString(CultureInfo.InvariantCulture) + AmountClosing);
    }

    // After a sale (or a refresh): the coins anew, nothing ticked, and the
    // shown tab built again from the storage the server has updated.
    public void Reset(int unused)
    {
        ShowCoins(null);
        SetSellEnabled(false);
        selection.Clear();
        if (tabBar == null) return;
        tabBar.ClearSelectionField();
        if (mode == CardMode || mode == EquipMode) SelectModeTab();
    }

    // Every cheap untouched item of the shown list.
    public void SelectAll()
    {
        selection.Clear();
        selection.AddRange(AutoSelection(sellable, mode));
        if (mode == CardMode && cardList != null) cardList.RefillAll();
        if (mode == EquipMode && equipList != null) equipList.RefillAll();
        string key = mode == CardMode ? (selection.Count == 0 ? NoCardsChosenKey : CardsChosenKey)
                                      : (selection.Count == 0 ? NoEquipsChosenKey : EquipsChosenKey);
        WindowManager.get_Instance().ShowMessageLine(WindowManager.Text(key));
        UpdateSellValue();
    }

    public const int FodderCategory = 3;

    // Cards: the strengthening fodder, and cards of quality 1 or 2 never
    // levelled, trained or taught (a card without skills counts as never
    // taught). Equipment: quality 1 or 2 and not bound.
    public static List<object> AutoSelection(IEnumerable<object> list, int shownMode)
    {
        List<object> chosen = new List<object>();
        foreach (object o in list)
        {
            Card c = o as Card;
            Equip e = o as Equip;
            if (shownMode == EquipMode && e != null)
            {
                if ((e.GetQuality() == 1 || e.GetQuality() == 2) && e.GetBoundValue() < 1) chosen.Add(e);
            }
            else if (shownMode == CardMode && c != null)
            {
                if (SidCategoryManager.GetInstance().IsInCategory(c.sid, FodderCategory) || IsCheapAndUntouched(c)) chosen.Add(c);
            }
        }
        return chosen;
    }

    private static bool IsCheapAndUntouched(Card c)
    {
        int q = c.GetQuality();
        bool untaught = c.skills2 == null || c.skills2.Length == 0 || c.skills2[0] == null || c.skills2[0].exp <= 0;
        return (q == 1 || q == 2) && c.exp <= 1 && c.training1 <= 0 && c.training2 <= 0 && c.training3 <= 0 && c.training4 <= 0
               && c.training5 <= 0 && untaught;
    }
}
