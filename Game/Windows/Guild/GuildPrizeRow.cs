// A row of the guild's goods list, the goods item's twin: the goods'
// picture in its frame, its name, the goods item's price texts, the price
// alone, and the member's contribution alone with its bar. A tap shows the
// goods' details.
using System;
using NuvraEngine;

public class GuildPrizeRow : ButtonBase
{
    [NonSerialized] public GuildGoods goods;
    [NonSerialized] public Prop prop;
    public UIAtlasSprite qualityFrame;
    public UITextureImage icon;
    public UITextLabel nameLabel;
    public UITextLabel priceLabel;
    public UITextLabel priceShortLabel;
    public UITextLabel plainPriceLabel;
    public UITextLabel balanceLabel;
    public AffordabilityBar affordabilityView;

    public void SetData(GuildGoods record)
    {
        goods = record;
        if (record == null) return;
        prop = PropManager.GetInstance().CreatePropBySidCount(record.sid, record.count);
        GuildShopGoodsItem.ShowPrice(record, priceLabel, priceShortLabel, qualityFrame);
        GuildShopGoodsItem.ShowIcon(record, icon, nameLabel);
        if (nameLabel != null) nameLabel.text = GuildShopGoodsItem.GoodsName(record);
        if (plainPriceLabel != null) plainPriceLabel.text = record.price.ToString();
        long owned = GuildShopGoodsItem.Contribution();
        if (balanceLabel != null) balanceLabel.text = owned.ToString();
        if (affordabilityView != null) affordabilityView.Show(owned, record.price);
    }

    public override void DoClickCallback()
    {
        base.DoClickCallback();
        GuildShopGoodsItem.ShowDetails(goods, prop);
    }
}
