// One of the guild's goods for contribution: its price twice (a text and
// the short form), its picture in its quality's frame, its name, what the
// member holds against the price, and a bar of how far that goes. A tap
// shows the goods' details.
using System;
using NuvraEngine;

public class GuildShopGoodsItem : ButtonBase
{
    public const string PriceTextKey = "guild_goods_price";
    // The short price stands after its caption, which names the
    // contribution it is paid in: its mark is only the space between them.
    public const string ShortPricePrefix = " ";
    public const string BalanceSeparator = "/";

    [NonSerialized] public GuildGoods goods;
    public UIAtlasSprite qualityFrame;
    public UITextureImage icon;
    public UITextLabel priceLabel;
    public UITextLabel priceShortLabel;
    public UITextLabel nameLabel;
    public UITextLabel balanceLabel;
    [NonSerialized] public Prop prop;
    public AffordabilityBar affordabilityView;

    public void SetData(GuildGoods record)
    {
        goods = record;
        prop = record == null ? null : PropManager.GetInstance().CreatePropBySidCount(record.sid, record.count);
        Refresh();
    }

    public void Refresh()
    {
        if (goods == null) return;
        ShowPrice(goods, priceLabel, priceShortLabel, qualityFrame);
        ShowIcon(goods, icon, nameLabel);
        if (nameLabel != null) nameLabel.text = GoodsName(goods);
        long owned = Contribution();
        if (balanceLabel != null) balanceLabel.text = owned + BalanceSeparator + goods.price;
        if (affordabilityView != null) affordabilityView.Show(owned, goods.price);
    }

    // The price texts and the quality frame, as the goods item and the
    // prize row both show them.
    public static void ShowPrice(GuildGoods goods, UITextLabel price, UITextLabel shortPrice, UIAtlasSprite frame)
    {
        if (price != null) price.text = TextTableManager.GetInstance().GetTextWithOneArg(PriceTextKey, goods.price.ToString());
        if (shortPrice != null) shortPrice.text = ShortPricePrefix + goods.price;
        if (frame != null) frame.spriteName = QualityManager.GetQualityFrameSprite(Quality(goods));
    }

    // The member's guild contribution; 0 outside a guild.
    public static long Contribution()
    {
        Guild g = GuildManager.GetInstance().guild;
        return g == null ? 0 : g.contribution;
    }

    // A prop's name and count, an equipment's or a card's name; the other
    // award types have none.
    public static string GoodsName(GuildGoods goods)
    {
        switch (goods.awardType)
        {
            case PrizeSample.TypeItem: return GoodsIconButton.NameAndCount(PropManager.GetInstance().CreatePropBySidCount(goods.sid, goods.count).GetName(), goods.count);
            // An equipment's or a card's name is its sample's: no equipment
            // or card needs making for it.
            case PrizeSample.TypeEquip:
            case PrizeSample.TypeCard:
            case PrizeSample.TypeCard2: return PrizeSample.ConstructFromValues(goods.awardType, goods.sid, goods.count).GetName();
            default: return "";
        }
    }

    // A card beside the name its row writes shows its figure alone.
    public static void ShowIcon(GuildGoods goods, UITextureImage icon, UITextLabel ownName)
    {
        string picture = IconPath(goods);
        bool card = goods.awardType == PrizeSample.TypeCard || goods.awardType == PrizeSample.TypeCard2;
        if (card && picture != null && picture.StartsWith(PrizeSample.IconPrefix))
            picture = RoleView.IconPrefixBeside(ownName) + picture.Substring(PrizeSample.IconPrefix.Length);
        ResourcesManager resources = ResourcesManager.get_Instance();
        if (icon != null && resources != null && picture != null) resources.LoadBundle(picture, icon);
    }

    // The picture of what the goods give: a prop's, an equipment's or a
    // card's; none for the other award types.
    public static string IconPath(GuildGoods goods)
    {
        if (goods.awardType == PrizeSample.TypeItem || goods.awardType == PrizeSample.TypeEquip || goods.awardType == PrizeSample.TypeCard
            || goods.awardType == PrizeSample.TypeCard2)
            return PrizeSample.ConstructFromValues(goods.awardType, goods.sid, goods.count).GetIconPath();
        return null;
    }

    // The frame is the quality of what the goods give, read from its own
    // table: an equipment or a card has no row in the prop table.
    public static int Quality(GuildGoods goods)
    {
        if (goods.awardType == PrizeSample.TypeItem) return PropManager.GetInstance().CreatePropBySidCount(goods.sid, goods.count).GetQuality();
        if (goods.awardType == PrizeSample.TypeEquip || goods.awardType == PrizeSample.TypeCard || goods.awardType == PrizeSample.TypeCard2)
            return PrizeSample.ConstructFromValues(goods.awardType, goods.sid, goods.count).GetQuality();
        return 1;
    }

    public override void DoClickCallback()
    {
        base.DoClickCallback();
        ShowDetails(goods, prop);
    }

    // A prop's details from the prop; any other goods' from its award, so
    // that no prop of a missing row is read.
    public static void ShowDetails(GuildGoods goods, Prop prop)
    {
        if (goods == null)
        {
            MaskWindow.Unlock();
            return;
        }
        if (goods.awardType == PrizeSample.TypeItem && prop != null)
        {
            Prop shown = prop;
            WindowManager.get_Instance().OpenPopupWithCallback<PropAttrWindow>(delegate(PropAttrWindow w) { w.Init(shown); });
            return;
        }
        PrizeSample prize = PrizeSample.ConstructFromValues(goods.awardType, goods.sid, goods.count);
        WindowManager.get_Instance().OpenPopupWithCallback<PropAttrWindow>(delegate(PropAttrWindow w) { w.InitFromPrize(prize); });
    }
}
