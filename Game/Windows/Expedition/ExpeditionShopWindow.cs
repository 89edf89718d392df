// The expedition shop: the coins held, a fixed hint, one tip of the tips
// text picked at random, and up to eight goods of shop 9 in four columns;
// a goods entry's tap opens its buy window.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class ExpeditionShopWindow : WindowBase
{
    public const string CloseName = "close";
    public const string HintKey = "expedition_shop_hint";
    public const string TipsKey = "expedition_shop_tips";
    public const string TipTitleKey = "expedition_shop_tip_title";
    public const int ShopKind = 9;
    public const int Columns = 4;
    public const int MostShown = 8;
    public const float ColumnWidth = 140f;
    public const float RowHeight = 215f;
    public const float ItemScale = 0.9f;

    public UITextLabel coinLabel;
    public GameObject itemGrid;
    public GameObject itemPrefab;
    public UITextLabel hintLabel;
    public UITextLabel tipTitleLabel;
    public UITextLabel tipTextLabel;
    public GameObject emptyLabel;
    // The line that says what the star on a special prop's tile means, shown
    // while such a prop is on offer.
    public GameObject specialLegend;

    [NonSerialized] public readonly List<ExpeditionShopItem> items = new List<ExpeditionShopItem>();

    public void Init()
    {
        ShowCoins(ExpeditionManager.get_Instance().coins);
        if (hintLabel != null) hintLabel.text = TextTableManager.GetInstance().GetText(HintKey);
        ShowRandomTip();
        ExpeditionShopWindow self = this;
        PortRegistry.get_Instance().GetPort<ShopListPort>().Access(delegate { if (!self.isDestroyed) self.RefreshList(); });
    }

    public void ShowCoins(int coins)
    {
        if (coinLabel != null) coinLabel.text = coins.ToString();
    }

    // The place of the i-th goods: four to a row, the rows downwards.
    public static Vector3 ItemPlace(int i)
    {
        return new Vector3(i % Columns * ColumnWidth, -(i / Columns) * RowHeight, 0f);
    }

    // A tip is "title:text"; one without ":" is its own title.
    public static string[] SplitTip(string tip)
    {
        tip = tip ?? "";
        int p = tip.IndexOf(':');
        return p < 0 ? new[] { tip, "" } : new[] { tip.Substring(0, p), tip.Substring(p + 1) };
    }

    public void ShowRandomTip()
    {
        string[] tips = TextTableManager.GetInstance().GetText(TipsKey).Split('#');
        string[] tip = SplitTip(tips[NuvraEngine.Random.Range(0, tips.Length)]);
        // The tip's title says it is a tip, not a shelf of the shop.
        if (tipTitleLabel != null) tipTitleLabel.text = TextTableManager.GetInstance().GetTextWithOneArg(TipTitleKey, tip[0]);
        if (tipTextLabel != null) tipTextLabel.text = tip[1];
    }

    public void RefreshList()
    {
        foreach (ExpeditionShopItem old in items) if (old != null) UIToolkitUtil.DestroyAndDetach(old.gameObject);
        items.Clear();
        if (itemGrid == null || itemPrefab == null) return;
        List<Goods> list = ShopManager.GetInstance().GetKind9View();
        // A shop with no goods says so where they would stand.
        if (emptyLabel != null) emptyLabel.SetActive(list.Count == 0);
        bool special = false;
        for (int i = 0; i < list.Count && i < MostShown; i++)
        {
            GameObject made = UIToolkitUtil.AddChild(itemGrid, itemPrefab);
            made.SetActive(true);
            made.name = "Goods" + (i + 1);
            made.transform.localPosition = ItemPlace(i);
            made.transform.localScale = new Vector3(ItemScale, ItemScale, 1f);
            ExpeditionShopItem item = made.GetComponent<ExpeditionShopItem>();
            if (item == null) continue;
            item.SetOwnerWindow(this);
            items.Add(item);
            // A goods whose samples do not read leaves its entry empty and
            // the others shown.
            try
            {
                item.SetGoods(list[i]);
                if (list[i] != null && list[i].IsSpecialPropGoods()) special = true;
            }
            catch (Exception e) { Log.Warn("expedition goods " + (list[i] == null ? "none" : list[i].sid.ToString()) + " not shown: " + e.Message); }
        }
        if (specialLegend != null) specialLegend.SetActive(special);
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == CloseName) CloseWindow();
        else MaskWindow.Unlock();
    }
}
