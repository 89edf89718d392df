// The guild shop building: its goods for contribution and the player's
// contribution, with donation and, for a manager below the top level, the
// building's upgrade. A member sees only the donation, moved to the middle.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class GuildShopWindow : WindowBase, IItemListOwner
{
    public const string CloseName = "close";
    public const string DonateName = "donate";
    public const string UpgradeName = "upgrade";
    public const float LoneDonationX = 190f;
    public const string BackgroundName = "bg_guild";

    public GameObject donateButton;
    public GameObject upgradeButton;
    public UITextLabel contributionLabel;
    // The goods, a shop goods row each, made of the window's goods row.
    public ShopItemListView goodsList;
    public GameObject goodsItemPrefab;
    [NonSerialized] public Guild guild;
    [NonSerialized] public GuildSample shopSample;

    public GameObject ItemPrefab { get { return goodsItemPrefab; } }

    protected virtual string BuildingKey { get { return GuildManager.ShopKey; } }
    protected virtual float LoneX { get { return LoneDonationX; } }

    public void Init(Guild g)
    {
        guild = g;
        shopSample = GuildSampleManager.GetInstance().GetSample(GameUtil.ParseInt(BuildingKey));
        // Titled as the building's button on the guild's home.
        SetTitle(GuildMainWindow.BuildingCaption(BuildingKey));
        RefreshContribution();
        ArrangeButtons(this, g, shopSample, BuildingKey, donateButton, upgradeButton, LoneX);
        Load();
    }

    // The upgrade only for a manager while the building can rise; else the
    // donation alone at its x.
    public static void ArrangeButtons(WindowBase w, Guild g, GuildSample sample, string key, GameObject donate, GameObject upgrade, float loneX)
    {
        int level = GuildManager.GetInstance().GetBuildingLevel(key);
        bool both = g != null && g.IsManager() && sample != null && level < sample.maxLevel;
        if (upgrade != null) upgrade.SetActive(both);
        if (donate == null) return;
        if (!both)
        {
            Vector3 p = donate.transform.localPosition;
            donate.transform.localPosition = new Vector3(loneX, p.y, p.z);
        }
        donate.SetActive(true);
    }

    protected virtual void Load()
    {
        PortRegistry ports = PortRegistry.get_Instance();
        ports.GetPort<GuildBuildingListPort>().Access(delegate
        {
            if (isDestroyed) return;
            ports.GetPort<ShopListPort>().Access(FillGoods);
        });
    }

    // The guild goods, bought for contribution; a purchase shows the
    // contribution left.
    public const int GuildGoodsKind = 3;

    public void FillGoods()
    {
        if (isDestroyed || goodsList == null) return;
        GoodsListKind3 kind3 = ShopManager.GetInstance().kind3Goods;
        List<Goods> goods = kind3 == null ? new List<Goods>() : kind3.GetView();
        goodsList.ownerWindow = this;
        goodsList.Setup(goods, RefreshContribution, GuildGoodsKind);
        goodsList.Reload(goods.Count);
        MaskWindow.Unlock();
    }

    public void RefreshContribution()
    {
        Guild g = GuildManager.GetInstance().guild;
        if (contributionLabel != null) contributionLabel.text = (g == null ? 0 : g.contribution).ToString();
    }

    public override void PlayOpenSound()
    {
        base.PlayOpenSound();
        BackGroundWindow.ChangeTo(BackgroundName);
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    public override void ButtonClicked(string name)
    {
        if (name == CloseName) CloseWindow();
        else if (name == DonateName)
            WindowManager.get_Instance().OpenPopupWithCallback<GuildDonateWindow>(delegate(GuildDonateWindow w) { w.onClosedCallbacks.Add(RefreshContribution); });
        else if (name == UpgradeName)
        {
            GuildSample sample = shopSample;
            WindowManager.get_Instance().OpenPopupWithCallback<GuildBuildLevelUpWindow>(delegate(GuildBuildLevelUpWindow w)
            {
                w.Init(sample, null);
                w.onClosedCallbacks.Add(Load);
            });
        }
        else MaskWindow.Unlock();
    }
}
