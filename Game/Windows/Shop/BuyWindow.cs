// The game-wide count-and-price box. A caller hands it one buyable thing
// (shop goods, a prop, an exchange offer, a BuyItemSpec or the arena's
// extra challenges), the range of
// the count and the currency that pays; the box shows the thing, lets the
// player choose the count with plus, minus, min, max and the slider, shows
// the total against the balance (an exchange offer each of its costs
// against what is held), checks the money and the storage room, and
// reports the count through a MessageHandle. It sends nothing itself: the
// caller's result callback buys.
//
// The price and the count the box decides on are the numbers it kept when
// it wrote its labels, never a label read back; labels are written with the
// invariant culture.
using System;
using System.Globalization;
using System.Collections.Generic;
using NuvraEngine;

public class BuyWindow : WindowBase, IStepRepeatTarget
{
    // The box's buttons; the close button is the common one.
    public const string CloseName = "close";
    public const string MinName = "min";
    public const string MaxName = "max";
    public const string PlusName = "plus";
    public const string MinusName = "minus";
    public const string BuyName = "buy";

    // The cost kinds the box knows.
    public const int FirstCurrency = 1;
    public const int PremiumCurrency = 2;
    public const int NoCurrency = 3;
    // The merit points the cup's fights earn, which the merit shop takes.
    public const int MeritCurrency = 4;
    public const int GuildCurrency = 11;
    public const int ThirdCurrency = 13;
    public const int StarSoulPoints = 14;
    public const int CrossFightCurrency = 18;
    public const int ActivityShopCurrency = 20;

    // Goods of this display kind show the price of a piece, the unit price
    // divided by the pieces a purchase brings.
    public const int PiecePriceKind = 18;
    public const float PiecePriceY = -100f;
    public const int PrizeCard = 5;
    public const int PrizeEquip = 4;
    public const int PrizeProp = 3;
    public const int PrizeStarSoul = 15;
    public const int ExchangePropType = 7;
    // A box of cards: opened, it needs card places.
    public const int CardBoxProp = 71070;
    public const int ExchangeTutorialStep = 22008000;
    public const int CurrencyFrameQuality = 5;
    public const float CardIconSize = 100f;
    public const float OtherIconSize = 80f;

    public const string IconPrefix = "icon/";
    // Star souls draw from the goods icons' own pictures.
    public const string StarSoulPrefix = GoodsIconButton.StarSoulPrefix;
    public const string Currency1Icon = "icon_money";
    public const string Currency2Icon = "icon_gem";
    public const string GuildCurrencyIcon = "icon_contribution";

    public const string QuantityPrefixKey = "buy_quantity_prefix";
    public const string QuantityEachKey = "buy_quantity_each";
    public const string NoQuantityKey = "buy_quantity_none";
    public const string RemainingKey = "buy_remaining";
    public const string ExchangeMostKey = "buy_exchange_most";
    private const float ExchangeCostsY = -100f;
    private const float ExchangeCostsYWithoutSlider = 10f;
    public const string PremiumShortKey = "buy_premium_short";
    public const string ShortKey = "buy_currency_short";
    public const string ThirdShortKey = "buy_third_currency_short";
    public const string StorageFullKey = "buy_storage_full";
    public const string StorageSeparator = " ";
    public const string StorageFollowKey = "buy_storage_follow";
    public const string CardStorageKey = "buy_storage_card";
    public const string EquipStorageKey = "buy_storage_equip";
    public const string PropStorageKey = "buy_storage_prop";
    public const string StarSoulStorageKey = "buy_storage_star_soul";

    // Per cost kind: its name's text key and its currency sprite.
    private static readonly object[][] CurrencyKinds =
    {
        new object[] { FirstCurrency, "buy_currency_1", "sym_coin" },
        new object[] { PremiumCurrency, "buy_currency_2", "sym_gem" },
        new object[] { MeritCurrency, "buy_currency_4", "sym_shield" },
        new object[] { GuildCurrency, "buy_currency_11", "sym_coin" },
        new object[] { ThirdCurrency, "buy_currency_13", "sym_coin" },
        new object[] { StarSoulPoints, "buy_currency_14", "sym_star" },
        new object[] { CrossFightCurrency, "buy_currency_18", "sym_crown" },
        new object[] { ActivityShopCurrency, "buy_currency_20", "sym_flag" },
    };

    public GameObject[] starIcons = new GameObject[0];
    public UIAtlasSprite currencyIcon;
    public UIWidget itemIcon;
    public UIWidget currencyTexture;
    public UIWidget specialMark;
    public UIAtlasSprite qualityFrame;
    public UITextLabel priceLabel;
    public UITextLabel unitPriceLabel;
    public UITextLabel nameLabel;
    public UITextLabel quantityLabel;
    public UITextLabel countLabel;
    public UIProgressMeter countSlider;
    public const string SliderCaptionPath = "Content/SliderCaption";
    // Steps the count by the scroll wheel over the slider.
    public BuyCountScrollHandler countScroll;
    public UITextLabel balanceLabel;
    public GameObject limitGroup;
    public UITextLabel limitLabel;
    public GameObject unitPriceGroup;
    public Transform priceAnchor;
    // What an exchange offer costs for the count chosen, each cost against
    // what is held of it: the box's price row has no price of an offer.
    public UITextLabel exchangeCostLabel;

    [NonSerialized] public Action<MessageHandle> onResult;
    [NonSerialized] public MessageHandle resultHandle;
    [NonSerialized] public object item;
    [NonSerialized] public string storageFullText = "";
    [NonSerialized] public string currencyName = "";
    [NonSerialized] public int maxCount;
    [NonSerialized] public int minCount;
    [NonSerialized] public int step = 1;
    [NonSerialized] public int count = 1;
    [NonSerialized] public int costKind;
    // The total the price label shows, and whether that label is the piece
    // price's: what the money check compares.
    [NonSerialized] public double price;
    [NonSerialized] public bool priceShown;
    // The slider is being set from the count, not dragged.
    [NonSerialized] private bool settingSlider;
    [NonSerialized] private bool sliderHooked;

    private static TextTableManager Texts { get { return TextTableManager.GetInstance(); } }

    public void Init(object item, int max, int min, int costKind, Action<MessageHandle> result)
    {
        InitFull(item, max, min, 1, 1, costKind, result);
    }

    public void InitDefault(object item, int costKind, Action<MessageHandle> result)
    {
        InitFull(item, 100, 1, 1, 1, costKind, result);
    }

    public void InitFull(object item, int max, int min, int count, int step, int costKind, Action<MessageHandle> result)
    {
        ShowStars(0);
        resultHandle = new MessageHandle { payload = item };
        this.item = item;
        onResult = result;
        if (countScroll != null) countScroll.buyWindow = this;
        this.step = step;
        maxCount = max;
        minCount = min;
        this.count = count;
        RefreshSlider();
        this.costKind = costKind;
        RefreshCurrency();
        RefreshCountLabel();
        RefreshPrice();
        ShowItem();
        if (item is Exchange) HidePriceRows();
    }

    // An exchange offer is paid by what the offer itself names, not by a
    // price of this box: its price row, which would stand empty, and the
    // balance of a currency the offer may not take are not shown.
    private void HidePriceRows()
    {
        if (priceAnchor != null) priceAnchor.gameObject.SetActive(false);
        if (balanceLabel != null && balanceLabel.transform.parent != null) balanceLabel.transform.parent.gameObject.SetActive(false);
    }

    // An exchange offer's costs for the count in their own line; any other
    // item hides the line.
    private void ShowExchangeCosts()
    {
        if (exchangeCostLabel == null) return;
        Exchange offer = item as Exchange;
        ExchangeSample sample = offer == null ? null : offer.GetSample();
        exchangeCostLabel.gameObject.SetActive(sample != null);
        exchangeCostLabel.text = sample == null ? "" : string.Join("\n", ExchangeCostLines(sample, count).ToArray());
        // With no slider the costs move up under the count, leaving no
        // empty band between them.
        Vector3 at = exchangeCostLabel.transform.localPosition;
        at.y = maxCount - minCount != 0 ? ExchangeCostsY : ExchangeCostsYWithoutSlider;
        exchangeCostLabel.transform.localPosition = at;
    }

    // Each cost of an offer taken count times, with what is held of it;
    // an offer without costs says it costs nothing.
    public static List<string> ExchangeCostLines(ExchangeSample sample, int count)
    {
        List<string> lines = new List<string>();
        if (sample.costs.Length == 0) lines.Add(Texts.GetText(ExchangeDetailWindow.NoCostKey));
        foreach (ExchangeCost c in sample.costs)
            lines.Add(Texts.GetTextWithThreeArgs(ExchangeDetailWindow.CostKey, c.GetName(), Number((long)c.num * Math.Max(1, count)),
                Number(Math.Max(0, ExchangeManager.HeldOf(c)))));
        return lines;
    }

    // ---- the rules, kept apart so that they read without a window

    // The count a slider value gives: the value times the maximum rounded
    // up (a hair of float error is not a step), within the range.
    public static int CountOfSlider(float value, int max, int min)
    {
        double scaled = (double)value * max;
        int n = (int)Math.Ceiling(scaled - 1e-4);
        return Clamp(n, max, min);
    }

    // Lowered to the maximum, then raised to the minimum.
    public static int Clamp(int n, int max, int min)
    {
        return Math.Max(Math.Min(n, max), min);
    }

    // One press of plus: a step while below the maximum (which a step above
    // one may pass by less than a step).
    public static int Increased(int count, int max, int step) { return count < max ? count + step : count; }

    public static int Decreased(int count, int min, int step) { return count > min ? count - step : count; }

    // The total of goods: the piece price (the unit price divided by the
    // pieces a purchase brings, whole) for the piece-priced kind, else the
    // unit price with its discount in percent.
    public static double GoodsPrice(int displayKind, int unitPrice, int perPurchase, int discount, int count)
    {
        if (displayKind == PiecePriceKind) return (double)count * (perPurchase == 0 ? 0 : unitPrice / perPurchase);
        return count * (double)unitPrice * (discount / 100.0);
    }

    // A price as its label shows it: whole numbers without a fraction.
    public static string PriceText(double value)
    {
        return value.ToString("0.##", CultureInfo.InvariantCulture);
    }

    // The purchases left of goods with a buy limit; null when the limit
    // line is hidden (no limit).
    public static string RemainingCount(int limit, int bought)
    {
        return limit < 1 ? null : (limit - bought).ToString(CultureInfo.InvariantCulture);
    }

    public static bool KnowsCurrency(int kind)
    {
        return CurrencyRow(kind) != null;
    }

    public static object[] CurrencyRow(int kind)
    {
        foreach (object[] row in CurrencyKinds) if ((int)row[0] == kind) return row;
        return null;
    }

    // The player's amount of a cost kind; -1 for a kind nothing pays with.
    public static long AmountOf(int kind)
    {
        Player p = PlayerManager.GetInstance().player;
        switch (kind)
        {
            case FirstCurrency: return p == null ? 0 : p.currency1;
            case PremiumCurrency: return p == null ? 0 : p.currency2;
            case MeritCurrency: return p == null ? 0 : p.meritPoints;
            case GuildCurrency:
                Guild g = GuildManager.GetInstance().guild;
                return g == null ? 0 : g.contribution;
            case StarSoulPoints: return StarSoulManager.GetInstance().GetPoints();
            case CrossFightCurrency: return InterServiceFightManager.GetInstance().exchangePoints;
            // The shop-bound activity's points pay for its shop's goods.
            case ActivityShopCurrency: return ActivityStateManager.GetInstance().points;
        }
        return -1;
    }

    // ---- the view

    private static string Text(string key) { return Texts.GetText(key); }

    private static string Number(long n) { return n.ToString(CultureInfo.InvariantCulture); }

    private string QuantityText(long n) { return Text(QuantityPrefixKey) + Number(n); }

    private void ShowItem()
    {
        if (item is Goods) ShowGoods((Goods)item);
        else if (item is Prop) ShowProp((Prop)item);
        else if (item is Exchange) ShowExchange((Exchange)item);
        else if (item is BuyItemSpec) ShowSpec((BuyItemSpec)item);
        else if (item is ArenaBuyCount)
        {
            SetLabel(nameLabel, ((ArenaBuyCount)item).GetName());
            LoadIcon(((ArenaBuyCount)item).GetIconName());
            ShowObject(qualityFrame, true);
        }
    }

    private void ShowGoods(Goods goods)
    {
        // Goods come so many to a purchase: said as such, not as a bare "x1"
        // beside the count chosen.
        SetLabel(quantityLabel, TextTableManager.GetInstance().GetTextWithOneArg(QuantityEachKey, Number(goods.GetItemCount())));
        ShowObject(specialMark, goods.IsSpecialPropGoods());
        SetLabel(nameLabel, goods.GetName());
        int type = goods.GetGoodsType();
        if (type == PrizeStarSoul)
        {
            ShowStarSoulIcon(goods.GetPropSid());
            return;
        }
        LoadIcon(IconPrefix + Number(goods.GetIconId()));
        ShowObject(qualityFrame, true);
        if (type == PrizeEquip)
        {
            EquipSample sample = EquipSampleManager.GetInstance().GetSample(goods.GetItemSid());
            SetFrame(QualityManager.GetQualityFrameSprite(sample == null ? 1 : sample.quality));
        }
        else if (type == PrizeProp)
        {
            PropSample sample = PropSampleManager.GetInstance().GetSample(goods.GetItemSid());
            int quality = sample == null ? 1 : sample.quality;
            SetFrame(QualityManager.GetQualityFrameSprite(quality));
            if (sample != null && sample.propType == ExchangePropType) ShowExchangeProp(goods.GetItemSid(), quality);
        }
        if (goods.GetCostType() == PremiumCurrency)
        {
            int bought = goods is NoticeGoods ? ((NoticeGoods)goods).personalBought : goods.boughtCount;
            string left = RemainingCount(goods.GetBuyLimit(), bought);
            if (limitGroup != null) limitGroup.SetActive(left != null);
            if (left != null) SetLabel(limitLabel, Texts.GetTextWithOneArg(RemainingKey, left));
        }
    }

    // A prop that exchanges into something: the back frame over a larger
    // icon, and the stars of the card it exchanges into.
    private void ShowExchangeProp(int sid, int quality)
    {
        SetFrameOverIcon(quality);
        if (qualityFrame != null && itemIcon != null) qualityFrame.depth = itemIcon.depth + 1;
        SizeIcon(CardIconSize);
        ExchangeSample offer = ExchangeSampleManager.GetInstance().GetSample(sid);
        if (offer != null && offer.itemKind == PrizeCard)
        {
            Card card = CardManager.GetInstance().CreateCardBySid(offer.itemSid);
            if (card != null) ShowStars(card.GetStarCount());
        }
    }

    private void ShowProp(Prop prop)
    {
        SetLabel(quantityLabel, QuantityText(prop.count));
        ShowObject(specialMark, prop.IsSpecialType());
        SetLabel(nameLabel, prop.GetName());
        LoadIcon(IconPrefix + Number(prop.GetIconId()));
        SetFrame(QualityManager.GetQualityFrameSprite(prop.GetQuality()));
        ShowObject(qualityFrame, true);
    }

    private void ShowExchange(Exchange offer)
    {
        ExchangeSample sample = offer.GetSample();
        count = GuideManager.GetInstance().IsCurrentStep(ExchangeTutorialStep) ? 1 : maxCount;
        RefreshCountLabel();
        RefreshSlider();
        if (sample == null) return;
        // How many times the offer can be taken now: its count held in the
        // costs, bounded by the room left for what it gives.
        if (limitGroup != null) limitGroup.SetActive(true);
        SetLabel(limitLabel, Texts.GetTextWithOneArg(ExchangeMostKey, Number(maxCount)));
        bool card = sample.itemKind == PrizeCard;
        if (qualityFrame != null && itemIcon != null) qualityFrame.depth = itemIcon.depth + (card ? 1 : -1);
        SizeIcon(card ? CardIconSize : OtherIconSize);
        ShowObject(qualityFrame, true);
        switch (sample.itemKind)
        {
            case PrizeCard:
                Card c = CardManager.GetInstance().CreateCardBySid(sample.itemSid);
                if (c == null) return;
                ShowStars(c.GetStarCount());
                LoadIcon(IconPrefix + Number(c.GetPictureId()));
                SetLabel(nameLabel, c.GetName());
                SetFrameOverIcon(c.GetQuality());
                break;
            case PrizeEquip:
                Equip e = EquipManager.CreateEquipBySid(sample.itemSid);
                if (e == null) return;
                LoadIcon(IconPrefix + Number(e.GetIconId()));
                SetLabel(nameLabel, e.GetName());
                SetFrame(QualityManager.GetQualityFrameSprite(e.GetQuality()));
                break;
            case PrizeProp:
                Prop p = PropManager.GetInstance().CreatePropBySidCount(sample.itemSid, sample.number5);
                if (p == null) return;
                SetLabel(quantityLabel, p.count == 0 ? Text(NoQuantityKey) : QuantityText(p.count));
                LoadIcon(IconPrefix + Number(p.GetIconId()));
                SetLabel(nameLabel, p.GetName());
                SetFrame(QualityManager.GetQualityFrameSprite(p.GetQuality()));
                ShowObject(specialMark, p.IsSpecialType());
                if (p.GetPropType() == ExchangePropType) ShowExchangeProp(p.sid, p.GetQuality());
                break;
            case PrizeStarSoul:
                StarSoul soul = StarSoulManager.CreateStarSoul(sample.itemSid);
                if (soul != null && itemIcon != null)
                    ResourcesManager.get_Instance().LoadBundleEx(StarSoulPrefix + Number(soul.GetIconId()) + QualityManager.GetQualityText(soul.GetQuality()),
                        itemIcon.transform, null);
                break;
            case PremiumCurrency:
                LoadIcon(Currency2Icon);
                SetFrame(QualityManager.GetQualityFrameSprite(CurrencyFrameQuality));
                SetLabel(quantityLabel, QuantityText(sample.number5));
                break;
            case FirstCurrency:
                SetLabel(quantityLabel, QuantityText(sample.number5));
                LoadIcon(Currency1Icon);
                SetFrame(QualityManager.GetQualityFrameSprite(CurrencyFrameQuality));
                break;
        }
    }

    private void ShowSpec(BuyItemSpec spec)
    {
        SetLabel(nameLabel, Texts.GetText(spec.name));
        if (!string.IsNullOrEmpty(spec.iconBundle)) LoadIcon(spec.iconBundle);
        if (spec.quality != 0) SetFrame(QualityManager.GetQualityFrameSprite(spec.quality));
        ShowObject(qualityFrame, true);
    }

    private void ShowStarSoulIcon(int sid)
    {
        StarSoul soul = StarSoulManager.CreateStarSoul(sid);
        if (itemIcon != null)
        {
            itemIcon.transform.localPosition = new Vector3(1f, 172f, 0f);
            itemIcon.transform.localScale = new Vector3(1.2f, 1.2f, 1.2f);
        }
        if (quantityLabel != null) quantityLabel.depth = 201;
        if (soul == null) return;
        SetFrame(QualityManager.GetQualityFrameSprite(soul.GetQuality()));
        if (itemIcon != null)
            ResourcesManager.get_Instance().LoadBundleEx(StarSoulPrefix + Number(soul.GetIconId()) + QualityManager.GetQualityText(soul.GetQuality()),
                itemIcon.transform, null);
    }

    public void ShowStars(int n)
    {
        if (starIcons == null) return;
        for (int i = 0; i < starIcons.Length; i++)
            if (starIcons[i] != null) starIcons[i].SetActive(i < n);
    }

    private void LoadIcon(string bundle)
    {
        if (itemIcon == null) return;
        itemIcon.gameObject.SetActive(true);
        ResourcesManager.get_Instance().LoadBundle(bundle, itemIcon);
    }

    private void SizeIcon(float side)
    {
        if (itemIcon == null) return;
        itemIcon.width = (int)side;
        itemIcon.height = (int)side;
    }

    // The quality's frame where it lies over the picture: the hollow frame,
    // since the quality's back is filled and would hide the picture.
    private void SetFrameOverIcon(int quality)
    {
        SetFrame(QualityManager.GetQualityFrameSprite(quality));
    }

    private void SetFrame(string sprite)
    {
        if (qualityFrame != null) qualityFrame.spriteName = sprite;
    }

    private static void SetLabel(UITextLabel label, string text)
    {
        if (label != null) label.text = text ?? "";
    }

    private static void ShowObject(Component c, bool on)
    {
        if (c != null) c.gameObject.SetActive(on);
    }

    // ---- the count

    public void RefreshSlider()
    {
        if (countSlider == null) return;
        // With one count only there is nothing to slide: the slider and its
        // caption are not shown.
        bool slides = maxCount - minCount != 0;
        Transform caption = transform.Find(SliderCaptionPath);
        if (caption != null) caption.gameObject.SetActive(slides);
        if (!slides)
        {
            countSlider.gameObject.SetActive(false);
            return;
        }
        if (!sliderHooked)
        {
            sliderHooked = true;
            countSlider.changeCallbacks.Add(new UIEventCallback(OnSliderChanged));
        }
        settingSlider = true;
        try { countSlider.value = maxCount == 0 ? 0f : (float)count / maxCount; }
        finally { settingSlider = false; }
    }

    public void OnSliderChanged()
    {
        if (settingSlider || countSlider == null) return;
        SetCount(CountOfSlider(countSlider.value, maxCount, minCount));
        RefreshPrice();
    }

    public void SetCount(int n)
    {
        count = Clamp(n, maxCount, minCount);
        RefreshCountLabel();
    }

    public void Increase()
    {
        count = Increased(count, maxCount, step);
        RefreshCountLabel();
        RefreshSlider();
    }

    public void Decrease()
    {
        count = Decreased(count, minCount, step);
        RefreshCountLabel();
        RefreshSlider();
    }

    // One step of the count, up or down within its range, as a press of
    // plus or minus or a scroll on the count control gives it; the count,
    // the slider and the price show it.
    public void StepCount(bool up)
    {
        if (up) Increase();
        else Decrease();
        RefreshPrice();
    }

    // The press-and-repeat of the plus and minus buttons.
    public void OnStepPressed(bool up) { StepCount(up); }

    public void RefreshCountLabel()
    {
        SetLabel(countLabel, Number(count));
        if (resultHandle != null) resultHandle.value = count;
    }

    // ---- the price and the currency

    public void RefreshPrice()
    {
        ShowExchangeCosts();
        if (item is Goods)
        {
            Goods goods = (Goods)item;
            GoodsSample sample = goods.GetSample();
            int displayKind = sample == null ? 0 : sample.shopType;
            price = GoodsPrice(displayKind, goods.GetUnitPrice(), goods.GetItemCount(), goods.discount, count);
            if (displayKind == PiecePriceKind)
            {
                ShowObject(priceLabel, false);
                if (unitPriceGroup != null) unitPriceGroup.SetActive(true);
                ShowObject(unitPriceLabel, true);
                SetLabel(unitPriceLabel, PriceText(price));
                if (priceAnchor != null)
                {
                    Vector3 at = priceAnchor.transform.localPosition;
                    priceAnchor.transform.localPosition = new Vector3(at.x, PiecePriceY, at.z);
                }
            }
            else
            {
                if (unitPriceLabel != null)
                {
                    ShowObject(unitPriceLabel, false);
                    if (unitPriceGroup != null) unitPriceGroup.SetActive(false);
                }
                if (costKind >= 0 && costKind != NoCurrency) ShowObject(priceLabel, true);
                SetLabel(priceLabel, PriceText(price));
            }
            priceShown = true;
        }
        else if (item is BuyItemSpec || item is ArenaBuyCount)
        {
            price = item is BuyItemSpec ? ((BuyItemSpec)item).GetPrice(count) : ((ArenaBuyCount)item).GetPrice(count);
            SetLabel(priceLabel, PriceText(price));
            priceShown = true;
        }
    }

    public void RefreshCurrency()
    {
        Player p = PlayerManager.GetInstance().player;
        SetLabel(balanceLabel, Number(p == null ? 0 : p.currency2));
        if (costKind < 0 || costKind == NoCurrency)
        {
            ShowObject(currencyIcon, false);
            ShowObject(priceLabel, false);
            ShowObject(unitPriceLabel, false);
            currencyName = "";
            return;
        }
        ShowObject(currencyIcon, true);
        ShowObject(currencyTexture, false);
        object[] row = CurrencyRow(costKind);
        if (row == null) return;
        currencyName = Text((string)row[1]);
        if (costKind == GuildCurrency)
        {
            ShowObject(currencyIcon, false);
            if (currencyTexture != null)
            {
                currencyTexture.gameObject.SetActive(true);
                ResourcesManager.get_Instance().LoadBundle(GuildCurrencyIcon, currencyTexture);
            }
            return;
        }
        if (currencyIcon != null) currencyIcon.spriteName = (string)row[2];
    }

    // Whether the player can pay the price shown: never for a kind nothing
    // pays with, nor while no price has been shown.
    public bool HasEnoughCurrency()
    {
        long have = AmountOf(costKind);
        return have >= 0 && priceShown && have >= price;
    }

    // Goods only: whether the storage that takes them lacks room for the
    // count; the storage-full text names that storage.
    public bool LacksStorageRoom()
    {
        Goods goods = item as Goods;
        if (goods == null) return false;
        StorageManager storage = StorageManager.GetInstance();
        int n = count;
        switch (goods.GetGoodsType())
        {
            case PrizeCard:
                storageFullText = Texts.GetTextWithOneArg(StorageFullKey, Text(CardStorageKey));
                return storage.CardStorageLacksRoom(n);
            case PrizeEquip:
                storageFullText = Texts.GetTextWithOneArg(StorageFullKey, Text(EquipStorageKey));
                return storage.EquipStorageLacksRoom(n);
            case PrizeProp:
                storageFullText = Texts.GetTextWithOneArg(StorageFullKey, Text(PropStorageKey));
                return storage.PropStorageLacksRoomForSids(new[] { goods.GetItemSid() });
            case PrizeStarSoul:
                storageFullText = Texts.GetTextWithOneArg(StorageFullKey, Text(StarSoulStorageKey));
                return storage.StarSoulStorageLacksRoom(n);
        }
        return false;
    }

    // ---- the buttons

    public override void OnBegin()
    {
        GuideManager.GetInstance().ShowGuide();
        MaskWindow.Unlock();
    }

    public override void ButtonClicked(string buttonName)
    {
        switch (buttonName)
        {
            case CloseName:
                resultHandle.dismissed = 1;
                CloseWindow();
                InvokeResult();
                break;
            case MinName:
                count = minCount;
                RefreshCountLabel();
                RefreshSlider();
                break;
            case MaxName:
                count = maxCount;
                RefreshCountLabel();
                RefreshSlider();
                break;
            case PlusName:
                Increase();
                break;
            case MinusName:
                Decrease();
                break;
            case BuyName:
                RefreshPrice();
                Buy();
                return;
        }
        RefreshPrice();
        MaskWindow.Unlock();
    }

    private void Buy()
    {
        GuideManager.GetInstance().NextGuideStep();
        if (item is Goods)
        {
            if (!HasEnoughCurrency())
            {
                if (costKind == PremiumCurrency)
                {
                    string name = currencyName;
                    onClosedCallbacks.Add(delegate { MessageWindow.ShowAltConfirm(Texts.GetTextWithOneArg(PremiumShortKey, name)); });
                    CloseWindow();
                }
                else
                {
                    string text = currencyName == Text((string)CurrencyRow(ThirdCurrency)[1])
                        ? Text(ThirdShortKey)
                        : Texts.GetTextWithOneArg(ShortKey, currencyName);
                    WindowManager.get_Instance().OpenPopupWithCallback<MessageWindow>(
                        w => w.Init(1, WindowManager.Text(WindowManager.ConfirmTextKey), null, text, null));
                }
                return;
            }
            if (LacksStorageRoom())
            {
                string full = storageFullText + StorageSeparator + Text(StorageFollowKey);
                WindowManager.get_Instance().OpenPopupWithCallback<MessageWindow>(
                    w => w.Init(1, WindowManager.Text(WindowManager.ConfirmTextKey), null, full, null));
            }
            Confirm();
            return;
        }
        Prop prop = item as Prop;
        if (prop != null && prop.sid == CardBoxProp && StorageManager.GetInstance().CardStorageLacksRoom(count))
        {
            storageFullText = Texts.GetTextWithOneArg(StorageFullKey, Text(CardStorageKey));
            MessageWindow.Show(storageFullText);
            return;
        }
        Confirm();
    }

    // Confirmed: the result goes to the caller once the box has gone.
    private void Confirm()
    {
        resultHandle.dismissed = 0;
        onClosedCallbacks.Add(InvokeResult);
        CloseWindow();
        MaskWindow.Unlock();
    }

    // The caller hears once, whichever way the box went.
    private void InvokeResult()
    {
        Action<MessageHandle> call = onResult;
        onResult = null;
        if (call != null) call(resultHandle);
    }
}
