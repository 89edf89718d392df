// One goods of the rotating shops in detail, opened by a tap on its row:
// the icon in its frame, the name, what one purchase brings, the
// description, the stars, the props held of an exchange prop, and the price
// with its currency's mark. Buy takes one purchase through the rotating
// shops' buy request; it is switched off while the player cannot pay.
//
// The price is the goods' alternative price when it has one (above 0), else
// its unit price. Cost kind 1 pays with the player's money, 2 with the gems,
// 3 with a prop (the goods' cost prop).
using System;
using System.Globalization;
using NuvraEngine;

public class TavrekBuyWindow : WindowBase
{
    public const string CloseName = "close";
    public const string BuyName = "buy";

    public const int MoneyCost = 1;
    public const int GemCost = 2;
    public const int PropCost = 3;

    public const int PropGoods = 3;
    public const int EquipGoods = 4;
    public const int CardGoods = 5;
    // Special props: 7 exchanges into something, 8 and 9 are kept in the
    // shop's special frame.
    public const int ExchangeProp = 7;
    public const int ExchangeIntoCard = 5;
    // The exchange ingredient whose count the owned line measures against.
    public const int PropIngredient = 3;

    public const int BuySound = 600016;
    public const int LargeIcon = 100;
    public const int SmallIcon = 92;

    public const string MoneySprite = GoodsShopRow.MoneySprite;
    public const string GemSprite = GoodsShopRow.GemSprite;
    public const string PropSpritePrefix = "prop_";
    public const string IconPrefix = GoodsShopRow.IconPrefix;
    public const string CountPrefix = "x";
    public const string FractionSeparator = "/";
    public const string NoneHeld = "0";
    public const string BoughtTextKey = GoodsShopRow.BoughtTextKey;

    public GameObject[] stars = new GameObject[0];
    public UITextLabel nameLabel;
    public UIAtlasSprite currencyIcon;
    // The sheet of the marks the icon's own sheet lacks room for.
    public UISpriteSheet costMarkSheet;
    public UIAtlasSprite qualityFrame;
    public UITextureImage iconTexture;
    public UITextLabel itemCountLabel;
    public UITextLabel descriptionLabel;
    public UITextLabel ownedLabel;
    public GameObject specialTag;
    public UITextLabel priceLabel;
    public ButtonBase buyButton;

    [NonSerialized] public ShopGoodsEntryItem goodsItem;
    [NonSerialized] public int shopIndex;
    // The price the label shows and the button was judged by.
    [NonSerialized] public int price;
    [NonSerialized] private UISpriteSheet currencySheet;

    public Goods goods { get { return goodsItem == null ? null : goodsItem.goods; } }

    // ---- the rules ----

    public static int ShownPrice(int unitPrice, int alternativePrice)
    {
        return alternativePrice > 0 ? alternativePrice : unitPrice;
    }

    // Whether buy is off for the price: below the balance its cost kind
    // pays with (the cost prop held, or none of it at all, for kind 3).
    // Null for a cost kind this window does not judge: the button stays as
    // it is.
    public static bool? BuyDisabled(int costKind, int price, long money, long gems, bool propHeld, long propCount)
    {
        switch (costKind)
        {
            case MoneyCost: return money < price;
            case GemCost: return gems < price;
            case PropCost: return !propHeld || propCount < price;
            default: return null;
        }
    }

    // The currency mark of a cost kind; null leaves the mark as it is.
    public static string CurrencySprite(int costKind, int costProp)
    {
        switch (costKind)
        {
            case MoneyCost: return MoneySprite;
            case GemCost: return GemSprite;
            case PropCost: return PropSpritePrefix + Number(costProp);
            default: return null;
        }
    }

    // Lays a cost mark on its icon, from the icon's own sheet or, when only
    // that one holds it, from the sheet of further marks (the pictures of
    // props paid with). The own sheet is kept on the first call. No mark
    // leaves the icon as it is.
    public static void SetCostMark(UIAtlasSprite icon, UISpriteSheet further, ref UISpriteSheet own, string sprite)
    {
        if (icon == null || sprite == null) return;
        if (own == null) own = icon.sheet;
        bool fromFurther = further != null && further.GetSprite(sprite) != null && (own == null || own.GetSprite(sprite) == null);
        icon.sheet = fromFurther ? further : own;
        icon.spriteName = sprite;
    }

    // The props held of an exchange prop, against the count its exchange
    // asks of them when it asks for props.
    public static string OwnedText(long owned, ExchangeSample offer)
    {
        string held = owned > 0 ? Number(owned) : NoneHeld;
        if (offer == null) return held;
        foreach (ExchangeCost cost in offer.costs)
            if (cost != null && cost.type == PropIngredient) return held + FractionSeparator + Number(cost.num);
        return held;
    }

    // The tag of special props sold at their plain price.
    public static bool ShowsSpecialTag(bool specialProp, int alternativePrice) { return specialProp && alternativePrice <= 0; }

    // A card's description: the first of its sample's texts, or none.
    public static string CardDescription(string[] texts)
    {
        return texts != null && texts.Length > 0 ? texts[0] ?? "" : "";
    }

    // The frame of what goods give, which the goods' row and this window
    // both draw: a card and a prop that exchanges into something lie on
    // their quality's back, drawn over the icon; equipment and other props
    // in their quality's frame, under the icon. A sample its table lacks
    // takes the lowest quality, goods of another kind the lowest frame.
    public static string FrameSprite(int goodsType, int itemSid, out int depthFromIcon)
    {
        depthFromIcon = -1;
        switch (goodsType)
        {
            case CardGoods:
            {
                CardSampleManager cards = CardSampleManager.GetInstance();
                depthFromIcon = 1;
                return QualityManager.GetQualityBackSprite(cards.IsRowMissing(itemSid) ? 1 : cards.GetSample(itemSid).quality);
            }
            case EquipGoods:
            {
                EquipSampleManager equips = EquipSampleManager.GetInstance();
                return QualityManager.GetQualityFrameSprite(equips.IsRowMissing(itemSid) ? 1 : equips.GetSample(itemSid).quality);
            }
            case PropGoods:
            {
                PropSampleManager props = PropSampleManager.GetInstance();
                PropSample prop = props.IsRowMissing(itemSid) ? null : props.GetSample(itemSid);
                if (prop == null) return QualityManager.GetQualityFrameSprite(1);
                if (prop.propType != ExchangeProp) return QualityManager.GetQualityFrameSprite(prop.quality);
                depthFromIcon = 1;
                return QualityManager.GetQualityBackSprite(prop.quality);
            }
            default:
                return QualityManager.GetQualityFrameSprite(1);
        }
    }

    private static string Number(long n) { return n.ToString(CultureInfo.InvariantCulture); }

    // ---- showing ----

    public override void OnBegin()
    {
        MaskWindow.Unlock();
    }

    public void Init(ShopGoodsEntryItem item, int shopIndex)
    {
        goodsItem = item;
        this.shopIndex = shopIndex;
        Goods g = goods;
        if (g == null || g.GetSample() == null)
        {
            EngineLog.LogError("rotating shop buy: no goods to show");
            SetBuyDisabled(true);
            return;
        }
        GoodsSample sample = g.GetSample();
        ShowCurrencyIcon(sample);
        RefreshAffordability();
        int type = g.GetGoodsType();
        bool special = g.IsSpecialPropGoods();
        PropSample prop = type == PropGoods ? PropSampleManager.GetInstance().GetSample(g.GetItemSid()) : null;
        if (ownedLabel != null) ownedLabel.gameObject.SetActive(false);
        int depthFromIcon;
        string frame = FrameSprite(type, g.GetItemSid(), out depthFromIcon);
        switch (type)
        {
            case EquipGoods:
            {
                EquipSample equip = EquipSampleManager.GetInstance().GetSample(g.GetItemSid());
                SetFrame(frame, depthFromIcon);
                SetText(descriptionLabel, equip == null ? "" : Equip.GetDescriptionAtLevel(g.GetItemSid(), 1));
                break;
            }
            case PropGoods:
                SetFrame(frame, depthFromIcon);
                ShowProp(g, prop, special);
                break;
            case CardGoods:
            {
                Card card = CardManager.GetInstance().CreateCardBySid(g.GetItemSid());
                SetFrame(frame, depthFromIcon);
                SetText(descriptionLabel, card == null ? "" : CardDescription(card.GetSample().textList20));
                break;
            }
        }
        if (specialTag != null) specialTag.SetActive(ShowsSpecialTag(special, sample.markValue));
        bool large = type == CardGoods || (prop != null && prop.propType == ExchangeProp);
        ShowIcon(g.GetIconId(), large);
        SetText(nameLabel, g.GetName());
        SetText(itemCountLabel, CountPrefix + Number(g.GetItemCount()));
        ShowStars(0);
        ExchangeSample offer = prop != null && prop.propType == ExchangeProp ? ExchangeOf(g.GetItemSid()) : null;
        if (offer != null && offer.itemKind == ExchangeIntoCard)
        {
            CardSample into = CardSampleManager.GetInstance().GetSample(offer.itemSid);
            ShowStars(into == null ? 0 : into.starCount);
        }
        else if (type == CardGoods)
        {
            Card card = CardManager.GetInstance().CreateCardBySid(g.GetItemSid());
            if (card != null) ShowStars(card.GetStarCount());
        }
    }

    private static ExchangeSample ExchangeOf(int propSid)
    {
        ExchangeSampleManager offers = ExchangeSampleManager.GetInstance();
        return offers.HasSample(propSid) ? offers.GetSample(propSid) : null;
    }

    private void ShowProp(Goods g, PropSample prop, bool special)
    {
        if (special && prop != null && ownedLabel != null)
        {
            ownedLabel.gameObject.SetActive(true);
            long owned = StorageManager.GetInstance().GetPropCount(g.GetItemSid());
            ownedLabel.text = OwnedText(owned, ExchangeOf(g.GetItemSid()));
        }
        SetText(descriptionLabel, prop == null ? "" : prop.description);
    }

    public void ShowCurrencyIcon(GoodsSample sample)
    {
        string sprite = CurrencySprite(sample.costType, sample.number8);
        SetCostMark(currencyIcon, costMarkSheet, ref currencySheet, sprite);
    }

    public void ShowPrice()
    {
        GoodsSample sample = goods.GetSample();
        price = ShownPrice(sample.unitPrice, sample.markValue);
        SetText(priceLabel, Number(price));
    }

    public void RefreshAffordability()
    {
        ShowPrice();
        GoodsSample sample = goods.GetSample();
        Player player = PlayerManager.GetInstance().player;
        StorageManager storage = StorageManager.GetInstance();
        int costProp = sample.number8;
        bool held = sample.costType == PropCost && storage.HasPropCount(costProp, 1);
        bool? off = BuyDisabled(sample.costType, price, player == null ? 0 : player.currency1, player == null ? 0 : player.currency2,
            held, held ? storage.GetPropCount(costProp) : 0);
        if (off.HasValue) SetBuyDisabled(off.Value);
    }

    public void SetBuyDisabled(bool off)
    {
        if (buyButton != null) buyButton.SetDisabled(off);
    }

    private void SetFrame(string sprite, int depthFromIcon)
    {
        if (qualityFrame == null) return;
        qualityFrame.spriteName = sprite;
        if (iconTexture != null) qualityFrame.depth = iconTexture.depth + depthFromIcon;
    }

    // The icon is hidden while its picture comes, at the size of its kind.
    public void ShowIcon(int iconId, bool large)
    {
        if (iconTexture == null) return;
        iconTexture.gameObject.SetActive(false);
        int size = large ? LargeIcon : SmallIcon;
        iconTexture.SetDimensions(size, size);
        ResourcesManager resources = ResourcesManager.get_Instance();
        if (resources != null) resources.LoadBundle(IconPrefix + Number(iconId), iconTexture);
        iconTexture.gameObject.SetActive(true);
    }

    public void ShowStars(int n)
    {
        for (int i = 0; i < stars.Length; i++)
            if (stars[i] != null) stars[i].SetActive(i < n);
    }

    private static void SetText(UITextLabel label, string text)
    {
        if (label != null) label.text = text ?? "";
    }

    // ---- buying ----

    public override void ButtonClicked(string name)
    {
        switch (name)
        {
            case CloseName:
                CloseWindow();
                return;
            case BuyName:
                Buy();
                return;
        }
        MaskWindow.Unlock();
    }

    public void Buy()
    {
        Goods g = goods;
        if (g == null)
        {
            MaskWindow.Unlock();
            return;
        }
        SoundManager sound = SoundManager.GetInstance();
        if (sound != null) sound.PlaySound(BuySound);
        ShopGoodsEntryItem item = goodsItem;
        int index = shopIndex;
        TavrekBuyWindow self = this;
        PortRegistry.get_Instance().GetPort<RefreshShopBuyPort>().Access(g.sid, delegate(int id, int count) { self.OnBought(g, item, count); }, index);
    }

    // A purchase the server made, also after the window went: counted on
    // the goods and told in a box whose close shows the row anew. A refused
    // one never comes here; the request's line tells of it and the window
    // stays.
    public void OnBought(Goods bought, ShopGoodsEntryItem item, int count)
    {
        bought.boughtCount += count;
        if (this != null && !isDestroyed) CloseWindow();
        string text = TextTableManager.GetInstance().GetTextWithTwoArgs(BoughtTextKey, bought.GetName(),
            Number((long)bought.GetItemCount() * count));
        WindowManager.get_Instance().OpenPopupWithCallback<MessageWindow>(delegate(MessageWindow box)
        {
            box.Init(1, WindowManager.Text(WindowManager.ConfirmTextKey), null, text, delegate(MessageHandle h)
            {
                if (item != null) item.Refresh();
            });
        });
    }
}
