// One row of the guild shop: the goods' name, its price in contribution,
// what its limit leaves, and its buy button.
using System;
using NuvraEngine;

public class GuildShopGoodsRow : MonoBehaviour
{
    public const string LeftTextKey = "guild_goods_left";

    public UITextLabel nameLabel;
    public UITextLabel priceLabel;
    public UITextLabel leftLabel;
    public ButtonBase buyButton;
    [NonSerialized] public Goods goods;
    [NonSerialized] public GuildShopGoodsView owner;

    public void SetGoods(Goods g, GuildShopGoodsView view)
    {
        goods = g;
        owner = view;
        if (buyButton != null) buyButton.clickCallback = delegate { if (owner != null) owner.Buy(goods); else MaskWindow.Unlock(); };
        Refresh();
    }

    public void Refresh()
    {
        if (goods == null) return;
        if (nameLabel != null) nameLabel.text = GuildShopGoodsView.NameOf(goods);
        int price = 0;
        try { price = goods.GetUnitPrice(); }
        catch (Exception) { }
        if (priceLabel != null) priceLabel.text = price.ToString();
        int left = GuildShopGoodsView.Left(goods);
        if (leftLabel != null) leftLabel.text = left < 0 ? "" : TextTableManager.GetInstance().GetTextWithOneArg(LeftTextKey, left);
        if (buyButton != null) buyButton.SetDisabled(left == 0);
    }
}
