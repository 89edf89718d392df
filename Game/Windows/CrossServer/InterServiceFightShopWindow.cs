// The cross-server fight's exchange shop: twelve goods places, four a row,
// each open from a player level; the player's exchange points above them.
// The goods come from the server's shop lists; a place whose level is not
// reached shows its lock; a place without goods is not drawn.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class InterServiceFightShopWindow : WindowBase
{
    public const int ShopKind = 10;
    public const int BuyMode = 8;
    public const int Slots = 12;
    public const float ColumnSpan = 136f;
    public const float RowSpan = 208f;
    public const string CloseName = "close";
    public const string BackgroundBundle = "Textures/isf_shop_back";
    public const string UnlockTextId = "isf_shop_unlock";
    public const string GoodsLine = "cross-server shop goods {0} sid {1} sid {2} limit {3}";
    public static readonly int[] UnlockLevels = { 1, 1, 1, 1, 10, 10, 15, 15, 20, 25, 30, 35 };

    public UITextureImage background;
    public GameObject goodsItemPrefab;
    public GameObject slotParent;
    public GameObject lockPrefab;
    public UITextLabel pointsLabel;
    [NonSerialized] public GoodsShopRow[] goodsItems = new GoodsShopRow[Slots];
    [NonSerialized] public GameObject[] lockTips = new GameObject[Slots];
    [NonSerialized] private bool built;

    public static Vector3 SlotPlace(int i) { return new Vector3(i % 4 * ColumnSpan, -(i / 4) * RowSpan, 0f); }

    public void BuildSlots()
    {
        if (built) return;
        built = true;
        if (background != null) ResourcesManager.get_Instance().LoadBundle(BackgroundBundle, background);
        goodsItems = new GoodsShopRow[Slots];
        lockTips = new GameObject[Slots];
        if (slotParent == null || lockPrefab == null) return;
        TextTableManager t = TextTableManager.GetInstance();
        for (int i = 0; i < Slots; i++)
        {
            GameObject tip = UIToolkitUtil.AddChild(slotParent, lockPrefab);
            tip.name = "lock" + (i + 1);
            tip.transform.localPosition = SlotPlace(i);
            UITextLabel label = tip.GetComponentInChildren<UITextLabel>();
            if (label != null) label.text = t.GetTextWithOneArg(UnlockTextId, UnlockLevels[i]);
            lockTips[i] = tip;
        }
    }

    public override void OnBegin()
    {
        BuildSlots();
        PortRegistry.get_Instance().GetPort<ShopListPort>().Access(OnGoods);
        RequestPoints();
    }

    public override void PlayOpenSound() { }

    public void RequestPoints()
    {
        PortRegistry.get_Instance().GetPort<InterServiceFightCountPort>().Access(OnPoints);
    }

    public void OnPoints()
    {
        if (pointsLabel != null) pointsLabel.text = InterServiceFightManager.GetInstance().exchangePoints.ToString();
        MaskWindow.Unlock();
    }

    public void OnGoods()
    {
        MaskWindow.Unlock();
        if (isDestroyed) return;
        List<Goods> goods = ShopManager.GetInstance().GetGoods(ShopKind) ?? new List<Goods>();
        Player me = PlayerManager.GetInstance().player;
        int level = me != null ? me.level : 0;
        for (int i = 0; i < Slots; i++)
        {
            if (goodsItems[i] == null && goodsItemPrefab != null && slotParent != null)
            {
                GameObject made = UIToolkitUtil.AddChild(slotParent, goodsItemPrefab);
                made.name = "goods" + (i + 1);
                made.transform.localPosition = SlotPlace(i);
                goodsItems[i] = made.GetComponent<GoodsShopRow>();
                if (goodsItems[i] != null) goodsItems[i].SetOwnerWindow(this);
            }
            Goods g = i < goods.Count ? goods[i] : null;
            if (g != null) Log.Debug(string.Format(GoodsLine, g.GetName(), g.sid, g.sid, g.GetSample().buyLimit));
            GoodsShopRow item = goodsItems[i];
            // A place the shop's lists leave empty is not drawn, locked or
            // not: a lock says which level opens goods, and there are none.
            if (g == null)
            {
                Show(lockTips[i], false);
                if (item != null) item.gameObject.SetActive(false);
                continue;
            }
            if (level < UnlockLevels[i])
            {
                ShowLock(i);
                if (item != null) item.gameObject.SetActive(false);
                continue;
            }
            if (item != null)
            {
                item.gameObject.SetActive(true);
                item.Set(g, RequestPoints, BuyMode);
            }
            Show(lockTips[i], false);
        }
    }

    // The lock's words are written once it is drawn, so that its label
    // lays them out for the place it stands in.
    private void ShowLock(int i)
    {
        GameObject tip = lockTips[i];
        if (tip == null) return;
        tip.SetActive(true);
        UITextLabel label = tip.GetComponentInChildren<UITextLabel>();
        if (label != null) label.text = TextTableManager.GetInstance().GetTextWithOneArg(UnlockTextId, UnlockLevels[i]);
    }

    private static void Show(GameObject o, bool on)
    {
        if (o != null) o.SetActive(on);
    }

    public override void ButtonClicked(GameObject button)
    {
        if (button.name == CloseName) CloseWindow();
        else MaskWindow.Unlock();
    }
}
