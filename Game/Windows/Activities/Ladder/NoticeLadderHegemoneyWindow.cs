// The ladder hegemony event's notice: its time span, the player's event
// points and the goods the points buy. An exchange is confirmed in a message
// box first; the one waiting lives from the box until its answer or reply.
using System;
using System.Collections.Generic;
using System.Text;
using NuvraEngine;

// One exchangeable goods of the event: what keeps it from being taken
// (0 when it can be), its exchange record and the count chosen.
public class HegemonyGoodsEntry
{
    public Goods goods;
    public int blocking;
    public Exchange record;
    public int count = 1;
}

// Keeps the page the window shows, and for the companion page its notice.
public class HegemonyPageView : MonoBehaviour
{
    public int page;
    [NonSerialized] public PhasedActivityNoticeAlt notice;
}

public class NoticeLadderHegemoneyWindow : WindowBase, IItemListOwner
{
    public const string CloseName = "close";
    public const string BannerPicture = "Textures/ladder_hegemony_banner";
    public const string TitleTextKey = "ladder_hegemony_title";
    public const string SpanTextKey = "ladder_hegemony_span";
    public const string NoSpanTextKey = "ladder_hegemony_no_span";
    public const string UnavailableTextKey = "ladder_hegemony_unavailable";
    public const string NoCompanionTextKey = "ladder_hegemony_no_companion";
    public const string DateFormatTextKey = "ladder_hegemony_date_format";
    public const string ConfirmTextKey = "ladder_hegemony_confirm";
    public const string DoneTextKey = "ladder_hegemony_done";
    public const string PointsTextKey = "ladder_hegemony_points";
    public const string FirstBannerSpriteName = "frame_gold";
    public const string SecondBannerSpriteName = "frame_white";
    public const string CostSeparator = " x";
    public const string CostEnd = " ";
    public const string CountPrefix = "x ";
    public const int NoticeShopKind = 300;
    public const int Confirmed = 1;
    // The goods panel's view kind: each goods a points shop row.
    public const int GoodsViewKind = GoodsShopRow.PointsShop;

    public GoodsItemListView goodsList;
    // The row the goods list is made of.
    public GameObject goodsRowPrefab;
    // The event's goods as the list shows them, in its order.
    [NonSerialized] public readonly List<HegemonyGoodsEntry> entries = new List<HegemonyGoodsEntry>();
    [NonSerialized] public HegemonyGoodsEntry pendingExchange;
    [NonSerialized] public PhasedActivityNotice notice;
    [NonSerialized] public PhasedActivityNoticeAlt secondNotice;
    public UITextLabel timeLabel;
    public UITextLabel secondTimeLabel;
    public UIAtlasSprite bannerSprite;
    public UITextLabel pointsLabel;
    public UITextureImage bannerTexture;
    public HegemonyPageView pageViewA;
    public HegemonyPageView pageViewB;
    [NonSerialized] public int page;
    [NonSerialized] public bool ready;

    private static Action<MessageLineWindow> doneMessage;

    private static TextTableManager Texts { get { return TextTableManager.GetInstance(); } }

    public GameObject ItemPrefab { get { return goodsRowPrefab; } }

    public void Init(Notice notice, int page)
    {
        this.notice = notice as PhasedActivityNotice;
        if (bannerTexture != null && ResourcesManager.get_Instance() != null)
            ResourcesManager.get_Instance().LoadBundle(BannerPicture, bannerTexture);
        ShowTimes(this.notice, timeLabel);
        this.page = page;
        SetPage(page);
        ready = true;
        ActivityStateManager.GetInstance().Request(RefreshList);
        MaskWindow.Unlock();
    }

    public void InitSecond(Notice notice)
    {
        secondNotice = notice as PhasedActivityNoticeAlt;
        if (pageViewB != null) pageViewB.notice = secondNotice;
        if (secondNotice == null)
        {
            if (secondTimeLabel != null) secondTimeLabel.text = Texts.GetText(NoCompanionTextKey);
            return;
        }
        ShowTimes(secondNotice, secondTimeLabel);
    }

    public void Reshow()
    {
        if (isDestroyed || !ready) return;
        SetPage(page);
        ActivityStateManager.GetInstance().Request(RefreshList);
    }

    public void SetPage(int page)
    {
        if (pageViewA != null) pageViewA.page = page;
        if (pageViewB != null) pageViewB.page = page;
    }

    public void ShowPoints()
    {
        if (pointsLabel != null)
            pointsLabel.text = TextTableManager.GetInstance().GetTextWithOneArg(PointsTextKey, ActivityStateManager.GetInstance().points.ToString());
    }

    public void RefreshList()
    {
        if (isDestroyed) return;
        List<Goods> goods = ActivityStateManager.GetInstance().GetGoodsList();
        ShowPoints();
        SetEntries(goods);
        if (goodsList == null) return;
        // A purchase refreshes the window by its own reply, so the rows
        // take no refresh of their own.
        List<Goods> shown = entries.ConvertAll(e => e.goods);
        goodsList.Setup(shown, GoodsViewKind, null, this, this);
        goodsList.Reload(shown.Count);
    }

    // What keeps each goods from being taken, and its exchange record.
    public void SetEntries(List<Goods> goods)
    {
        entries.Clear();
        if (goods == null) return;
        ExchangeManager exchanges = ExchangeManager.GetInstance();
        foreach (Goods g in goods)
        {
            if (g == null) continue;
            int limit = g.GetBuyLimit();
            entries.Add(new HegemonyGoodsEntry { goods = g, record = exchanges.FindExchange(g.sid), blocking = limit > 0 && g.boughtCount >= limit ? 1 : 0 });
        }
    }

    public void RefreshBanner()
    {
        NoticeSample s = notice == null ? null : notice.GetSample();
        if (bannerSprite != null)
            bannerSprite.spriteName = s != null && s.name == Texts.GetText(TitleTextKey) ? FirstBannerSpriteName : SecondBannerSpriteName;
        ShowTimes(notice, timeLabel);
    }

    // A window given a notice of another kind, or none, shows the
    // unavailable text as a closed notice does.
    public static string TimesText(PhasedActivityNotice n)
    {
        bool open = n != null && n.IsOpen();
        return SpanText(open, open ? n.GetShowTime() : null);
    }

    // The shown end is the last second inside the span.
    public static string SpanText(bool open, int[] t)
    {
        if (!open) return Texts.GetText(UnavailableTextKey);
        if (t == null || t.Length < 2) return Texts.GetText(NoSpanTextKey);
        string format = Texts.GetText(DateFormatTextKey);
        return Texts.GetTextWithTwoArgs(SpanTextKey, TimeKit.FormatDate(t[0], format), TimeKit.FormatDate(t[1] - 1, format));
    }

    private static void ShowTimes(PhasedActivityNotice n, UITextLabel label)
    {
        if (label == null) return;
        label.gameObject.SetActive(true);
        label.text = TimesText(n);
    }

    public static string CostText(HegemonyGoodsEntry entry)
    {
        StringBuilder b = new StringBuilder();
        ExchangeSample s = entry.record == null ? null : entry.record.GetSample();
        if (s != null)
            foreach (ExchangeCost c in s.costs) b.Append(c.GetName()).Append(CostSeparator).Append(c.num * entry.count).Append(CostEnd);
        return b.ToString();
    }

    public void ConfirmExchange(HegemonyGoodsEntry entry)
    {
        if (entry == null || entry.blocking != 0) return;
        string text = Texts.GetTextWithTwoArgs(ConfirmTextKey, CostText(entry), CountPrefix + entry.count);
        MessageWindow.ShowConfirm(text, OnExchangeConfirmed);
        pendingExchange = entry;
    }

    public void OnExchangeConfirmed(MessageHandle result)
    {
        HegemonyGoodsEntry entry = pendingExchange;
        if (result == null || result.resultCode != Confirmed || entry == null)
        {
            pendingExchange = null;
            MaskWindow.Unlock();
            return;
        }
        PortRegistry.get_Instance().GetPort<StoreExchangePort>().AccessPair(entry.goods.sid, entry.count, OnExchanged);
    }

    public void OnExchanged(int a, int b)
    {
        HegemonyGoodsEntry entry = pendingExchange;
        pendingExchange = null;
        NoticeSample s = notice == null ? null : notice.GetSample();
        if (s != null && s.noticeType == NoticeShopKind)
            NoticeDataManager.GetInstance().AddBought(notice.sid, entry == null || entry.record == null ? a : entry.record.sid, b);
        else ExchangeManager.GetInstance().AddTakenCount(a, b);
        if (doneMessage == null)
            doneMessage = delegate(MessageLineWindow w)
            {
                w.AddMessageEx(Texts.GetText(DoneTextKey), false);
                MaskWindow.Unlock();
            };
        WindowManager.get_Instance().OpenPopupWithCallback<MessageLineWindow>(doneMessage);
        if (!isDestroyed) ActivityStateManager.GetInstance().Request(RefreshList);
    }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == CloseName) CloseWindow();
    }

    public static string FormatDuration(double s)
    {
        long total = (long)s;
        long days = total / 86400;
        long hours = total % 86400 / 3600;
        long minutes = total % 86400 % 3600 / 60;
        long seconds = total % 86400 % 3600 % 60;
        return Part(days, TimeKit.DayTextKey) + Part(hours, TimeKit.HourTextKey) + Part(minutes, TimeKit.MinuteTextKey) + Part(seconds, TimeKit.SecondTextKey);
    }

    private static string Part(long n, string unitKey) { return n == 0 ? "" : n + Texts.GetText(unitKey); }
}
