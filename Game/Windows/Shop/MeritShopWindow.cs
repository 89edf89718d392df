// The merit shop: the goods bought with merit points, asked of the server
// each time the window shows, and the player's merit points, which a
// purchase in the list brings up to date.
using System;
using System.Globalization;
using NuvraEngine;

public class MeritShopWindow : WindowBase, IItemListOwner
{
    public const string CloseName = "close";
    public const string BackgroundName = "bg_merit";
    public const string BannerBundle = "picture/merit_shop_banner";
    public const string EmblemBundle = "picture/merit_shop_emblem";
    // The merit shop's own kind in the goods rows and their list.
    public const int MeritShopKind = 4;
    // The interface camera clears its depth only once the shop is gone.
    public const int LeaveClearFlags = 3;

    public UITextLabel meritLabel;
    // The mark the goods' prices stand beside, by the balance it names, so
    // that "Merit" names the prices' mark too.
    public UIAtlasSprite meritMark;
    public UISpriteSheet costMarkSheet;
    [System.NonSerialized] private UISpriteSheet meritMarkSheet;
    public UITextureImage bannerPicture;
    public UITextureImage emblemPicture;
    public ShopItemListView goodsList;
    public GameObject itemPrefab;

    public GameObject ItemPrefab { get { return itemPrefab; } }

    public override void OnBegin()
    {
        Reload();
        MaskWindow.Unlock();
    }

    // The goods are asked for anew; the reply fills the merit and the list.
    public void Reload()
    {
        MeritShopWindow self = this;
        PortRegistry.get_Instance().GetPort<ShopListPort>().Access(delegate { self.OnShopList(); });
    }

    public void OnShopList()
    {
        if (isDestroyed) return;
        UpdateMerit();
        FillGoods();
    }

    public static string MeritText(Player p) { return (p == null ? 0 : p.meritPoints).ToString(CultureInfo.InvariantCulture); }

    public void UpdateMerit()
    {
        if (meritLabel != null) meritLabel.text = MeritText(PlayerManager.GetInstance().player);
        TavrekBuyWindow.SetCostMark(meritMark, costMarkSheet, ref meritMarkSheet, GoodsShopRow.CostSprite(BuyWindow.MeritCurrency, 0));
    }

    public void FillGoods()
    {
        if (goodsList == null) return;
        // The shop kind is shared with the star-soul shop: the goods merit pays for.
        System.Collections.Generic.List<Goods> goods = ShopManager.PaidIn(ShopManager.GetInstance().GetKind5View(), BuyWindow.MeritCurrency);
        goodsList.ownerWindow = this;
        MeritShopWindow self = this;
        goodsList.Setup(goods, delegate { self.UpdateMerit(); }, MeritShopKind);
        goodsList.Reload(goods.Count);
    }

    public override void PlayOpenSound()
    {
        base.PlayOpenSound();
        BackGroundWindow.ChangeTo(BackgroundName);
        ResourcesManager resources = ResourcesManager.get_Instance();
        if (resources == null) return;
        if (bannerPicture != null) resources.LoadBundle(BannerBundle, bannerPicture);
        if (emblemPicture != null) resources.LoadBundle(EmblemBundle, emblemPicture);
    }

    public override void ButtonClicked(string name)
    {
        if (name != CloseName)
        {
            MaskWindow.Unlock();
            return;
        }
        ArenaAuditionsWindow.SetUiClearFlags(LeaveClearFlags);
        CloseWindow();
    }
}
