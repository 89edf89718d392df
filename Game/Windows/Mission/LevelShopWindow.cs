// The level shop: twelve places, four a row, each opening at its player
// level, filled with the goods of shop 2 in order; a place past the goods
// stays empty. A tap on an open place buys its goods (the count asked for),
// and a paid renewal, once confirmed, offers the goods again. The balances
// and the three props the shop's goods are spent on are shown under it.
// Each goods shows its own picture and its price beside the mark of what
// it is paid in; a place with neither goods nor a lock is not drawn.
using System;
using NuvraEngine;

public class LevelShopWindow : WindowBase
{
    public const int ShopId = ShopManager.LevelShopKind;
    public const int Slots = 12;
    public const float SlotDx = 137f;
    public const float SlotDy = 155f;
    public const string RefreshName = "refresh";
    public const string CloseName = "close";
    public const string SlotPrefix = "slot";
    public const string LockKey = "level_shop_lock";
    public const string RefreshQuestionKey = "level_shop_refresh_question";
    public const string NotEnoughKey = "level_shop_not_enough";
    public const string NextRefreshKey = "level_shop_next";
    public const string RefreshCountPrefix = "Renewals done: ";
    public const string RefreshCostPrefix = "Next renewal: ";
    // The renewal is paid in gems: its price names them.
    public const string RefreshCurrencyKey = "buy_currency_2";
    public const string GoodsIconPrefix = "icon/";
    public const string NoneHeld = "none";
    public const string PropIconPrefix = "icon/";
    public const string Background = "Textures/levelup_back";
    public const int BuyMode = 2;
    public static readonly int[] CountedProps = { 71131, 71232, 71151 };
    // The level each place opens at.
    public static readonly int[] Thresholds = ShopManager.LevelShopPlaceLevels;

    public UITextureImage background;
    public Transform grid;
    public GameObject slotPrefab;
    public UITextLabel gemLabel;
    public UITextLabel moneyLabel;
    public UITextLabel[] propLabels = new UITextLabel[0];
    public UITextureImage[] propIcons = new UITextureImage[0];
    public UITextLabel refreshCountLabel;
    public UITextLabel refreshCostLabel;
    public UITextLabel nextRefreshLabel;
    [NonSerialized] public StoreItem[] items = new StoreItem[Slots];
    [NonSerialized] public GameObject[] locks = new GameObject[Slots];
    [NonSerialized] public int fills;

    public static Vector3 SlotPosition(int i) { return new Vector3(i % 4 * SlotDx, -(i / 4) * SlotDy, 0f); }

    // Built once, with the window's object.
    void Start() { BuildSlots(); }

    public void BuildSlots()
    {
        if (background != null && ResourcesManager.get_Instance() != null) ResourcesManager.get_Instance().LoadBundle(Background, background);
        for (int i = 0; i < Slots; i++) MakeSlot(i);
    }

    private void MakeSlot(int i)
    {
        if (items[i] != null || slotPrefab == null || grid == null) return;
        GameObject o = (GameObject)Instantiate(slotPrefab);
        o.name = SlotPrefix + i;
        o.transform.parent = grid;
        o.transform.localPosition = SlotPosition(i);
        o.transform.localScale = Vector3.one;
        o.SetActive(true);
        items[i] = o.GetComponent<StoreItem>();
        if (items[i] != null) items[i].ownerWindow = this;
        Transform lockMark = o.transform.FindChild("Lock");
        locks[i] = lockMark == null ? null : lockMark.gameObject;
        Transform lockLabel = lockMark == null ? null : lockMark.FindChild("Label");
        UITextLabel label = lockLabel == null ? null : lockLabel.GetComponent<UITextLabel>();
        if (label != null) label.text = TextTableManager.GetInstance().GetTextWithOneArg(LockKey, Thresholds[i]);
    }

    public override void OnBegin()
    {
        PortRegistry.get_Instance().GetPort<LevelShopPort>().Access(FillSlots);
    }

    public void FillSlots()
    {
        MaskWindow.Unlock();
        if (!HasObject || isDestroyed) return;
        fills++;
        System.Collections.Generic.List<Goods> goods = ShopManager.GetInstance().GetKind2Goods();
        Player me = PlayerManager.GetInstance().player;
        int level = me == null ? 0 : me.level;
        for (int i = 0; i < Slots; i++)
        {
            MakeSlot(i);
            StoreItem item = items[i];
            bool locked = level < Thresholds[i];
            bool shown = !locked && i < goods.Count;
            if (locks[i] != null) locks[i].SetActive(locked);
            if (item == null) continue;
            item.gameObject.SetActive(locked || shown);
            if (shown) ShowGoods(item, goods[i]);
            Transform content = item.transform.FindChild("Goods");
            if (content != null) content.gameObject.SetActive(shown);
            if (item.GetComponent<BoxCollider>() != null) item.GetComponent<BoxCollider>().enabled = shown;
        }
        RefreshLabels();
    }

    public void RefreshLabels()
    {
        Player me = PlayerManager.GetInstance().player;
        ShopManager shops = ShopManager.GetInstance();
        if (me != null)
        {
            SetText(gemLabel, me.currency2.ToString());
            SetText(moneyLabel, me.currency1.ToString());
        }
        // Each prop with its picture and name beside how many are held.
        StorageManager storage = StorageManager.GetInstance();
        PropSampleManager samples = PropSampleManager.GetInstance();
        ResourcesManager resources = ResourcesManager.get_Instance();
        for (int i = 0; i < propLabels.Length && i < CountedProps.Length; i++)
        {
            int held = storage.GetPropCount(CountedProps[i]);
            bool known = !samples.IsRowMissing(CountedProps[i]);
            string count = held > 0 ? held.ToString() : NoneHeld;
            SetText(propLabels[i], known ? samples.GetSample(CountedProps[i]).name + ": " + count : count);
            if (known && resources != null && i < propIcons.Length && propIcons[i] != null)
                resources.LoadBundle(PropIconPrefix + samples.GetSample(CountedProps[i]).iconId, propIcons[i]);
        }
        SetText(refreshCountLabel, RefreshCountPrefix + shops.levelShopRefreshCount);
        SetText(refreshCostLabel, RefreshCostPrefix + shops.levelShopRefreshCost + " " + WindowManager.Text(RefreshCurrencyKey));
        SetText(nextRefreshLabel, WindowManager.Text(NextRefreshKey));
    }

    private static void SetText(UITextLabel label, string text) { if (label != null) label.text = text; }

    // The goods's name and price, its picture by its icon and the mark of
    // the currency it costs beside the price.
    private static void ShowGoods(StoreItem item, Goods entry)
    {
        item.SetGoods(entry);
        Transform icon = item.transform.FindChild("Goods/Icon");
        UITextureImage picture = icon == null ? null : icon.GetComponent<UITextureImage>();
        GoodsSample sample = entry.GetSample();
        if (picture != null && sample != null && ResourcesManager.get_Instance() != null)
            ResourcesManager.get_Instance().LoadBundle(GoodsIconPrefix + entry.GetIconId(), picture);
        Transform mark = item.transform.FindChild("Goods/Currency");
        UIAtlasSprite currency = mark == null ? null : mark.GetComponent<UIAtlasSprite>();
        object[] row = sample == null ? null : BuyWindow.CurrencyRow(entry.GetCostType());
        if (currency != null)
        {
            currency.gameObject.SetActive(row != null);
            if (row != null) currency.spriteName = (string)row[2];
        }
    }

    public override void PlayOpenSound() { }

    public override void ButtonClicked(GameObject button)
    {
        StoreItem slot = button == null ? null : button.GetComponent<StoreItem>();
        if (slot != null)
        {
            Buy(slot.goods);
            return;
        }
        string name = button == null ? "" : button.name;
        switch (name)
        {
            case RefreshName:
                AskRefresh();
                return;
            case CloseName:
                CloseWindow();
                return;
        }
        MaskWindow.Unlock();
    }

    // The goods of an open place, the count asked for (up to what its limit
    // leaves); the purchase shows in the labels.
    private void Buy(Goods goods)
    {
        if (goods == null || goods.GetSample() == null)
        {
            MaskWindow.Unlock();
            return;
        }
        int limit = goods.GetBuyLimit();
        int most = limit > 0 ? Math.Max(0, limit - goods.boughtCount) : StaminaSupplyWindow.SmallMost;
        LevelShopWindow self = this;
        WindowManager.get_Instance().OpenPopupWithCallback<BuyWindow>(w => w.Init(goods, most, 1, BuyMode,
            delegate(MessageHandle h)
            {
                if (h.dismissed == 1) return;
                PortRegistry.get_Instance().GetPort<BuyCountPort>().Access(goods.sid, h.value, delegate(int id, int n)
                {
                    goods.boughtCount += n;
                    if (self != null && self.HasObject) self.RefreshLabels();
                    MaskWindow.Unlock();
                });
            }));
    }

    // The renewal asks first; a confirmed one the gems can pay renews the
    // shop, one they cannot is told.
    private void AskRefresh()
    {
        int cost = ShopManager.GetInstance().levelShopRefreshCost;
        LevelShopWindow self = this;
        string question = TextTableManager.GetInstance().GetTextWithOneArg(RefreshQuestionKey, cost);
        WindowManager.get_Instance().OpenPopupWithCallback<MessageWindow>(w => w.Init(2, WindowManager.Text(WindowManager.CancelTextKey),
            WindowManager.Text(WindowManager.ConfirmTextKey), question, delegate(MessageHandle h)
            {
                if (h.resultCode == 0)
                {
                    MaskWindow.Unlock();
                    return;
                }
                Player me = PlayerManager.GetInstance().player;
                if (me == null || me.currency2 < cost)
                {
                    WindowManager.get_Instance().ShowMessageLine(WindowManager.Text(NotEnoughKey));
                    return;
                }
                PortRegistry.get_Instance().GetPort<LevelShopPort>().AccessRefresh(delegate { if (self != null) self.FillSlots(); else MaskWindow.Unlock(); });
            }));
    }
}
