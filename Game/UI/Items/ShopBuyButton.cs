// The buy button of a goods row: it carries the goods and the row's answer
// to the buy, and checks the goods' own purchase rules before anything
// opens. A beast the player already has is not sold again. The special
// goods ask once in a confirmation box, which buys one purchase. The
// activity's goods sell only while the activity runs, at up to what the
// player's points pay for. Any other goods open the buy box at up to the
// purchases left (or at the box's hundred for goods without a limit). Every
// path that opens nothing frees the screen.
using System;
using System.Globalization;
using NuvraEngine;

public class ShopBuyButton : ButtonBase
{
    public const int SpecialLimitKind = 7;
    public const int ActivityLimitKind = 18;
    public const int ActivityNoticeType = 1106;
    public const string CaptionKey = "shop_goods_buy";
    public const string BeastOwnedTextKey = "shop_goods_beast_owned";
    public const string ConfirmTextKey = "shop_goods_confirm";
    public const string ConfirmOkKey = "shop_goods_confirm_ok";
    public const string ConfirmCancelKey = "shop_goods_confirm_cancel";
    public const string FirstCurrencyNameKey = "shop_goods_currency1";
    public const string SecondCurrencyNameKey = "shop_goods_currency2";
    public const string ActivityClosedTextKey = "shop_goods_activity_closed";
    public const string ActivityOverTextKey = "shop_goods_activity_over";
    public const string PointsShortTextKey = GoodsShopRow.PointsShortTextKey;
    public const int CostPropKind = 3;

    // The caption, which the base's label stands for.
    public UITextLabel caption;
    [NonSerialized] public Goods goods;
    [NonSerialized] public Action<MessageHandle> onConfirmed;

    private static TextTableManager Texts { get { return TextTableManager.GetInstance(); } }

    public override void OnButtonFound()
    {
        base.OnButtonFound();
        if (textLabel == null) textLabel = caption;
        if (textLabel != null) textLabel.text = Texts.GetText(CaptionKey);
    }

    public void SetGoods(Goods value, Action<MessageHandle> confirmed)
    {
        goods = value;
        onConfirmed = confirmed;
    }

    // ---- the rules ----

    // A card on sale that is a stage of a beast chain the player has a stage
    // of.
    public static bool IsOwnedBeast(Goods value)
    {
        if (value == null || value.GetGoodsType() != PrizeSample.TypeCard) return false;
        BeastEvolve chain = BeastEvolveManager.GetInstance().FindChainContaining(value.GetItemSid());
        return chain != null && chain.IsAnyStageOwned();
    }

    // The name of what the price is paid in.
    public static string CurrencyName(Goods value)
    {
        switch (value.GetCostType())
        {
            case BuyWindow.FirstCurrency: return Texts.GetText(FirstCurrencyNameKey);
            case BuyWindow.PremiumCurrency: return Texts.GetText(SecondCurrencyNameKey);
            case CostPropKind:
            {
                PropSample prop = PropSampleManager.GetInstance().GetSample(value.GetSample().number8);
                return prop == null ? "" : prop.name;
            }
            default: return "";
        }
    }

    // How many the activity's points buy: the price of one piece is the
    // purchase's price over its quantity, and the points pay for as many
    // whole pieces, at most the purchases left. Goods priced below one point
    // a piece are limited by what is left alone, and goods without a limit
    // by the buy box's hundred.
    public static int ActivityCount(int unitPrice, int quantity, int points, int limit, int bought)
    {
        int left = limit > 0 ? limit - bought : BuyWindowMaximum;
        int perPiece = quantity > 0 ? unitPrice / quantity : unitPrice;
        if (perPiece <= 0) return Math.Max(0, left);
        int affordable = Math.Max(0, points) / perPiece;
        return Math.Max(0, Math.Min(left, affordable));
    }

    public const int BuyWindowMaximum = 100;
    public const string ContributionShortTextKey = "guild_goods_short";

    // How many purchases an amount (a guild contribution, star points) pays
    // for, at most the purchases left (-1: no limit, then at most the buy
    // box's hundred).
    public static int Affordable(long amount, int unitPrice, int left)
    {
        int most = left < 0 ? BuyWindowMaximum : left;
        if (unitPrice <= 0) return Math.Max(0, most);
        return (int)Math.Max(0, Math.Min(most, Math.Max(0, amount) / unitPrice));
    }

    // ---- the tap ----

    public override void DoClickCallback()
    {
        base.DoClickCallback();
        Goods shown = goods;
        Action<MessageHandle> confirmed = onConfirmed;
        if (shown == null)
        {
            MaskWindow.Unlock();
            return;
        }
        WindowManager windows = WindowManager.get_Instance();
        if (IsOwnedBeast(shown))
        {
            MaskWindow.Unlock();
            windows.ShowMessageLine(Texts.GetText(BeastOwnedTextKey));
            return;
        }
        switch (shown.GetLimitMode())
        {
            case SpecialLimitKind:
                AskOnce(shown, confirmed);
                return;
            case ActivityLimitKind:
                BuyWithPoints(shown, confirmed);
                return;
        }
        int left = shown.GetRemainingBuyCount();
        if (shown.GetCostType() == BuyWindow.GuildCurrency)
        {
            // Goods bought for guild contribution: the box offers what the
            // contribution pays for, and a contribution short of one
            // purchase is told, with nothing opened.
            Guild guild = GuildManager.GetInstance().guild;
            int affordable = Affordable(guild == null ? 0 : guild.contribution, shown.GetUnitPrice(), left);
            if (affordable < 1)
            {
                MaskWindow.Unlock();
                windows.ShowMessageLine(Texts.GetText(ContributionShortTextKey));
                return;
            }
            left = affordable;
        }
        if (shown.GetCostType() == BuyWindow.StarSoulPoints)
        {
            // Goods bought for star points: the box offers what the points
            // pay for, and points short of one purchase are told, with
            // nothing opened.
            int affordable = Affordable(StarSoulManager.GetInstance().GetPoints(), shown.GetUnitPrice(), left);
            if (affordable < 1)
            {
                MaskWindow.Unlock();
                MessageWindow.ShowWithCallback(Texts.GetText(GoodsShopRow.StarPointsShortTextKey), Unlocked);
                return;
            }
            left = affordable;
        }
        windows.OpenPopupWithCallback<BuyWindow>(delegate(BuyWindow w)
        {
            if (left < 0) w.InitDefault(shown, shown.GetCostType(), confirmed);
            else w.Init(shown, left, 1, shown.GetCostType(), confirmed);
        });
    }

    // The box's confirmation buys one purchase of the goods; its cancel
    // buys nothing.
    private void AskOnce(Goods shown, Action<MessageHandle> confirmed)
    {
        string text = Texts.GetTextWithFourArgs(ConfirmTextKey, shown.GetName(),
            shown.GetItemCount().ToString(CultureInfo.InvariantCulture),
            GoodsShopRow.PriceOf(shown).ToString(CultureInfo.InvariantCulture), CurrencyName(shown));
        WindowManager.get_Instance().OpenPopupWithCallback<MessageWindow>(delegate(MessageWindow w)
        {
            w.Init(2, Texts.GetText(ConfirmCancelKey), Texts.GetText(ConfirmOkKey), text, delegate(MessageHandle h)
            {
                if (h == null || h.dismissed == 1 || h.resultCode != 1)
                {
                    MaskWindow.Unlock();
                    return;
                }
                h.value = 1;
                h.payload = shown;
                if (confirmed != null) confirmed(h);
                else MaskWindow.Unlock();
            });
        });
    }

    private void BuyWithPoints(Goods shown, Action<MessageHandle> confirmed)
    {
        Notice notice = NoticeManager.GetInstance().FindNoticeByType(ActivityNoticeType);
        if (notice == null || !notice.IsOpen())
        {
            MessageWindow.ShowWithCallback(Texts.GetText(ActivityClosedTextKey), Unlocked);
            return;
        }
        if (!notice.IsInActivityTime())
        {
            MessageWindow.ShowWithCallback(Texts.GetText(ActivityOverTextKey), Unlocked);
            return;
        }
        int count = ActivityCount(shown.GetUnitPrice(), shown.GetItemCount(), ActivityStateManager.GetInstance().points,
            shown.GetBuyLimit(), shown.boughtCount);
        if (count < 1)
        {
            // Nothing the points pay for, or nothing left to buy: the box
            // would open at no count at all.
            MessageWindow.ShowWithCallback(Texts.GetText(PointsShortTextKey), Unlocked);
            return;
        }
        WindowManager.get_Instance().OpenPopupWithCallback<BuyWindow>(delegate(BuyWindow w)
        {
            w.Init(shown, count, 1, shown.GetCostType(), confirmed);
        });
    }

    private static void Unlocked(MessageHandle h) { MaskWindow.Unlock(); }
}
