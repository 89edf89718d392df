// The guild shop's goods, a row each with its name, its price in guild
// contribution, what its limit leaves and a buy button; its lines are the
// goods' names as shown. A purchase asks the count, is sent, and takes the
// price from the member's contribution once the server has answered; a
// sold-out row or a price the contribution cannot pay is told and sends
// nothing.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class GuildShopGoodsView : GuildLinesView
{
    public const int MaxRows = 8;
    public const string SoldOutTextKey = "guild_goods_sold_out";
    public const string ShortTextKey = "guild_goods_short";

    public GameObject rowTemplate;
    public GameObject rowRoot;
    public float rowSpacing = 56f;
    [NonSerialized] public List<GuildShopGoodsRow> rows = new List<GuildShopGoodsRow>();
    [NonSerialized] public int goodsKind;
    [NonSerialized] public Action onBought;

    public void SetGoods(List<Goods> goods, int kind, Action bought)
    {
        goodsKind = kind;
        onBought = bought;
        List<Goods> shown = GuildRows.Capped(goods ?? new List<Goods>(), MaxRows,
            n => "guild shop: " + n + " goods for " + MaxRows + " rows, the rest left out");
        List<string> names = new List<string>();
        foreach (Goods g in shown) names.Add(NameOf(g));
        lines = names;
        GuildRows.Fill<GuildShopGoodsRow, Goods>(rows, shown, rowTemplate, rowRoot, rowSpacing, (row, g) => row.SetGoods(g, this));
    }

    public static string NameOf(Goods g)
    {
        try { return g.GetName(); }
        catch (Exception) { return g.sid.ToString(); }
    }

    // What the goods' limit leaves to buy; -1 for goods without a limit.
    public static int Left(Goods g)
    {
        int limit = g.GetBuyLimit();
        return limit > 0 ? Math.Max(0, limit - g.boughtCount) : -1;
    }

    // The refusal's text key of a purchase, or null when it may go.
    public static string Refusal(int left, int unitPrice, long contribution)
    {
        if (left == 0) return SoldOutTextKey;
        if (contribution < unitPrice) return ShortTextKey;
        return null;
    }

    public void Buy(Goods goods)
    {
        if (goods == null || goods.GetSample() == null)
        {
            MaskWindow.Unlock();
            return;
        }
        Guild g = GuildManager.GetInstance().guild;
        int left = Left(goods);
        int price = goods.GetUnitPrice();
        string refusal = Refusal(left, price, g == null ? 0 : g.contribution);
        if (refusal != null)
        {
            WindowManager.get_Instance().ShowMessageLine(WindowManager.Text(refusal));
            return;
        }
        int affordable = price <= 0 ? StaminaSupplyWindow.SmallMost : (int)Math.Min(StaminaSupplyWindow.SmallMost, g.contribution / price);
        int most = left < 0 ? affordable : Math.Min(left, affordable);
        GuildShopGoodsView self = this;
        WindowManager.get_Instance().OpenPopupWithCallback<BuyWindow>(w => w.Init(goods, most, 1, BuyWindow.GuildCurrency,
            delegate(MessageHandle h)
            {
                if (h.dismissed == 1) return;
                PortRegistry.get_Instance().GetPort<GuildShopBuyPort>().Access(goods.sid, h.value, delegate(int id, int n)
                {
                    goods.boughtCount += n;
                    if (self != null && self.gameObject != null) self.RefreshRows();
                    if (self != null && self.onBought != null) self.onBought();
                    MaskWindow.Unlock();
                });
            }));
    }

    public void RefreshRows()
    {
        foreach (GuildShopGoodsRow r in rows) if (r != null) r.Refresh();
    }
}
