// The page of an exchange notice (kind 2): two pictures, the notice's
// period and its offers. An offer's exchange asks first, naming every cost
// and the product times the chosen count; only the box's confirm sends it,
// and the success line rebuilds the list.
using System;
using System.Text;
using NuvraEngine;

public class ExchangeNoticePanel : BehaviourBase, IExchangeCountHost
{
    public const string ImageA = "Textures/notice_exchange_banner_a";
    public const string ImageB = "Textures/notice_exchange_banner_b";
    public const string PeriodKey = "notice_panel_period";
    public const string DateFormatKey = "notice_exchange_date_format";
    public const string NoPeriodKey = "notice_panel_no_period";
    public const string ConfirmKey = "notice_panel_exchange_confirm";
    public const string ConfirmCaptionKey = "notice_exchange_ok";
    public const string CancelCaptionKey = "notice_exchange_cancel";
    public const string SuccessKey = "notice_exchange_done";
    public const string CostSeparator = ":";
    public const string CostSpace = " ";
    public const string ProductSeparator = " x";
    public const int Confirmed = 1;

    public NoticeActivityListView list;
    [NonSerialized] public ExchangeListEntry pendingEntry;
    [NonSerialized] public Notice notice;
    public GameObject itemPrefab;
    public UITextLabel periodLabel;
    public UITextureImage[] images = new UITextureImage[0];
    [NonSerialized] public int holder;
    // The confirmation box's text as last asked.
    [NonSerialized] public string confirmText = "";

    private static TextTableManager Texts { get { return TextTableManager.GetInstance(); } }

    public void Init(Notice notice, int holder)
    {
        LoadImage(ImageA, 0);
        LoadImage(ImageB, 1);
        this.notice = notice;
        this.holder = holder;
        FillList();
        ShowPeriod();
    }

    private void LoadImage(string picture, int i)
    {
        if (images == null || i >= images.Length || images[i] == null) return;
        ResourcesManager r = ResourcesManager.get_Instance();
        if (r != null) r.LoadBundle(picture, images[i]);
    }

    public void FillList()
    {
        if (list == null) return;
        list.Init(notice, this, this);
        list.Reload();
    }

    public void RebuildList()
    {
        if (list == null || this == null) return;
        list.Init(notice, this, this);
        list.Rebuild();
    }

    public void ShowPeriod() { ShowPeriod(periodLabel, notice); }

    // The notice's first and last day, or the fixed text of a notice
    // without a period.
    public static void ShowPeriod(UITextLabel label, Notice notice)
    {
        if (label == null) return;
        label.text = PeriodText(notice);
    }

    public static string PeriodText(Notice notice)
    {
        int[] dates = notice == null ? null : notice.GetActivityTime();
        if (dates == null || dates.Length < 2 || (dates[0] == 0 && dates[1] == 0)) return Texts.GetText(NoPeriodKey);
        string format = Texts.GetText(DateFormatKey);
        return Texts.GetTextWithTwoArgs(PeriodKey, TimeKit.FormatDate(dates[0], format), TimeKit.FormatDate(dates[1], format));
    }

    // Each cost's name and count times the chosen count, then the product.
    public static string ConfirmationText(ExchangeListEntry entry)
    {
        ExchangeSample s = entry.record.GetSample();
        StringBuilder cost = new StringBuilder();
        foreach (ExchangeCost c in s.costs)
            cost.Append(c.GetName()).Append(CostSeparator).Append((long)c.num * entry.multiplier).Append(CostSpace);
        string product = PrizeSample.ConstructFromValues(s.itemKind, s.itemSid, s.number5).GetName()
            + ProductSeparator + (long)s.number5 * entry.multiplier;
        return Texts.GetTextWithTwoArgs(ConfirmKey, cost.ToString(), product);
    }

    // The page's count dialog is its confirmation box, for the entry the
    // list shows the offer by.
    public void OpenExchangeCount(Exchange offer, int max)
    {
        ExchangeListEntry shown = list == null ? null : list.exchangeEntries.Find(e => e != null && e.record == offer);
        if (shown == null) MaskWindow.Unlock();
        else ConfirmExchange(shown);
    }

    // An offer that cannot be taken asks nothing.
    public void ConfirmExchange(ExchangeListEntry entry)
    {
        if (entry == null || entry.record == null || entry.blocking != 0 || entry.record.GetSample() == null) return;
        string text = ConfirmationText(entry);
        confirmText = text;
        WindowManager.get_Instance().OpenPopupWithCallback<MessageWindow>(delegate(MessageWindow w)
        {
            w.Init(2, Texts.GetText(CancelCaptionKey), Texts.GetText(ConfirmCaptionKey), text, OnExchangeConfirm);
        });
        pendingEntry = entry;
    }

    public void OnExchangeConfirm(MessageHandle box)
    {
        ExchangeListEntry entry = pendingEntry;
        if (box == null || box.resultCode != Confirmed || entry == null)
        {
            pendingEntry = null;
            return;
        }
        PortRegistry.get_Instance().GetPort<StoreExchangePort>().Access(entry.record.sid, entry.multiplier, OnExchangeReply);
    }

    public void OnExchangeReply()
    {
        pendingEntry = null;
        WindowManager.get_Instance().OpenPopupWithCallback<MessageLineWindow>(delegate(MessageLineWindow w)
        {
            w.AddMessage(Texts.GetText(SuccessKey));
            RebuildList();
        });
    }
}
