// One goods entry of a shop list: the icon in its quality frame, the name in
// its quality's colour, the quantity per purchase, the price, the purchases
// made against the limit and, for goods on a timed sale, the sale's time.
// The row's buy button asks the buy box how many; the count chosen is sent
// through the shop kind's request, and the reply counts the purchase, tells
// the player and shows the row and its window anew. A tap on the row itself
// shows the detail of what is sold. Goods bought up to their limit show the
// sold-out mark, and the purchases left show when the row has a label for
// them. Every widget may be missing on a row variant; a missing one is
// skipped.
using System;
using System.Collections.Generic;
using System.Globalization;
using NuvraEngine;

public class GoodsShopRow : ItemControl
{
    // The shop kinds a list hands its rows.
    public const int GeneralShop = 1;
    public const int GuildShop = 3;
    public const int MeritShop = 4;
    public const int StarSoulShop = 5;
    public const int PointsShop = 7;
    public const int CallbackList = 8;

    public const string CountPrefix = "x";
    public const string LimitSeparator = "/";
    public const string IconPrefix = ListItemButton.IconPrefix;
    public const string BoughtTextKey = "store_goods_bought";
    public const string BuyCaptionKey = "shop_goods_buy";
    public const string UnlimitedCaptionKey = "shop_goods_unlimited";
    public const string LimitCaptionKey = "shop_goods_limit";
    public const string PriceCaptionKey = "shop_goods_price";
    public const string GuildPriceCaptionKey = "guild_goods_price_caption";
    // A guild shop row whose price stands under its own caption: "Costs"
    // over "100 contribution".
    public const string GuildCostCaptionKey = "guild_shop_row_cost";
    public const string GuildCostTextKey = "guild_shop_row_price";
    public const string GuildShortTextKey = "guild_goods_short";
    public const string GuildSoldOutTextKey = "guild_goods_sold_out";
    public const string MeritShortTextKey = "merit_goods_short";
    public const string DailyCaptionKey = "shop_goods_daily";
    public const string WeeklyCaptionKey = "shop_goods_weekly";
    public const string MonthlyCaptionKey = "shop_goods_monthly";
    public const string NotSentTextKey = "shop_goods_not_sold_here";
    public const string PointsShortTextKey = "shop_goods_points_short";
    public const string StarPointsShortTextKey = "star_soul_shop_points_short";
    public const int PointsShopNumber = 18;
    public const string GemSprite = "currency_gem";
    public const string MoneySprite = "currency_gold";
    public const float UnlimitedAnchorY = 17f;
    public const int BuySound = 600016;
    public const int CardBookMode = 13;
    public const int EquipDetailMode = 100;
    public const int CardIconSize = 74;
    public const int ItemIconSize = 65;
    public const long TickMilliseconds = 1000;

    public GameObject specialMark;
    public UITextLabel shortNameLabel;
    public UITextLabel priceLabel;
    public UIAtlasSprite currencyIcon;
    // The sheet of the marks the icon's own sheet lacks room for.
    public UISpriteSheet costMarkSheet;
    [NonSerialized] private UISpriteSheet currencySheet;
    public UIAtlasSprite qualityFrame;
    public UITextLabel countLabel;
    public GameObject discountMark;
    public UIAtlasSprite discountCurrencyIcon;
    public UITextLabel discountPriceLabel;
    public UITextureImage iconTexture;
    public UITextLabel timeLimitLabel;
    public GameObject timeLimitBack;
    public UITextLabel limitLabel;
    // Optional: shown in the limit line's place while goods with no limit
    // hide that line.
    public GameObject noLimitLabel;
    public UITextLabel limitCaption;
    public ShopBuyButton buyButton;
    public GameObject limitLineAnchor;
    public GameObject limitLine;
    public GameObject[] stars = new GameObject[0];
    public GameObject altCurrency;
    public ShopCostGroup pointsGroup;
    public GameObject soldOutMark;
    public UITextLabel remainingLabel;
    // The caption over the purchases against the limit, when the row names
    // it in code: "Bought" over "0/5", or "No limit" alone. Optional.
    public UITextLabel limitLineCaption;

    [NonSerialized] public Goods goods;
    [NonSerialized] public Action afterBuyCallback;
    [NonSerialized] public int shopKind;
    [NonSerialized] public int extra;
    // The shop's discounts: goods sid and percent of the price paid.
    [NonSerialized] public List<KeyValuePair<int, int>> discounts;
    [NonSerialized] public Timer countdownTimer;

    private static TextTableManager Texts { get { return TextTableManager.GetInstance(); } }

    // ---- the rules a row shows ----

    // Goods without a limit (0) are never sold out.
    public static bool IsSoldOut(int limit, int bought) { return limit > 0 && bought >= limit; }

    // The price a row shows: the shown price when the table gives one above
    // 0, else the price of one purchase.
    public static int PriceOf(Goods value)
    {
        int shown = value.GetMarkValue();
        return shown > 0 ? shown : value.GetUnitPrice();
    }

    // The purchases left against the limit; none for goods without one.
    public static string RemainingText(int limit, int bought)
    {
        return limit > 0 ? (limit - bought).ToString(CultureInfo.InvariantCulture) : "";
    }

    public static string LimitText(int bought, int limit)
    {
        return bought.ToString(CultureInfo.InvariantCulture) + LimitSeparator + limit.ToString(CultureInfo.InvariantCulture);
    }

    // The part of a name before its first '~'.
    public static string ShortName(string name)
    {
        if (name == null) return "";
        int cut = name.IndexOf('~');
        return cut < 0 ? name : name.Substring(0, cut);
    }

    // The whole part of the price after a discount of the given percent.
    public static int DiscountedPrice(int price, int percent) { return (int)((long)price * percent / 100); }

    // The points left after paying for a count at a unit price; a purchase
    // never leaves them below zero, even when they fell while it was sent.
    public static int PointsAfter(int points, int count, int unitPrice)
    {
        long left = (long)points - (long)count * unitPrice;
        return left < 0 ? 0 : (int)left;
    }

    public static bool CanPayPoints(int points, int count, int unitPrice) { return (long)points - (long)count * unitPrice >= 0; }

    // The caption a periodic limit names by the third number of its spec
    // (1 a day, 2 a week, 3 a month), or null for any other.
    public static string PeriodCaptionKey(string spec)
    {
        string[] parts = (spec ?? "").Split(',');
        if (parts.Length != 3) return null;
        switch (GameUtil.ParseInt(parts[2]))
        {
            case 1: return DailyCaptionKey;
            case 2: return WeeklyCaptionKey;
            case 3: return MonthlyCaptionKey;
            default: return null;
        }
    }

    // ---- filling ----

    // The older name the lists call.
    public void Set(Goods value, Action refresh, int kind) { Init(value, refresh, kind); }

    public void Init(Goods value, Action callback, int kind)
    {
        shopKind = kind;
        goods = value;
        afterBuyCallback = callback;
        StopCountdown();
        if (value == null)
        {
            ShowName("");
            return;
        }
        GoodsSample sample = value.GetSample();

        string timeText = value.GetSaleTimeText();
        bool timed = !string.IsNullOrEmpty(timeText);
        if (timeLimitLabel != null)
        {
            timeLimitLabel.gameObject.SetActive(timed);
            timeLimitLabel.text = timeText;
        }
        if (timeLimitBack != null) timeLimitBack.SetActive(timed);
        if (timed) StartCountdown();

        int limit = value.GetBuyLimit();
        SetText(limitLabel, LimitText(value.boughtCount, limit));
        if (soldOutMark != null) soldOutMark.SetActive(IsSoldOut(limit, value.boughtCount));
        SetText(remainingLabel, RemainingText(limit, value.boughtCount));
        ShowCurrency(kind);
        SetText(countLabel, CountPrefix + value.GetItemCount().ToString(CultureInfo.InvariantCulture));

        if (buyButton != null)
        {
            buyButton.SetOwnerWindow(ownerWindow);
            if (IsSoldOut(limit, value.boughtCount))
            {
                buyButton.SetGoods(null, null);
                buyButton.SetDisabled(true);
            }
            else
            {
                buyButton.SetDisabled(false);
                GoodsShopRow self = this;
                buyButton.SetGoods(value, delegate(MessageHandle h) { self.OnBuyConfirmed(h); });
            }
        }
        if (limit == 0 && !value.HasExtraLimit())
        {
            SetButtonCaption(Texts.GetText(BuyCaptionKey));
            if (limitLine != null) limitLine.SetActive(false);
            if (noLimitLabel != null) noLimitLabel.SetActive(true);
            if (limitLineAnchor != null) MoveAnchor(UnlimitedAnchorY);
            else
            {
                SetText(limitLabel, "");
                SetText(limitCaption, Texts.GetText(UnlimitedCaptionKey));
            }
        }
        else ShowLimit();

        ShowKindOf(value);
        if (specialMark != null) specialMark.SetActive(value.IsSpecialPropGoods() && value.GetMarkValue() <= 0);
        LoadIcon();
        string name = value.GetName();
        SetText(shortNameLabel, ShortName(name));
        SetText(priceLabel, PriceOf(value).ToString(CultureInfo.InvariantCulture));

        ShowStars(0);
        bool cardLike = value.GetGoodsType() == PrizeSample.TypeCard || value.IsExchangePropGoods();
        if (value.GetGoodsType() == PrizeSample.TypeCard)
        {
            CardSample card = CardSampleManager.GetInstance().GetSample(value.GetItemSid());
            if (qualityFrame != null) qualityFrame.spriteName = QualityManager.GetQualityBackSprite(card.quality);
            ShowStars(card.starCount);
        }
        else if (value.IsExchangePropGoods()) ShowExchangedCard(value.GetItemSid());
        if (iconTexture != null && qualityFrame != null)
        {
            iconTexture.depth = qualityFrame.depth + (cardLike ? 1 : -1);
            int size = cardLike ? CardIconSize : ItemIconSize;
            iconTexture.SetDimensions(size, size);
        }

        if (kind == GeneralShop) ShowDiscount(sample);
        // The guild's goods cost guild contribution, which the caption names.
        if (kind == GuildShop) ShowGuildPrice(value, limit);
        if (kind == MeritShop) ShutUnpayableMerit(value, limit);
        if (kind == StarSoulShop || kind == PointsShop) SetText(limitCaption, Texts.GetText(PriceCaptionKey));
    }

    // A guild shop row: its price named as the contribution it costs, and
    // on a row with its own limit caption, what the limit leaves or that
    // there is none. Goods the member's contribution cannot pay for have
    // their buy shut, and a tap on it says so.
    private void ShowGuildPrice(Goods value, int limit)
    {
        if (limitLineCaption == null)
        {
            SetText(limitCaption, Texts.GetText(GuildPriceCaptionKey));
            return;
        }
        SetText(limitCaption, Texts.GetText(GuildCostCaptionKey));
        SetText(priceLabel, Texts.GetTextWithOneArg(GuildCostTextKey, PriceOf(value).ToString(CultureInfo.InvariantCulture)));
        bool unlimited = limit == 0 && !value.HasExtraLimit();
        if (limitLine != null) limitLine.SetActive(true);
        if (unlimited) SetText(limitLabel, "");
        SetText(limitLineCaption, Texts.GetText(unlimited ? UnlimitedCaptionKey : LimitCaptionKey));
        if (buyButton == null) return;
        if (IsSoldOut(limit, value.boughtCount))
        {
            buyButton.offText = Texts.GetText(GuildSoldOutTextKey);
            return;
        }
        Guild g = GuildManager.GetInstance().guild;
        bool cannotPay = (g == null ? 0 : g.contribution) < value.GetUnitPrice();
        buyButton.offText = cannotPay ? Texts.GetText(GuildShortTextKey) : null;
        buyButton.SetDisabled(cannotPay);
    }

    // A merit shop row whose price the player's merit does not reach has
    // its buy shut, and a tap on it says so.
    private void ShutUnpayableMerit(Goods value, int limit)
    {
        if (buyButton == null || IsSoldOut(limit, value.boughtCount)) return;
        Player me = PlayerManager.GetInstance().player;
        bool cannotPay = (me == null ? 0 : me.meritPoints) < PriceOf(value);
        buyButton.offText = cannotPay ? Texts.GetText(MeritShortTextKey) : null;
        buyButton.SetDisabled(cannotPay);
    }

    // An exchange prop that turns into a card shows that card's back and
    // stars.
    private void ShowExchangedCard(int propSid)
    {
        ExchangeSampleManager offers = ExchangeSampleManager.GetInstance();
        ExchangeSample offer = offers.HasSample(propSid) ? offers.GetSample(propSid) : null;
        if (offer == null || offer.itemKind != PrizeSample.TypeCard) return;
        CardSample card = CardSampleManager.GetInstance().GetSample(offer.itemSid);
        if (card == null) return;
        if (qualityFrame != null) qualityFrame.spriteName = QualityManager.GetQualityBackSprite(card.quality);
        ShowStars(card.starCount);
    }

    private void ShowName(string text, int quality, bool coloured)
    {
        if (nameLabel != null) nameLabel.text = (coloured ? QualityManager.GetQualityColorTag(quality) : "") + text;
        if (qualityFrame != null && coloured) qualityFrame.spriteName = QualityManager.GetQualityFrameSprite(quality);
    }

    // The name in the colour and the frame of what is sold.
    private void ShowKindOf(Goods value)
    {
        switch (value.GetGoodsType())
        {
            case PrizeSample.TypeEquip:
                ShowName(value.GetName(), EquipSampleManager.GetInstance().GetSample(value.GetItemSid()).quality, true);
                return;
            case PrizeSample.TypeItem:
                ShowName(value.GetName(), PropSampleManager.GetInstance().GetSample(value.GetItemSid()).quality, true);
                return;
            default:
                ShowName(value.GetName(), 0, false);
                return;
        }
    }

    // The mark of what goods cost, by their cost kind: the first balance's
    // coin, a prop's own picture, the mark of the points the box names;
    // the second balance's gem otherwise.
    public static string CostSprite(int costType, int costProp)
    {
        switch (costType)
        {
            case BuyWindow.FirstCurrency: return MoneySprite;
            case TavrekBuyWindow.PropCost: return TavrekBuyWindow.CurrencySprite(TavrekBuyWindow.PropCost, costProp);
            case BuyWindow.CrossFightCurrency:
            case BuyWindow.StarSoulPoints:
            case BuyWindow.MeritCurrency:
            case BuyWindow.ActivityShopCurrency:
                return (string)BuyWindow.CurrencyRow(costType)[2];
            default: return GemSprite;
        }
    }

    private void ShowCurrency(int kind)
    {
        if (altCurrency != null) altCurrency.SetActive(false);
        if (currencyIcon == null) return;
        currencyIcon.gameObject.SetActive(true);
        GoodsSample costed = goods == null ? null : goods.GetSample();
        TavrekBuyWindow.SetCostMark(currencyIcon, costMarkSheet, ref currencySheet,
            goods == null ? GemSprite : CostSprite(goods.GetCostType(), costed == null ? 0 : costed.number8));
        if (kind == GuildShop)
        {
            currencyIcon.gameObject.SetActive(false);
            if (altCurrency != null) altCurrency.SetActive(true);
        }
        if (kind == GeneralShop && discountCurrencyIcon != null)
        {
            discountCurrencyIcon.sheet = currencyIcon.sheet;
            discountCurrencyIcon.spriteName = currencyIcon.spriteName;
        }
        if (kind == PointsShop && pointsGroup != null)
        {
            // The points shop prices in its points: their mark and the
            // quantity, the plain currency mark hidden.
            if (pointsGroup.defaultIcon != null) pointsGroup.defaultIcon.SetActive(false);
            if (pointsGroup.pointsIcon != null) pointsGroup.pointsIcon.SetActive(true);
            if (pointsGroup.countLabel != null)
            {
                pointsGroup.countLabel.gameObject.SetActive(true);
                pointsGroup.countLabel.text = CountPrefix + (goods == null ? 0 : goods.GetItemCount()).ToString(CultureInfo.InvariantCulture);
            }
        }
    }

    private void ShowDiscount(GoodsSample sample)
    {
        if (discountMark != null) discountMark.SetActive(false);
        SetText(discountPriceLabel, "");
        if (discounts == null || sample == null) return;
        foreach (KeyValuePair<int, int> d in discounts)
        {
            if (d.Key != goods.sid) continue;
            if (discountMark != null) discountMark.SetActive(true);
            SetText(discountPriceLabel, DiscountedPrice(sample.unitPrice, d.Value).ToString(CultureInfo.InvariantCulture));
            goods.discount = d.Value;
        }
    }

    public void ShowLimit()
    {
        if (limitLine != null) limitLine.SetActive(true);
        if (noLimitLabel != null) noLimitLabel.SetActive(false);
        string captionKey = goods.GetLimitMode() == 1 ? PeriodCaptionKey(goods.GetExtraSpec()) : null;
        if (goods.HasExtraLimit())
        {
            if (timeLimitLabel != null) timeLimitLabel.gameObject.SetActive(false);
            if (timeLimitBack != null) timeLimitBack.SetActive(false);
            StopCountdown();
            if (captionKey != null) SetText(limitCaption, Texts.GetText(captionKey));
            if (captionKey == MonthlyCaptionKey)
            {
                int extraLimit = goods.GetRemainingBuyCount() + goods.boughtCount;
                SetText(limitLabel, LimitText(goods.boughtCount, extraLimit));
            }
        }
        else SetText(limitCaption, Texts.GetText(LimitCaptionKey));
        SetButtonCaption(Texts.GetText(BuyCaptionKey));
        MoveAnchor(0f);
    }

    public void ShowStars(int count)
    {
        if (stars == null) return;
        for (int i = 0; i < stars.Length; i++)
            if (stars[i] != null) stars[i].SetActive(i < count);
    }

    public void LoadIcon()
    {
        if (iconTexture == null || goods == null) return;
        iconTexture.alpha = 0f;
        ResourcesManager resources = ResourcesManager.get_Instance();
        // A card sold shows its figure alone over the name the row writes.
        string prefix = goods.GetGoodsType() == PrizeSample.TypeCard ? RoleView.IconPrefixBeside(nameLabel) : IconPrefix;
        if (resources != null) resources.LoadBundle(prefix + goods.GetIconId().ToString(CultureInfo.InvariantCulture), iconTexture);
        iconTexture.alpha = 1f;
    }

    private void MoveAnchor(float y)
    {
        if (limitLineAnchor == null) return;
        Vector3 p = limitLineAnchor.transform.localPosition;
        limitLineAnchor.transform.localPosition = new Vector3(p.x, y, p.z);
    }

    private void SetButtonCaption(string caption)
    {
        if (buyButton != null && buyButton.textLabel != null) buyButton.textLabel.text = caption;
    }

    private static void SetText(UITextLabel label, string text)
    {
        if (label != null) label.text = text;
    }

    // ---- the sale's countdown ----

    private void StartCountdown()
    {
        TimerManager timers = TimerManager.get_Instance();
        if (timers == null) return;
        countdownTimer = timers.CreateTimer(TickMilliseconds);
        countdownTimer.SetOnTick(OnTimerTick);
        countdownTimer.Start();
    }

    // A row filled anew or destroyed leaves no timer of its old goods
    // running.
    public void StopCountdown()
    {
        if (countdownTimer == null) return;
        countdownTimer.Stop();
        TimerManager timers = TimerManager.get_Instance();
        if (timers != null) timers.RemoveTimer(countdownTimer);
        countdownTimer = null;
    }

    public void OnTimerTick()
    {
        if (this == null || goods == null)
        {
            StopCountdown();
            return;
        }
        SetText(timeLimitLabel, goods.GetSaleTimeText());
    }

    public override void OnDestroyHook()
    {
        StopCountdown();
        base.OnDestroyHook();
    }

    // ---- buying ----

    // The count chosen in the buy box, sent through the shop kind's
    // request; a cancelled box sends nothing.
    public void OnBuyConfirmed(MessageHandle result)
    {
        if (result == null || result.dismissed == 1 || result.value < 1) return;
        Goods bought = result.payload as Goods ?? goods;
        if (bought == null) return;
        int count = result.value;
        GoodsShopRow self = this;
        BuyCountPort port = PortRegistry.get_Instance().GetPort<BuyCountPort>();
        switch (shopKind)
        {
            case GeneralShop:
            case MeritShop:
            case CallbackList:
                port.Access(bought.sid, count, delegate(int id, int n) { self.OnBought(bought, n); });
                break;
            case StarSoulShop:
                // Star points the purchase would take below zero: told, and
                // nothing is sent.
                if (!CanPayPoints(StarSoulManager.GetInstance().GetPoints(), count, bought.GetUnitPrice()))
                {
                    MessageWindow.ShowWithCallback(Texts.GetText(StarPointsShortTextKey), PointsShortClosed);
                    return;
                }
                port.Access(bought.sid, count, BuyCountPort.StarSoulShop, delegate(int id, int n) { self.OnBought(bought, n); });
                break;
            case GuildShop:
                PortRegistry.get_Instance().GetPort<GuildShopBuyPort>().Access(bought.sid, count, delegate(int id, int n) { self.OnBought(bought, n); });
                break;
            case PointsShop:
                // Points the purchase would take below zero: told, and
                // nothing is sent.
                if (!CanPayPoints(ActivityStateManager.GetInstance().points, count, bought.GetUnitPrice()))
                {
                    MessageWindow.ShowWithCallback(Texts.GetText(PointsShortTextKey), PointsShortClosed);
                    return;
                }
                port.Access(bought.sid, count, PointsShopNumber, delegate(int id, int n) { self.OnPointsGoodsBought(bought, n); });
                break;
            default:
                // A shop whose own request this row does not send: nothing
                // is bought, and the player is told so.
                MaskWindow.Unlock();
                WindowManager.get_Instance().ShowMessageLine(Texts.GetText(NotSentTextKey));
                return;
        }
        SoundManager sound = SoundManager.GetInstance();
        if (sound != null) sound.PlaySound(BuySound);
    }

    // The purchase the server made: counted on the goods, told in a box
    // whose close shows the row and its window anew.
    public void OnBought(Goods bought, int count)
    {
        bought.boughtCount += count;
        GoodsShopRow self = this;
        string text = Texts.GetTextWithTwoArgs(BoughtTextKey, bought.GetName(),
            (bought.GetItemCount() * count).ToString(CultureInfo.InvariantCulture));
        MessageWindow.ShowWithCallback(text, delegate(MessageHandle h) { self.Refresh(); });
    }

    private static Action<MessageHandle> pointsShortClosed;

    private static Action<MessageHandle> PointsShortClosed
    {
        get { return pointsShortClosed ?? (pointsShortClosed = delegate(MessageHandle h) { }); }
    }

    // A purchase paid in the activity's points: they go down by what it
    // cost, never below zero (they may have fallen while it was sent); the
    // points window shows them, a line tells of it and the row shows anew.
    public void OnPointsGoodsBought(Goods bought, int count)
    {
        bought.boughtCount += count;
        ActivityStateManager state = ActivityStateManager.GetInstance();
        state.points = PointsAfter(state.points, count, bought.GetUnitPrice());
        NoticeLadderHegemoneyWindow owner = ownerWindow as NoticeLadderHegemoneyWindow;
        if (owner != null && !owner.isDestroyed) owner.ShowPoints();
        WindowManager.get_Instance().ShowMessageLine(Texts.GetTextWithTwoArgs(BoughtTextKey, bought.GetName(),
            (bought.GetItemCount() * count).ToString(CultureInfo.InvariantCulture)));
        Refresh();
    }

    // After a purchase: the owner window by the shop kind, then the row from
    // the same goods; a general shop whose goods reached their limit shows
    // its whole list anew instead.
    public void Refresh()
    {
        if (this == null) return;
        TavrekShopWindow rotating = ownerWindow as TavrekShopWindow;
        if (rotating != null)
        {
            if (!rotating.isDestroyed) rotating.Refresh();
        }
        else if (shopKind == GeneralShop)
        {
            ShopWindow shop = ownerWindow as ShopWindow;
            if (shop != null && !shop.isDestroyed)
            {
                shop.RefreshBalance();
                if (goods != null && IsSoldOut(goods.GetBuyLimit(), goods.boughtCount))
                {
                    shop.RefreshAll();
                    return;
                }
            }
        }
        else if (shopKind == GuildShop)
        {
            // The guild shop (its building's window or the home's shop tab)
            // shows the contribution left and lists its goods anew, this row
            // among them.
            if (afterBuyCallback != null) afterBuyCallback();
            GuildShopWindow guildShop = ownerWindow as GuildShopWindow;
            if (guildShop != null && !guildShop.isDestroyed) guildShop.FillGoods();
            GuildMainJoinWindow home = ownerWindow as GuildMainJoinWindow;
            if (home != null && !home.isDestroyed) home.FillShopList(false);
            return;
        }
        else if (shopKind == MeritShop && ownerWindow is MeritShopWindow)
        {
            // The merit left; goods at their limit have the shop asked anew.
            MeritShopWindow merit = (MeritShopWindow)ownerWindow;
            if (merit.isDestroyed) return;
            merit.UpdateMerit();
            if (goods != null && IsSoldOut(goods.GetBuyLimit(), goods.boughtCount))
            {
                merit.Reload();
                return;
            }
        }
        else if (afterBuyCallback != null) afterBuyCallback();
        Init(goods, afterBuyCallback, shopKind);
    }

    // ---- the tap on the row ----

    public override void DoClickCallback()
    {
        base.DoClickCallback();
        Goods shown = goods;
        if (shown == null)
        {
            MaskWindow.Unlock();
            return;
        }
        WindowManager windows = WindowManager.get_Instance();
        int sid = shown.GetItemSid();
        switch (shown.GetGoodsType())
        {
            case PrizeSample.TypeCard:
                CardBookWindow.ShowCard(CardManager.GetInstance().CreateCardBySid(sid), CardBookMode, null);
                return;
            case PrizeSample.TypeEquip:
            {
                Equip equip = EquipManager.CreateEquipBySid(sid);
                windows.OpenWindowHidePreviousWithCallback<EquipAttrWindow>(delegate(EquipAttrWindow w) { w.Init(equip, EquipDetailMode, null); });
                return;
            }
            case PrizeSample.TypeItem:
            {
                Prop prop = PropManager.GetInstance().CreatePropBySid(sid);
                windows.OpenPopupWithCallback<PropAttrWindow>(delegate(PropAttrWindow w) { w.Init(prop); });
                return;
            }
            case PrizeSample.TypeStarSoul:
            {
                StarSoul soul = StarSoulManager.CreateStarSoul(sid);
                windows.OpenPopupWithCallback<StarSoulAttrWindow>(delegate(StarSoulAttrWindow w) { w.Init(soul, 0); });
                return;
            }
            default:
                MaskWindow.Unlock();
                return;
        }
    }
}

// The points shop's price: its default currency mark, the points' mark and
// the quantity a purchase gives. The fourth widget is not used by the row.
[Serializable]
public class ShopCostGroup
{
    public GameObject defaultIcon;
    public GameObject pointsIcon;
    public UITextLabel countLabel;
    public GameObject spare;
}
