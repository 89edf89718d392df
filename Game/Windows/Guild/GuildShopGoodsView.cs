// The guild shop's goods, one shop goods row each (kind 3: bought for guild
// contribution); its lines are the goods' names as shown. A row's buy asks
// the count, sends the guild shop's purchase and, once the server has
// answered, the contribution left shows and the goods are listed anew.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class GuildShopGoodsView : GuildLinesView
{
    public const int MaxRows = 8;

    public GameObject rowTemplate;
    public GameObject rowRoot;
    public float rowSpacing = 56f;
    [NonSerialized] public List<GoodsShopRow> rows = new List<GoodsShopRow>();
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
        WindowBase owner = GetComponentInParent<WindowBase>();
        GuildRows.Fill<GoodsShopRow, Goods>(rows, shown, rowTemplate, rowRoot, rowSpacing, delegate(GoodsShopRow row, Goods g)
        {
            row.ownerWindow = owner;
            row.Init(g, bought, kind);
        });
    }

    public static string NameOf(Goods g)
    {
        try { return g.GetName(); }
        catch (Exception) { return g.sid.ToString(); }
    }
}
