// One goods of a refreshable shop tab: the picture of what it gives in its
// quality's frame, its name, what one purchase brings, its price by its
// currency's mark and, for goods with a limit, the purchases made against
// it. A tap opens the goods' buy window for the tab's shop, and a purchase
// there shows the row and its view's balances anew. Every widget may be
// missing on a row variant; a missing one is skipped.
using System;
using System.Globalization;
using NuvraEngine;

public class ShopGoodsEntryItem : ItemControl
{
    public UITextureImage iconTexture;
    public UIAtlasSprite qualityFrame;
    public UITextLabel countLabel;
    public UIAtlasSprite currencyIcon;
    // The sheet of the marks the icon's own sheet lacks room for.
    public UISpriteSheet costMarkSheet;
    [System.NonSerialized] private UISpriteSheet currencySheet;
    public UITextLabel priceLabel;
    public GameObject limitLine;
    public UITextLabel limitLabel;

    [NonSerialized] public Goods goods;
    [NonSerialized] public Action refreshCallback;
    [NonSerialized] public int tab;

    public void Set(Goods value, Action refresh, int shopTab)
    {
        goods = value;
        refreshCallback = refresh;
        tab = shopTab;
        GoodsSample sample = value == null ? null : value.GetSample();
        ShowName(sample == null ? "" : sample.name);
        if (sample == null) return;
        ShowFrame(sample.goodsType, sample.itemSid);
        ShowIcon(sample.iconId);
        if (countLabel != null) countLabel.text = TavrekBuyWindow.CountPrefix + Number(sample.itemCount);
        string sprite = TavrekBuyWindow.CurrencySprite(sample.costType, sample.number8);
        if (currencyIcon != null)
        {
            currencyIcon.gameObject.SetActive(sprite != null);
            TavrekBuyWindow.SetCostMark(currencyIcon, costMarkSheet, ref currencySheet, sprite);
        }
        if (priceLabel != null) priceLabel.text = Number(TavrekBuyWindow.ShownPrice(sample.unitPrice, sample.markValue));
        int limit = value.GetBuyLimit();
        if (limitLine != null) limitLine.SetActive(limit > 0);
        if (limitLabel != null) limitLabel.text = limit > 0 ? GoodsShopRow.LimitText(value.boughtCount, limit) : "";
    }

    // The frame is the buy window's, and lies over or under the icon as
    // it does there.
    private void ShowFrame(int goodsType, int itemSid)
    {
        if (qualityFrame == null) return;
        int depthFromIcon;
        qualityFrame.spriteName = TavrekBuyWindow.FrameSprite(goodsType, itemSid, out depthFromIcon);
        if (iconTexture != null) qualityFrame.depth = iconTexture.depth + depthFromIcon;
    }

    private void ShowIcon(int iconId)
    {
        ResourcesManager resources = ResourcesManager.get_Instance();
        if (iconTexture != null && resources != null) resources.LoadBundle(TavrekBuyWindow.IconPrefix + Number(iconId), iconTexture);
    }

    private static string Number(int n) { return n.ToString(CultureInfo.InvariantCulture); }

    public void Refresh()
    {
        if (this == null) return;
        Set(goods, refreshCallback, tab);
        if (refreshCallback != null) refreshCallback();
    }

    public override void DoClickCallback()
    {
        base.DoClickCallback();
        if (goods == null)
        {
            MaskWindow.Unlock();
            return;
        }
        ShopGoodsEntryItem self = this;
        int shop = tab;
        WindowManager.get_Instance().OpenPopupWithCallback<TavrekBuyWindow>(delegate(TavrekBuyWindow w) { w.Init(self, shop); });
    }
}
