// The player's card storage. Its card tab lists every stored card under the
// player's sort and filter settings of the storage's list kind, with the
// count against the storage's room; the exchange tab lists the card
// exchange offers whose required prop the player holds, and its badge
// counts the offers that can be made now. Its buttons open the card
// pictures, the filter, the resolve and the sell windows.
//
// Opened by the team editor on an empty position (kind 1) it is the choice
// of that position's card instead: the stored cards no position of the
// army being edited holds, as fixed portraits; a tap hands the card to the
// team editor and closes the window.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class CardStoreWindow : WindowBase
{
    public const string CloseName = "Close";
    public const string SiftName = "sift";
    public const string ResolveName = "resolve";
    public const string SellName = "sell";
    public const string PicturesName = "pictures";
    public const string CollectionName = "collection";
    public const string CardTabName = "CardTab";
    public const string ExchangeTabName = "ExchangeTab";
    public const string CountSeparator = "/";
    public const string ExchangedKey = "card_store_exchanged";
    public const string HeroRoadKey = "card_store_hero_road";
    public const string NotReadyKey = "card_store_not_ready";
    public const string ExchangePortKey = "StoreExchangePort";
    public const int ListKind = 7;
    public const int TeamChoiceKind = 1;
    public const int CloseGuideStep = 104006000;
    public const int CardTab = 0;
    public const int ExchangeTab = 1;

    // The team editor's choice.
    public RoleView[] views = new RoleView[0];
    public GameObject choiceRoot;

    // The full storage.
    public GameObject storageRoot;
    public TabBar tabBar;
    public UITextLabel cardCountLabel;
    public CardPortraitListView cardList;
    public CardExchangeList exchangeList;
    public GameObject exchangeItemPrefab;
    [NonSerialized] public SortCondition sortCondition;
    public GameObject cardTabPanel;
    [NonSerialized] public List<Card> sortedCards;
    [NonSerialized] public List<Exchange> exchangeOffers = new List<Exchange>();
    public GameObject exchangeBadge;
    [NonSerialized] public Card pendingCard;
    public bool openExchangeTab;
    [NonSerialized] public int storageVersion = -1;
    // How often each list was built, for whoever checks that a list was kept.
    [NonSerialized] public int cardListBuilds;
    [NonSerialized] public int exchangeListBuilds;

    [NonSerialized] public int kind;
    [NonSerialized] public int index;
    [NonSerialized] private bool picked;

    private bool IsTeamChoice { get { return kind == TeamChoiceKind; } }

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
        if (choiceRoot != null) choiceRoot.SetActive(IsTeamChoice);
        if (storageRoot != null) storageRoot.SetActive(!IsTeamChoice);
        if (IsTeamChoice) BeginTeamChoice();
        else BeginStorage();
        MaskWindow.Unlock();
    }

    private void BeginTeamChoice()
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
    }

    private void BeginStorage()
    {
        RefreshExchangeBadge();
        if (exchangeList != null) exchangeList.createItem = CreateExchangeItem;
        if (!closedByAnimation)
        {
            SortConditionManager.GetInstance().CreateCondition(ListKind);
            if (tabBar != null)
            {
                tabBar.listener = this;
                SelectTab(CardTab);
            }
        }
        SortManager sort = SortManager.GetInstance();
        bool kept = closedByAnimation && StorageManager.GetInstance().cardVersion == storageVersion && sortedCards != null && !sort.cardStorageChanged;
        if (!kept)
        {
            sort.cardStorageChanged = false;
            if (SelectedTab() == ExchangeTab) RefreshExchangeList();
            else RefreshCardList();
        }
        if (openExchangeTab) SelectTab(ExchangeTab);
    }

    private int SelectedTab() { return tabBar == null ? CardTab : tabBar.GetSelectedIndex(); }

    private void SelectTab(int tab)
    {
        if (tabBar == null || tab >= tabBar.tabs.Length || tabBar.tabs[tab] == null) return;
        tabBar.listener = this;
        tabBar.SelectTab(tabBar.tabs[tab]);
    }

    public override void Refresh()
    {
        if (SelectedTab() == ExchangeTab) RefreshExchangeList();
        else RefreshCardList();
    }

    // Every stored card under the list kind's conditions, and the count
    // against the storage's room.
    public void RefreshCardList()
    {
        StorageManager storage = StorageManager.GetInstance();
        sortCondition = SortConditionManager.GetInstance().GetCondition(ListKind);
        sortedCards = SortManager.GetInstance().SortCards(storage.GetCardItems(), sortCondition);
        storageVersion = storage.cardVersion;
        cardListBuilds++;
        if (cardList != null)
        {
            cardList.ownerWindow = this;
            cardList.SetCards(sortedCards);
        }
        if (cardCountLabel != null) cardCountLabel.text = CountText(sortedCards.Count, storage.GetCardCapacity());
        if (moreHint != null)
        {
            bool more = sortedCards.Count > CardChooseWindow.CardsInView;
            moreHint.gameObject.SetActive(more);
            if (more) moreHint.text = TextTableManager.GetInstance().GetTextWithOneArg(CardChooseWindow.MoreKey, sortedCards.Count - CardChooseWindow.CardsInView);
        }
    }

    // Says how many cards stand below the two rows in view.
    public UITextLabel moreHint;

    public static string CountText(int count, int capacity) { return count + CountSeparator + capacity; }

    // The card offers whose required prop the player holds, in the
    // exchange manager's order.
    public void RefreshExchangeList()
    {
        exchangeOffers = CardPropExchangeManager.GetInstance().GetUsableOffers();
        exchangeListBuilds++;
        if (exchangeList != null) exchangeList.Reload(exchangeOffers.Count);
        RefreshExchangeBadge();
    }

    public static ExchangeSample SampleOf(Exchange e)
    {
        if (e == null) return null;
        try { return ExchangeSampleManager.GetInstance().GetSample(e.sid); }
        catch (ConfigException) { return null; }
    }

    public GameObject CreateExchangeItem(GameObject item, int at)
    {
        if (item == null && exchangeList != null && exchangeItemPrefab != null)
        {
            item = UIToolkitUtil.AddChild(exchangeList.gameObject, exchangeItemPrefab);
            item.SetActive(true);
        }
        CardExchangeItem row = item == null ? null : item.GetComponent<CardExchangeItem>();
        if (row != null && at >= 0 && at < exchangeOffers.Count)
        {
            row.owner = this;
            row.Init(exchangeOffers[at]);
        }
        RefreshExchangeBadge();
        if (at == 0) GuideManager.GetInstance().ShowGuide();
        return item;
    }

    // The offers that can be made now.
    public void RefreshExchangeBadge()
    {
        if (exchangeBadge == null) return;
        int n = IncreaseManager.GetInstance().CountCardExchanges();
        // The badge shows before its label is looked up: a hidden badge's
        // label is not found.
        exchangeBadge.SetActive(n > 0);
        if (n <= 0) return;
        UITextLabel label = exchangeBadge.GetComponentInChildren<UITextLabel>();
        if (label != null) label.text = n.ToString();
    }

    // One exchange of the offer; a card it gives is counted into the hero
    // road when the server has made it.
    public void Exchange(Exchange offer, Card card)
    {
        GuideManager.GetInstance().ShowGuide();
        pendingCard = card;
        StoreExchangePort port = PortRegistry.get_Instance().GetPort(ExchangePortKey) as StoreExchangePort;
        if (port == null || offer == null)
        {
            pendingCard = null;
            MaskWindow.Unlock();
            return;
        }
        port.Access(offer.sid, 1, OnExchanged);
    }

    public void OnExchanged()
    {
        if (pendingCard != null)
        {
            if (HeroRoadManager.GetInstance().AddCard(pendingCard))
                WindowManager.get_Instance().ShowMessageLine(WindowManager.Text(HeroRoadKey));
            pendingCard = null;
        }
        WindowManager.get_Instance().ShowMessageLine(WindowManager.Text(ExchangedKey));
        if (!isDestroyed) RefreshExchangeList();
        MaskWindow.Unlock();
    }

    public override void ToggleChanged(GameObject toggle, bool on)
    {
        if (!on || toggle == null) return;
        if (toggle.name == CardTabName)
        {
            SetActive(cardCountLabel == null ? null : cardCountLabel.gameObject, true);
            SetActive(cardTabPanel, true);
            if (StorageManager.GetInstance().cardVersion != storageVersion || openExchangeTab || sortedCards == null) RefreshCardList();
        }
        else if (toggle.name == ExchangeTabName)
        {
            GuideManager.GetInstance().NextGuideStep();
            SetActive(cardCountLabel == null ? null : cardCountLabel.gameObject, false);
            SetActive(cardTabPanel, false);
            RefreshExchangeList();
        }
    }

    private static void SetActive(GameObject o, bool on)
    {
        if (o != null) o.SetActive(on);
    }

    // Shown again after the storage changed (a sale, a resolve), the list is
    // dropped here and built again when the window begins.
    public override void PlayOpenSound()
    {
        if (!IsTeamChoice && StorageManager.GetInstance().cardVersion != storageVersion)
        {
            if (cardList != null) cardList.Clear();
            sortedCards = null;
        }
        base.PlayOpenSound();
        if (!IsTeamChoice) BackGroundWindow.ChangeTo(BackGroundWindow.Common);
    }

    public override void ButtonClicked(GameObject button)
    {
        RoleView view = button == null ? null : button.GetComponent<RoleView>();
        if (IsTeamChoice && view != null && view.card != null)
        {
            Pick(view);
            return;
        }
        Transform parent = button == null ? null : button.transform.parent;
        CardExchangeItem row = parent == null ? null : parent.GetComponent<CardExchangeItem>();
        if (!IsTeamChoice && row != null && button.name == CardExchangeItem.ExchangeName)
        {
            // An exchange button does the exchange itself after this handler.
            if (button.GetComponent<ExchangeButton>() == null) row.Click();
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
        if (team != null && kind == TeamChoiceKind) team.ReplaceSelectedCard(chosen);
    }

    // The sell screen on its card tab and the resolve window over the
    // storage, whose closes show it again with the cards left.
    public override void ButtonClicked(string buttonName)
    {
        WindowManager windows = WindowManager.get_Instance();
        switch (buttonName)
        {
            case CloseName:
                GuideManager guide = GuideManager.GetInstance();
                if (!IsTeamChoice && guide.IsCurrentStep(CloseGuideStep)) guide.NextGuideStep();
                CloseWindow();
                return;
            case SiftName:
                SiftCardWindow.Open(this, SiftCardWindow.StorageType, ListKind);
                return;
            // The resolve and the sell stand over the hidden storage, which
            // comes back when they close.
            case ResolveName:
                windows.OpenWindowHidePreviousWithCallback<ResolveWindow>(OpenResolve);
                return;
            case SellName:
                windows.OpenWindowHidePreviousWithCallback<SellWindow>(OpenSell);
                return;
            // The collection of every card met, a tab a category, over the
            // hidden storage.
            case CollectionName:
                windows.OpenWindowHidePreviousWithCallback<CardCollectionWindow>(OpenCollection);
                return;
            // The pictures of the cards the tab lists, in its order.
            case PicturesName:
                if (sortedCards == null || sortedCards.Count == 0) break;
                List<CardPictureEntry> entries = sortedCards.ConvertAll(CardPictureEntry.Of);
                windows.OpenWindowHidePreviousWithCallback<CardPictureWindow>(delegate(CardPictureWindow w) { w.Init(entries, 0); });
                return;
        }
        MaskWindow.Unlock();
    }

    private static readonly Action<ResolveWindow> OpenResolve = delegate(ResolveWindow w)
    {
        GuideManager.GetInstance().NextGuideStep();
        w.InitEmptySelection();
    };

    private static readonly Action<CardCollectionWindow> OpenCollection = delegate(CardCollectionWindow w) { };

    private static readonly Action<SellWindow> OpenSell = delegate(SellWindow w) { w.Init(SellWindow.CardMode); };
}
