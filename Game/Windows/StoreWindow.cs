// The player's storehouse, beside the item shop and the row of the
// player's gift boxes. The goods on sale stand in one list; three tabs show
// the props held, the equipment held, and the suits whose pieces can be
// taken in exchange. From here the filters, the equipment's resolve and sell
// screens and the exchange window open. The props tab carries a badge of the
// props of type 2 usable at the player's level, the suit tab a red dot while
// some kind-5 offer can be paid now.
using System;
using System.Collections.Generic;
using System.Globalization;
using NuvraEngine;

public class StoreWindow : WindowBase, IItemListOwner
{
    public GiftBoxStrip giftBoxStrip;
    // The line over the gift boxes saying what a tap and a box's mark do,
    // shown while there are boxes.
    public GameObject boxLegend;
    public ItemScrollListA goodsList;
    public StorePropListView propList;
    public GameObject itemPrefab;

    public TabBar tabBar;
    public StoreEquipListView equipList;
    public DelegateListView suitList;
    public GameObject suitItemPrefab;
    public GameObject suitPage;
    public GameObject suitRedDot;
    public UITextLabel badgeLabel;
    public UITextLabel countLabel;
    public GameObject siftObject;
    public GameObject resolveObject;
    public GameObject sellObject;
    // The line of the timed storage under the prop list.
    public TimedStoragePanel timedPanel;

    // The tabs are named by their one-based place.
    public const string PropTabName = "1";
    public const string EquipTabName = "2";
    public const string SuitTabName = "3";
    public const int PropTab = 0;
    public const int EquipTab = 1;
    public const int SuitTab = 2;
    public const string ResolveButton = "resolve";
    public const string ExchangeButton = "exchange";
    public const string CountSeparator = "/";
    public const string ResolveRefusedKey = "store_resolve_level";
    public const string ExchangedKey = "store_suit_exchanged";
    public const int EquipListKind = 8;
    public const int PropListKind = 3;
    public const int UsableBadgePropType = 2;
    // The resolve screen is for players below this level.
    public const int ResolveLevelLimit = 60;
    public const int SuitPieces = 5;
    public const int SuitSidCategory = 2;
    public const int SuitMinQuality = 4;
    public const float SuitRestoreDelay = 0.05f;
    // The timed storage shows on the prop tab while this switch is open.
    public const int TimedStorageSwitch = 7;
    public static readonly int[] EquipGroupKinds = { 1, 2, 3, 4 };

    [NonSerialized] public List<Equip> equips = new List<Equip>();
    [NonSerialized] public List<Prop> props = new List<Prop>();
    [NonSerialized] public List<List<Exchange>> suitGroups = new List<List<Exchange>>();
    [NonSerialized] public int initialTab;
    [NonSerialized] public int propStamp = -1;
    [NonSerialized] public int equipStamp = -1;
    [NonSerialized] public float suitListOffset;
    [NonSerialized] public SortCondition currentCondition;
    // Set once the first show has made the tabs; a later show is the store
    // shown again from a window opened over it.
    [NonSerialized] public bool tabsMade;
    [NonSerialized] public int shownBadge;
    [NonSerialized] public int propRebuilds;
    [NonSerialized] public int suitRebuilds;

    public GameObject ItemPrefab { get { return itemPrefab; } }

    public const string LevelShopButton = "levelShop";
    public const string ShopButton = "shop";
    public const string SiftButton = "sift";
    public const string SellButton = "sell";
    public const string SiftTextKey = "store_sift";
    // The goods list shows the level shop instead of the general shop.
    [System.NonSerialized] public bool levelShopShown;

    // The level shop can be renewed now at no price: its list has come and
    // the next renewal costs nothing.
    public static bool CanRefreshFree()
    {
        ShopManager shops = ShopManager.GetInstance();
        return shops.levelShopKnown && shops.levelShopRefreshCost <= 0;
    }

    public override void OnInit()
    {
        base.OnInit();
        WindowManager.get_Instance().storeWindow = this;
    }

    public void SetInitialTab(int position) { initialTab = position; }

    public override void OnBegin()
    {
        if (suitList != null)
        {
            suitList.ownerWindow = this;
            StoreWindow self = this;
            suitList.SetItemFunction(delegate(GameObject item, int index) { return self.FillSuitItem(item, index); });
        }
        if (giftBoxStrip != null) giftBoxStrip.Init(this);
        if (boxLegend != null) boxLegend.SetActive(giftBoxStrip != null && giftBoxStrip.boxes.Count > 0);
        ShowGoods();
        StorageManager storage = StorageManager.GetInstance();
        SortManager sort = SortManager.GetInstance();
        if (!tabsMade)
        {
            tabsMade = true;
            BuildSuitList();
            equipStamp = storage.equipVersion;
            propStamp = storage.propVersion;
            SortConditionManager.GetInstance().CreateCondition(PropListKind);
            SortConditionManager.GetInstance().CreateCondition(EquipListKind);
            if (tabBar != null)
            {
                tabBar.listener = this;
                int at = initialTab >= 0 && initialTab < tabBar.tabs.Length ? initialTab : 0;
                if (at < tabBar.tabs.Length && tabBar.tabs[at] != null)
                {
                    // A selection that stands from an earlier life is made
                    // again, so the tab's page is shown.
                    tabBar.ClearSelectionField();
                    tabBar.SelectTab(tabBar.tabs[at]);
                }
            }
            else RefreshTab();
            if (TimedStorageOpen()) timedPanel.Init(this);
        }
        if (sort.storageEquipsChanged || equipStamp != storage.equipVersion || propStamp != storage.propVersion)
        {
            sort.storageEquipsChanged = false;
            RefreshTab();
        }
        GuideManager.GetInstance().ContinueSubGuide();
        ShowUsablePropBadge();
        ShowRedDot();
        MaskWindow.Unlock();
    }

    // The shop's goods; a list without data is left as it was.
    public void ShowGoods()
    {
        if (goodsList == null) return;
        goodsList.ownerWindow = this;
        ShopManager shops = ShopManager.GetInstance();
        List<Goods> goods = levelShopShown ? shops.GetKind2Goods() : shops.GetKind1View();
        goodsList.SetItemsIfAny(goods == null ? null : goods.ConvertAll(g => (object)g).ToArray());
    }

    // The goods, then the selected tab's page.
    public void ShowLists()
    {
        ShowGoods();
        RefreshTab();
    }

    public int SelectedTab { get { return tabBar == null ? PropTab : Math.Max(PropTab, tabBar.GetSelectedIndex()); } }

    // The selected tab's page made again, after what the bag holds has
    // changed or a filter changed what it shows. The suit page is kept while
    // the store is shown again (its list is remade by the exchange).
    public void RefreshTab()
    {
        int tab = SelectedTab;
        if (tab == EquipTab) ShowEquipTab();
        else if (tab == SuitTab) { if (!hiddenByNext && !shownAgain) ShowSuitTab(); }
        else ShowPropTab();
    }

    public void ShowEquipTab()
    {
        StorageManager storage = StorageManager.GetInstance();
        equipStamp = storage.equipVersion;
        currentCondition = SortConditionManager.GetInstance().GetCondition(EquipListKind);
        SortManager sort = SortManager.GetInstance();
        equips = sort.GroupEquips(sort.SortEquips(storage.GetEquipItems(), currentCondition), EquipGroupKinds);
        if (equipList != null)
        {
            equipList.ownerWindow = this;
            equipList.ClearItems();
            equipList.SetEquips(equips);
        }
        ShowCount(equips.Count, storage.GetEquipCapacity(), PiecesHeldKey);
    }

    public void ShowPropTab()
    {
        StorageManager storage = StorageManager.GetInstance();
        propStamp = storage.propVersion;
        currentCondition = SortConditionManager.GetInstance().GetCondition(PropListKind);
        props = SortManager.GetInstance().SortProps(storage.GetPropItems(), currentCondition);
        MoveTypeTwoFirst(props, p => p.GetPropType());
        propRebuilds++;
        if (propList != null)
        {
            propList.ownerWindow = this;
            propList.Clear();
            propList.SetProps(props);
        }
        ShowCount(props.Count, storage.GetPropCapacity(), KindsHeldKey);
        ShowUsablePropBadge();
    }

    public void ShowSuitTab()
    {
        if (suitList != null)
        {
            suitListOffset = suitList.transform.localPosition.y;
            suitList.Reload(suitGroups.Count);
            StoreWindow self = this;
            StartCoroutine(SceneLoader.DelayCall(delegate { if (!self.isDestroyed) self.RestoreSuitListPosition(); }, SuitRestoreDelay));
        }
        suitRebuilds++;
        ShowRedDot();
    }

    public void RestoreSuitListPosition()
    {
        if (suitList == null) return;
        suitList.transform.localPosition = new Vector3(0f, suitListOffset, 0f);
        UIPanel clip = suitList.GetComponent<UIPanel>();
        if (clip != null) clip.clipOffset = new Vector2(0f, -suitListOffset);
    }

    public GameObject FillSuitItem(GameObject item, int index)
    {
        if (item == null)
        {
            if (suitItemPrefab == null || suitList == null) return null;
            item = UIToolkitUtil.AddChild(suitList.gameObject, suitItemPrefab);
            item.SetActive(true);
        }
        SuitItem suit = item.GetComponent<SuitItem>();
        if (suit != null && index >= 0 && index < suitGroups.Count)
        {
            suit.owner = this;
            suit.Init(suitGroups[index]);
        }
        return item;
    }

    public void BuildSuitList()
    {
        SidCategoryManager categories = SidCategoryManager.GetInstance();
        EquipSampleManager equipSamples = EquipSampleManager.GetInstance();
        suitGroups = GroupSuits(ExchangeManager.GetInstance().GetCategory5EquipOffers(),
            delegate(Exchange e)
            {
                ExchangeSample s = e.GetSample();
                return s == null ? null : equipSamples.GetSample(s.itemSid);
            },
            delegate(int sid) { return categories.ContainsSid(sid, SuitSidCategory); });
    }

    // The offers gathered by their piece's set, in the order the sets are
    // first met; a set is a suit only with exactly five offers. A piece is
    // offered only outside the excluded category, of quality 4 or more and
    // worn by anyone (its wearer list is the single 0).
    public static List<List<T>> GroupSuits<T>(IEnumerable<T> offers, Func<T, EquipSample> pieceOf, Func<int, bool> excluded)
    {
        List<int> keys = new List<int>();
        Dictionary<int, List<T>> bySet = new Dictionary<int, List<T>>();
        foreach (T offer in offers)
        {
            EquipSample piece = pieceOf(offer);
            if (piece == null || excluded(piece.sid) || piece.quality < SuitMinQuality) continue;
            if (piece.wearerList == null || piece.wearerList.Length != 1 || piece.wearerList[0] != 0) continue;
            List<T> group;
            if (!bySet.TryGetValue(piece.setId, out group))
            {
                group = new List<T>();
                bySet[piece.setId] = group;
                keys.Add(piece.setId);
            }
            group.Add(offer);
        }
        List<List<T>> suits = new List<List<T>>();
        foreach (int key in keys)
            if (bySet[key].Count == SuitPieces) suits.Add(bySet[key]);
        return suits;
    }

    // Each item of the type is taken out and put first as the walk meets it,
    // so they all stand first, the one met last at the very front.
    public static void MoveTypeTwoFirst<T>(List<T> list, Func<T, int> typeOf)
    {
        for (int i = 0; i < list.Count; i++)
        {
            T item = list[i];
            if (typeOf(item) != UsableBadgePropType) continue;
            list.RemoveAt(i);
            list.Insert(0, item);
        }
    }

    public static bool HasExchangeableOffer()
    {
        ExchangeManager exchanges = ExchangeManager.GetInstance();
        foreach (Exchange e in exchanges.GetCategory5Offers())
            if (exchanges.GetMaxTakeTimes(e) >= 1) return true;
        return false;
    }

    private bool TimedStorageOpen()
    {
        return timedPanel != null && TimedSwitchManager.GetInstance().IsOpenNow(TimedStorageSwitch);
    }

    public static bool MayOpenResolve(int playerLevel) { return playerLevel < ResolveLevelLimit; }

    public void ShowUsablePropBadge()
    {
        Player p = PlayerManager.GetInstance().player;
        shownBadge = StorageManager.GetInstance().CountUsableProps(UsableBadgePropType, p == null ? 0 : p.level);
        if (badgeLabel == null) return;
        badgeLabel.text = shownBadge.ToString(CultureInfo.InvariantCulture);
        badgeLabel.gameObject.SetActive(shownBadge > 0);
    }

    private void ShowRedDot()
    {
        if (suitRedDot != null) suitRedDot.SetActive(HasExchangeableOffer());
    }

    // The props tab counts the kinds of prop held, the equipment tab the
    // pieces, each against its room; the caption says which.
    public const string KindsHeldKey = "store_held_caption";
    public const string PiecesHeldKey = "store_held_pieces_caption";

    private void ShowCount(int count, int capacity, string captionKey)
    {
        if (countLabel == null) return;
        countLabel.text = count.ToString(CultureInfo.InvariantCulture) + CountSeparator + capacity.ToString(CultureInfo.InvariantCulture);
        Transform caption = countLabel.transform.Find("Caption");
        UITextLabel captionLabel = caption == null ? null : caption.GetComponent<UITextLabel>();
        if (captionLabel != null) captionLabel.text = TextTableManager.GetInstance().GetText(captionKey);
    }

    public override void ToggleChanged(GameObject toggle, bool on)
    {
        if (!on || toggle == null) return;
        string name = toggle.name;
        int tab = name == EquipTabName ? EquipTab : name == SuitTabName ? SuitTab : name == PropTabName ? PropTab : -1;
        if (tab < 0) return;
        SetActive(siftObject, tab != SuitTab);
        SetActive(countLabel == null ? null : countLabel.gameObject, tab != SuitTab);
        SetActive(resolveObject, tab == EquipTab);
        SetActive(sellObject, tab == EquipTab);
        SetActive(suitPage, tab == SuitTab);
        SetActive(timedPanel == null ? null : timedPanel.gameObject, tab == PropTab && TimedStorageOpen());
        SetActive(propList == null ? null : propList.gameObject, tab == PropTab);
        SetActive(equipList == null ? null : equipList.gameObject, tab == EquipTab);
        CloseSiftWindowOfTab(tab);
        StorageManager storage = StorageManager.GetInstance();
        if (tab == PropTab)
        {
            if (propList == null || propList.props == null || propList.props.Count == 0 || propStamp != storage.propVersion) ShowPropTab();
            else ShowCount(props.Count, storage.GetPropCapacity(), KindsHeldKey);
        }
        else if (tab == EquipTab)
        {
            GuideManager.GetInstance().NextGuideStep();
            if (equipList == null || equipList.equips == null || equipList.equips.Count == 0 || equipStamp != storage.equipVersion) ShowEquipTab();
            else ShowCount(equips.Count, storage.GetEquipCapacity(), PiecesHeldKey);
        }
        else ShowSuitTab();
    }

    private static void SetActive(GameObject o, bool on)
    {
        if (o != null) o.SetActive(on);
    }

    // A filter left open under the store belongs to the tab it sifts.
    private void CloseSiftWindowOfTab(int tab)
    {
        WindowBase below = previousWindow;
        if (below == null || below.isDestroyed) return;
        if ((tab == EquipTab && below is SiftEquipWindow) || (tab == PropTab && below is SiftPropWindow)) below.CloseWindow();
    }

    public void ExchangeSuitPiece(int offerSid)
    {
        StoreExchangePort port = PortRegistry.get_Instance().GetPort<StoreExchangePort>();
        if (port == null)
        {
            MaskWindow.Unlock();
            return;
        }
        StoreWindow self = this;
        port.Access(offerSid, 1, delegate { self.OnExchangeReply(); });
    }

    public void OnExchangeReply()
    {
        WindowManager.get_Instance().ShowMessageLine(TextTableManager.GetInstance().GetText(ExchangedKey));
        if (!isDestroyed)
        {
            BuildSuitList();
            ShowSuitTab();
        }
        MaskWindow.Unlock();
    }

    public void OnExchangeWindowClosed()
    {
        if (!isDestroyed) ShowSuitTab();
    }

    // The store stands on the common background.
    public const string Background = BackGroundWindow.Common;

    public override void PlayOpenSound()
    {
        base.PlayOpenSound();
        BackGroundWindow.ChangeTo(Background);
    }

    // Hidden behind another window the row goes on dropping its boxes; the
    // store's own close stops it.
    public override void OnClosed()
    {
        if (closeRequested && giftBoxStrip != null) giftBoxStrip.StopTimer();
        if (closeRequested && timedPanel != null) timedPanel.StopTimer();
        base.OnClosed();
    }

    public const string ExpandButton = "expand";
    [System.NonSerialized] public int expansions;

    public override void ButtonClicked(GameObject button)
    {
        // A prop row shows its detail itself, and its use button uses it; a
        // goods row shows what it sells, and its buy button buys; a suit
        // piece's button asks for its exchange.
        if (button != null && (button.GetComponent<PropListItem>() != null || button.GetComponent<PropUseButton>() != null
            || button.GetComponent<ExchangeOfferButton>() != null)) return;
        if (button != null && (button.GetComponent<GoodsShopRow>() != null || button.GetComponent<ShopBuyButton>() != null)) return;
        // An equipment row opens its detail itself, and its buttons act.
        if (button != null && (button.GetComponent<EquipListItem>() != null || button.GetComponent<EquipActionButton>() != null)) return;
        StoreItem row = button == null ? null : button.GetComponent<StoreItem>();
        if (row != null && row.prop != null)
        {
            Prop shown = row.prop;
            if (GiftPackContentWindow.IsPack(shown))
            {
                GiftPackContentWindow.ShowPack(shown);
                return;
            }
            WindowManager.get_Instance().OpenPopupWithCallback<PropAttrWindow>(delegate(PropAttrWindow w) { w.Init(shown); });
            return;
        }
        if (row != null && row.goods != null)
        {
            BuyGoods(row.goods);
            return;
        }
        if (row != null)
        {
            MaskWindow.Unlock();
            return;
        }
        base.ButtonClicked(button);
    }

    public const string BoughtKey = "store_goods_bought";

    // A goods row asks the buy box how many (up to the purchases left, or
    // a hundred without a limit); the count chosen is bought on the server
    // and the lists show what it brought.
    public void BuyGoods(Goods goods)
    {
        StoreWindow self = this;
        int left = goods.GetRemainingBuyCount();
        Action<MessageHandle> bought = delegate(MessageHandle h) { self.OnBuyChosen(goods, h); };
        WindowManager.get_Instance().OpenPopupWithCallback<BuyWindow>(delegate(BuyWindow w)
        {
            if (left < 0) w.InitDefault(goods, goods.GetCostType(), bought);
            else w.Init(goods, left, 1, goods.GetCostType(), bought);
        });
    }

    public void OnBuyChosen(Goods goods, MessageHandle h)
    {
        if (h.dismissed == 1 || h.value < 1) return;
        StoreWindow self = this;
        PortRegistry.get_Instance().GetPort<BuyCountPort>().Access(goods.sid, h.value, delegate(int id, int n)
        {
            goods.boughtCount += n;
            WindowManager.get_Instance().ShowMessageLine(
                TextTableManager.GetInstance().GetTextWithTwoArgs(BoughtKey, goods.GetName(), (goods.GetItemCount() * n).ToString(System.Globalization.CultureInfo.InvariantCulture)));
            if (!self.isDestroyed) self.ShowLists();
        });
    }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == GiftBoxWindowBase.CloseName)
        {
            GuideManager.GetInstance().NextGuideStep();
            CloseWindow();
        }
        else if (buttonName == SiftButton)
        {
            if (equipList != null && equipList.gameObject.activeSelf)
                WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<SiftEquipWindow>(delegate(SiftEquipWindow w) { w.Init(2, EquipListKind); });
            else SiftPropWindow.Open();
        }
        else if (buttonName == ResolveButton)
        {
            Player p = PlayerManager.GetInstance().player;
            if (!MayOpenResolve(p == null ? 0 : p.level))
            {
                TextTableManager texts = TextTableManager.GetInstance();
                MessageWindow.ShowWithCallback(texts.GetText(ResolveRefusedKey), null);
            }
            else WindowManager.get_Instance().OpenWindowHidePrevious<EquipResolveWindow>();
        }
        else if (buttonName == ExchangeButton)
        {
            StoreWindow self = this;
            WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<ExChangeWindow>(delegate(ExChangeWindow w)
            {
                w.SelectTab(1);
                w.onClosedCallbacks.Add(delegate { self.OnExchangeWindowClosed(); });
            });
        }
        // The equipment's sell screen over the store, whose close shows it
        // again.
        else if (buttonName == SellButton)
            WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<SellWindow>(delegate(SellWindow w) { w.Init(SellWindow.EquipMode); });
        else if (buttonName == ShopButton) WindowManager.get_Instance().OpenWindowHidePrevious<ShopWindow>();
        else if (buttonName == LevelShopButton)
        {
            StoreWindow self = this;
            PortRegistry.get_Instance().GetPort<LevelShopPort>().Access(delegate
            {
                MaskWindow.Unlock();
                if (self.isDestroyed) return;
                self.levelShopShown = true;
                self.ShowLists();
            });
        }
        else if (buttonName == ExpandButton)
        {
            StoreWindow self = this;
            PortRegistry.get_Instance().GetPort<StorageExpandPort>().Access(delegate { self.expansions++; });
        }
    }
}
