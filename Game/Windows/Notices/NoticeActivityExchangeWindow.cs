// One exchange notice: its banner, a background by its kind, its time span
// and its offers. The window asks for the notice's state when it opens; the
// player picks an offer, confirms its costs and reward in a message box, and
// the exchange goes to the server.
using System;
using System.Collections.Generic;
using System.Text;
using NuvraEngine;

public class NoticeActivityExchangeWindow : WindowBase, IExchangeCountHost
{
    public const string CloseName = "close";
    public const string StartName = "start";
    public const string DateFormatTextKey = "notice_exchange_date_format";
    public const string NotRunningTextKey = "notice_exchange_not_running";
    public const string StartDateTextKey = "notice_exchange_starts";
    public const string ConfirmTextKey = "notice_exchange_confirm";
    public const string ConfirmButtonTextKey = "notice_exchange_ok";
    public const string CancelButtonTextKey = "notice_exchange_cancel";
    public const string SuccessTextKey = "notice_exchange_done";
    public const string HeroRoadTextKey = "notice_exchange_hero_road";
    public const string AwardsTakenTextKey = "notice_exchange_awards_taken";
    public const string CostSeparator = " x";
    public const string CostEnd = "  ";
    public const string BannerA = "Textures/notice_exchange_banner_a";
    public const string BannerB = "Textures/notice_exchange_banner_b";
    public const string Background300 = "Textures/notice_exchange_back_300";
    public const string Background200 = "Textures/notice_exchange_back_200";
    public const string Background100 = "Textures/notice_exchange_back_100";
    public const int ConfirmSound = 600014;
    public const int Confirmed = 1;

    public NoticeActivityListView exchangeList;
    // The rows of the list: the offers of kind 300, the prizes of kinds 100
    // and 200.
    public GameObject[] itemPrefabs = new GameObject[0];
    [NonSerialized] public ExchangeListEntry pendingExchange;
    [NonSerialized] public Notice notice;
    public GameObject startButton;
    public UITextureImage backgroundTexture;
    public UITextLabel timeLabel;
    // The exchange's name over its banners, from the notice's sample.
    public UITextLabel titleLabel;
    public UITextureImage[] bannerTextures = new UITextureImage[0];
    [NonSerialized] public object context;
    // The requests this window sent for the notice's state (for its own
    // record: the notice's id, else the ids its row lists).
    [NonSerialized] public int stateRequests;

    private static TextTableManager Texts { get { return TextTableManager.GetInstance(); } }

    public static int KindOf(Notice n)
    {
        NoticeSample s = n == null ? null : n.GetSample();
        return s == null ? 0 : s.noticeType;
    }

    public void Init(Notice notice, object context)
    {
        int kind = KindOf(notice);
        Load(BannerA, 0);
        Load(BannerB, 1);
        if (kind == 300) LoadBackground(Background300);
        else if (kind == 200) LoadBackground(Background200);
        this.notice = notice;
        this.context = context;
        ShowTitle();
        if (kind == 100)
        {
            LoadBackground(Background100);
            RequestState(notice);
            if (startButton != null)
            {
                startButton.SetActive(true);
                if (!notice.IsOpen())
                {
                    // The toolkit's buttons keep their colours on their widget.
                    UIWidget colours = startButton.GetComponent<UIWidget>();
                    if (colours != null) colours.color = new Color(0f, 0f, 1f, 1f);
                }
            }
        }
        else if (kind == 300)
        {
            if (notice is ServerNotice) RequestState(notice);
            else
            {
                int[] ids = EntryIds(notice);
                if (ids.Length > 0) SendState(ids);
            }
            MaskWindow.Unlock();
        }
        else if (kind == 200)
        {
            RequestState(notice);
            MaskWindow.Unlock();
        }
        else
        {
            RefreshList();
            UpdateTimeLabel();
            MaskWindow.Unlock();
        }
    }

    public void Reload() { Init(notice, context); }

    public void ShowTitle()
    {
        NoticeSample s = notice == null ? null : notice.GetSample();
        if (titleLabel != null) titleLabel.text = s == null ? "" : s.name;
    }

    // The kind-300 row's entry ids: the keys of its groups. An empty
    // content reads as one group of key 0, which is no entry.
    public static int[] EntryIds(Notice n)
    {
        GoodsGroupsContent c = n.GetSample() == null ? null : n.GetSample().content as GoodsGroupsContent;
        if (c == null) return new int[0];
        List<int> ids = new List<int>();
        foreach (GoodsGroup g in c.groups) if (g.key > 0) ids.Add(g.key);
        return ids.ToArray();
    }

    private void RequestState(Notice n)
    {
        if (n is ServerNotice)
        {
            stateRequests++;
            PortRegistry.get_Instance().GetPort<NoticeDataPort>().Access(n.sid, OnNoticeState);
            return;
        }
        IdListContent ids = n.GetSample() == null ? null : n.GetSample().content as IdListContent;
        SendState(ids == null ? new int[0] : ids.ids);
    }

    private void SendState(int[] ids)
    {
        stateRequests++;
        PortRegistry.get_Instance().GetPort<NoticeDataPort>().AccessIds(ids, OnNoticeState);
    }

    private void Load(string picture, int i)
    {
        if (bannerTextures == null || i >= bannerTextures.Length || bannerTextures[i] == null) return;
        ResourcesManager r = ResourcesManager.get_Instance();
        if (r != null) r.LoadBundle(picture, bannerTextures[i]);
    }

    private void LoadBackground(string picture)
    {
        if (backgroundTexture == null) return;
        ResourcesManager r = ResourcesManager.get_Instance();
        if (r != null) r.LoadBundle(picture, backgroundTexture);
    }

    public void OnNoticeState()
    {
        if (isDestroyed) return;
        RefreshList();
        UpdateTimeLabel();
    }

    public void RefreshList()
    {
        MaskWindow.Unlock();
        if (exchangeList == null) return;
        exchangeList.Init(notice, context, this);
        exchangeList.Reload();
    }

    public string TimeText()
    {
        if (!notice.IsOpen()) return Texts.GetText(NotRunningTextKey);
        int[] t = notice.GetActivityTime();
        string format = Texts.GetText(DateFormatTextKey);
        if (t == null || t.Length < 2) return Texts.GetText(NotRunningTextKey);
        // Said as the notices' pages say a period ("From ... to ..."): two
        // bare dates tell nothing of what they bound.
        return Texts.GetTextWithTwoArgs(ExchangeNoticePanel.PeriodKey, TimeKit.FormatDate(t[0], format), TimeKit.FormatDate(t[1], format));
    }

    public void UpdateTimeLabel()
    {
        if (timeLabel != null) timeLabel.text = TimeText();
    }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == CloseName) CloseWindow();
        else if (buttonName == StartName && notice != null && !notice.IsOpen())
        {
            int[] t = notice.GetActivityTime();
            string start = t == null || t.Length == 0 ? "" : TimeKit.FormatDate(t[0], Texts.GetText(DateFormatTextKey));
            MessageWindow.Show(Texts.GetTextWithOneArg(StartDateTextKey, start));
        }
        else MaskWindow.Unlock();
    }

    // The costs and the reward of the offer, times the chosen count.
    public static string CostText(ExchangeSample s, int multiplier)
    {
        StringBuilder b = new StringBuilder();
        foreach (ExchangeCost c in s.costs) b.Append(c.GetName()).Append(CostSeparator).Append(c.num * multiplier).Append(CostEnd);
        return b.ToString();
    }

    public static string RewardText(ExchangeSample s, int multiplier)
    {
        return PrizeSample.ConstructFromValues(s.itemKind, s.itemSid, s.number5).GetName() + CostSeparator + s.number5 * multiplier;
    }

    // The window's count dialog is its confirmation box, for the entry the
    // list shows the offer by.
    public void OpenExchangeCount(Exchange offer, int max)
    {
        ExchangeListEntry shown = exchangeList == null ? null : exchangeList.exchangeEntries.Find(e => e != null && e.record == offer);
        if (shown == null) MaskWindow.Unlock();
        else ConfirmExchange(shown);
    }

    // A later confirmation replaces an offer still waiting for its answer.
    public void ConfirmExchange(ExchangeListEntry entry)
    {
        if (entry == null || entry.blocking != 0) return;
        SoundManager sound = SoundManager.GetInstance();
        if (sound != null) sound.PlaySound(ConfirmSound);
        ExchangeSample s = entry.record.GetSample();
        string text = Texts.GetTextWithTwoArgs(ConfirmTextKey, CostText(s, entry.multiplier), RewardText(s, entry.multiplier));
        pendingExchange = entry;
        WindowManager.get_Instance().OpenPopupWithCallback<MessageWindow>(delegate(MessageWindow w)
        {
            w.Init(2, Texts.GetText(CancelButtonTextKey), Texts.GetText(ConfirmButtonTextKey), text, OnConfirmAnswer);
        });
    }

    public void OnConfirmAnswer(MessageHandle result)
    {
        ExchangeListEntry entry = pendingExchange;
        if (result == null || result.resultCode != Confirmed || entry == null)
        {
            pendingExchange = null;
            return;
        }
        StoreExchangePort port = PortRegistry.get_Instance().GetPort<StoreExchangePort>();
        NoticeExchange n = entry.record as NoticeExchange;
        if (n != null) port.AccessWithExtra(notice.sid, n.sid, entry.multiplier, OnExchangeReply);
        else port.Access(entry.record.sid, entry.multiplier, OnExchangeReply);
    }

    public void OnExchangeReply()
    {
        string message = Texts.GetText(SuccessTextKey);
        ExchangeListEntry entry = pendingExchange;
        pendingExchange = null;
        ExchangeSample s = entry == null ? null : entry.record.GetSample();
        if (s != null && s.itemKind == PrizeSample.TypeCard
            && HeroRoadManager.GetInstance().AddCard(CardManager.GetInstance().CreateCardBySid(s.itemSid)))
            message = Texts.GetText(HeroRoadTextKey);
        Notice shown = notice;
        WindowManager.get_Instance().OpenPopupWithCallback<MessageLineWindow>(delegate(MessageLineWindow w)
        {
            w.AddMessage(message);
            if (!isDestroyed) Init(shown, w);
        });
    }

    public void ShowAwardsTaken()
    {
        MaskWindow.Unlock();
        WindowManager.get_Instance().OpenPopupWithCallback<MessageLineWindow>(delegate(MessageLineWindow w)
        {
            w.AddMessage(Texts.GetText(AwardsTakenTextKey));
            ResetList();
        });
    }

    public void ResetList()
    {
        if (isDestroyed || exchangeList == null) return;
        UIDragScroller drag = exchangeList.GetComponent<UIDragScroller>();
        if (drag != null) drag.ResetPosition();
        exchangeList.Rebuild();
    }
}
