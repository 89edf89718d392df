// One goods of an activity notice's shop: the points it needs and how far
// the player is, its icon, price, stock and personal limit, and the buy
// button, on only while stock and limit are left and the points are
// reached. A buy checks the notice's time window, stock and limit, asks the
// count in the buy dialog, sends it, and its host refreshes from the
// server's new counts.
using System;
using NuvraEngine;

// What shows a notice's goods rows: the notice's shop record (the player's
// points), the notice (its time window), the window that owns the rows'
// buttons, and the refresh after a purchase.
public interface IGoodsOfferHost
{
    NoticeShopRecord ShopRecord { get; }
    Notice OfferNotice { get; }
    WindowBase ButtonOwner { get; }
    bool IsGone { get; }
    void ReloadOffers();
}

public class ActivityGoodsItem : BehaviourBase
{
    public const int CardType = 5;
    public const string Separator = "/";
    public const string TitleKey = "activity_goods_title";
    public const string NotStartedKey = "activity_goods_not_started";
    public const string EndedKey = "activity_goods_ended";
    public const string LimitKey = "activity_goods_limit";
    public const string SoldOutKey = "activity_goods_sold_out";
    public const string TooDearKey = "activity_goods_too_dear";
    public const string BoughtKey = "notice_goods_bought";
    public const string HeroRoadKey = "notice_exchange_hero_road";

    [NonSerialized] public IGoodsOfferHost ownerWindow;
    [NonSerialized] public NoticeGoods goods;
    public UITextLabel titleLabel;
    public UITextLabel progressLabel;
    public UITextLabel priceLabel;
    public UITextLabel stockLabel;
    public UITextLabel neededLabel;
    public UITextLabel limitLabel;
    public GameObject iconRoot;
    public ButtonBase buyButton;
    public GameObject iconPrefab;

    public int Points()
    {
        NoticeShopRecord record = ownerWindow == null ? null : ownerWindow.ShopRecord;
        return record == null ? 0 : record.value;
    }

    private WindowBase ButtonOwner { get { return ownerWindow == null ? null : ownerWindow.ButtonOwner; } }

    public static int StockLeft(NoticeGoods g) { return g.totalLimit - g.totalBought; }
    public static int LimitLeft(NoticeGoods g) { return g.personalLimit - g.personalBought; }

    public static bool IsBuyable(NoticeGoods g, int points)
    {
        return g != null && LimitLeft(g) >= 1 && StockLeft(g) >= 1 && g.extraValue <= points;
    }

    // The most the dialog offers: what stock, limit and money allow.
    public static int MaxCount(NoticeGoods g, long money)
    {
        int price = g.GetUnitPrice();
        long affordable = price <= 0 ? long.MaxValue : money / price;
        return (int)Math.Max(0, Math.Min(Math.Min(StockLeft(g), LimitLeft(g)), affordable));
    }

    public void Init(NoticeGoods value)
    {
        goods = value;
        if (value == null || value.GetSample() == null)
        {
            // A goods the tables do not know shows nothing and cannot be bought.
            if (buyButton != null) buyButton.SetDisabled(true);
            return;
        }
        int points = Points(), need = value.extraValue, reached = Math.Min(points, need);
        SetText(titleLabel, GetText(TitleKey, need));
        SetText(progressLabel, reached + Separator + need);
        SetText(priceLabel, value.GetUnitPrice().ToString());
        SetText(stockLabel, StockLeft(value).ToString());
        SetText(neededLabel, (need - reached).ToString());
        SetText(limitLabel, value.GetPersonalRemaining() + Separator + value.personalLimit);
        ShowIcon(value);
        if (buyButton == null) return;
        bool on = IsBuyable(value, points);
        buyButton.SetDisabled(!on);
        if (!on) return;
        buyButton.SetOwnerWindow(ButtonOwner);
        buyButton.lockOnClick = false;
        buyButton.clickCallback = delegate { OnBuyClicked(); };
    }

    private static void SetText(UITextLabel label, string text)
    {
        if (label != null) label.text = text;
    }

    private void ShowIcon(NoticeGoods value)
    {
        if (iconRoot == null) return;
        GoodsIconButton icon;
        if (iconRoot.transform.childCount == 0)
        {
            if (iconPrefab == null) return;
            icon = UIToolkitUtil.AddChild(iconRoot, iconPrefab).GetComponent<GoodsIconButton>();
            if (icon != null) icon.SetOwnerWindow(ButtonOwner);
        }
        else
        {
            icon = iconRoot.transform.GetChild(0).GetComponent<GoodsIconButton>();
            if (icon != null) icon.Reset();
        }
        if (icon != null) icon.SetByType(value.GetSample().goodsType, value.GetSample().itemSid, value.GetItemCount());
    }

    private static void Line(string text)
    {
        WindowManager.get_Instance().ShowMessageLine(text);
    }

    public void OnBuyClicked()
    {
        NoticeGoods g = goods;
        if (g == null || g.GetSample() == null) { MaskWindow.Unlock(); return; }
        Notice notice = ownerWindow == null ? null : ownerWindow.OfferNotice;
        int[] time = notice == null ? null : notice.GetActivityTime();
        long start = time != null && time.Length > 0 ? time[0] : 0, end = time != null && time.Length > 1 ? time[1] : 0;
        long now = GameUtil.GetServerTimeSeconds();
        if (now < start) { Line(GetText(NotStartedKey)); return; }
        if (end > 0 && end < now) { Line(GetText(EndedKey)); return; }
        if (LimitLeft(g) <= 0) { Line(GetText(LimitKey)); return; }
        if (StockLeft(g) <= 0) { Line(GetText(SoldOutKey)); return; }
        int max = MaxCount(g, BuyWindow.AmountOf(g.GetCostType()));
        if (max < 1)
        {
            // A dialog bounded by no count at all would still offer one.
            Line(GetText(TooDearKey));
            return;
        }
        WindowManager.get_Instance().OpenPopupWithCallback<BuyWindow>(delegate(BuyWindow w) { OnBuyWindowOpened(w, g, max); });
    }

    private void OnBuyWindowOpened(BuyWindow w, NoticeGoods g, int max)
    {
        w.Init(g, max, 1, g.GetCostType(), OnBuyConfirmed);
    }

    public void OnBuyConfirmed(MessageHandle result)
    {
        NoticeGoods g = result == null ? null : result.payload as NoticeGoods;
        if (result == null || result.dismissed != 0 || g == null)
        {
            MaskWindow.Unlock();
            return;
        }
        PortRegistry.get_Instance().GetPort<BuyCountPort>().Access(g.sid, Math.Max(1, result.value), delegate(int id, int count) { OnBought(g); });
    }

    public void OnBought(NoticeGoods g)
    {
        string text = GetText(BoughtKey, g.GetName());
        GoodsSample s = g.GetSample();
        if (s != null && s.goodsType == CardType && HeroRoadManager.GetInstance().AddCard(CardManager.GetInstance().CreateCardBySid(s.itemSid)))
            text = GetText(HeroRoadKey);
        Line(text);
        if (ownerWindow != null && !ownerWindow.IsGone) ownerWindow.ReloadOffers();
    }
}
