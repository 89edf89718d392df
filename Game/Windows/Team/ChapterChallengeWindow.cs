// The chapter's challenges: the missions the player can reach in the
// current chapter, the challenge times left of the most, and buying more
// times for gems; the list scrolls so that the latest missions are in view,
// or back to where the player left it.
using System;
using NuvraEngine;

public class ChapterChallengeWindow : WindowBase, IItemListOwner, IMissionStartHost
{
    public const string CloseName = "close";
    public const string BuyName = "buyTimes";
    public const string TimesPrefix = "";
    public const string Separator = "/";
    public const float PlaceDelay = 0.3f;
    public const int ItemsKeptAbove = 3;
    public const int MaxAutoScroll = 2326;
    public const int SelectedScrollFrom = 4;
    public const string BuyName0 = "chapter_times";
    public const int GemCurrency = 2;
    public const string TimesFullKey = "chapter_times_full";
    public const string RaiseVipKey = TiliMessageWindow.RaiseVipKey;
    public const string NoMoreBuysKey = "chapter_no_more_buys";
    public const string NoGemsKey = TiliMessageWindow.NoGemsKey;
    public const string BoughtKey = "chapter_times_bought";

    // A row's start, its checks passed: the mission's preparation over the
    // list, as the dungeon's mission list prepares its own.
    public void PrepareStart(Mission mission, int repetitions) { FuBenMissionListWindow.OpenPreparation(mission); }

    public const int SpringStrength = 5;

    public UITextLabel timesLabel;
    public UITextLabel countLabel;
    // What the window lists: the chapter's missions, by the chapter's name.
    public UITextLabel headingLabel;
    public const string HeadingKey = "chapter_challenge_heading";
    public const string PlainHeadingKey = "chapter_challenge_heading_plain";
    // What the buy button buys and at what price, or why it buys nothing.
    public UITextLabel buyHintLabel;
    public const string BuyHintKey = "chapter_buy_hint";
    public const string BuyHintFullKey = "chapter_buy_hint_full";
    public const string BuyHintNoneKey = "chapter_buy_hint_none";
    // The texts of a price of one gem, said in the singular.
    public const string OneGemSuffix = "_one";
    public Transform listPanel;
    public MissionAwardListView missionList;
    public GameObject itemPrefab;
    public GameObject ItemPrefab { get { return itemPrefab; } }
    public int cellHeight = 30;

    [NonSerialized] public int[] missionIds = new int[0];
    [NonSerialized] public GameObject selectedItem;
    [NonSerialized] public int savedScrollY;
    [NonSerialized] public int progressCount;
    [NonSerialized] public bool shownBefore;
    [NonSerialized] public int timesBought;
    [NonSerialized] public int chapterKind;

    // --- the rules ---------------------------------------------------------------

    // The first showing scrolls the latest missions into view, three items
    // kept above, never further than 2326.
    public static int AutoScrollOffset(int progress, int itemHeight)
    {
        long offset = (long)Math.Max(progress - ItemsKeptAbove, 0) * itemHeight;
        return (int)Math.Min(offset, MaxAutoScroll);
    }

    // A selected item is scrolled to from the sixth on (its object name is
    // its place from 1).
    public static bool ScrollsToSelected(string itemName) { return GameUtil.ParseInt(itemName) - 1 > SelectedScrollFrom; }

    // The buy window offers what may be bought, at most the times used.
    public static int BuyMaximum(int buyable, int used) { return Math.Max(0, Math.Min(buyable, used)); }

    // The chapter kind whose record the window shows, set by its opener.
    public void Init(int chapterKind) { this.chapterKind = chapterKind; }

    // The record that counts the chapter's challenges, its rows' too.
    public ChapterRecord Record() { return FuBenManager.GetInstance().GetChapterRecordOfKind(chapterKind); }

    // --- showing -----------------------------------------------------------------

    public override void OnBegin() { Fill(); }
    public override void Refresh() { Fill(); }

    public const string BackgroundName = "bg_chapter";

    public override void PlayOpenSound()
    {
        base.PlayOpenSound();
        BackGroundWindow.ChangeTo(BackgroundName);
    }

    private void Fill()
    {
        ChapterRecord r = Record();
        if (timesLabel != null) timesLabel.text = r == null ? "" : TimesPrefix + r.GetRemainingTimes() + Separator + r.GetMaxTimes();
        FuBenManager f = FuBenManager.GetInstance();
        missionIds = r == null ? new int[0] : f.GetReachableMissions(r.stageSid) ?? new int[0];
        if (headingLabel != null)
        {
            StageSample stage = r == null ? null : StageSampleManager.GetInstance().FindSample(r.stageSid);
            TextTableManager texts = TextTableManager.GetInstance();
            headingLabel.text = stage == null || string.IsNullOrEmpty(stage.name) ? texts.GetText(PlainHeadingKey) : texts.GetTextWithOneArg(HeadingKey, stage.name);
        }
        progressCount = 0;
        if (missionList != null)
        {
            missionList.ownerWindow = this;
            missionList.SetMissions(missionIds);
            progressCount = missionList.CountLeadingDone();
            cellHeight = missionList.cellHeight;
        }
        if (countLabel != null) countLabel.text = progressCount + Separator + missionIds.Length;
        ShowBuyHint(r);
        if (HasObject) StartCoroutine(SceneLoader.DelayCall(PlaceList, PlaceDelay));
        else MaskWindow.Unlock();
    }

    // The line beside the buy button: one more challenge's price in gems,
    // that times can only be bought once one is used, or that none are
    // left to buy today.
    public static string BuyHint(ChapterRecord r)
    {
        if (r == null) return "";
        TextTableManager texts = TextTableManager.GetInstance();
        if (r.GetRemainingBuyTimes() < 1) return texts.GetText(BuyHintNoneKey);
        int price = BuyItemSpec.Table(BuyName0, "", 0, r.GetNextBuyPrices()).GetPrice(1);
        string key = r.GetRemainingTimes() >= r.GetMaxTimes() ? BuyHintFullKey : BuyHintKey;
        return texts.GetTextWithOneArg(price == 1 ? key + OneGemSuffix : key, price.ToString());
    }

    private void ShowBuyHint(ChapterRecord r) { if (buyHintLabel != null) buyHintLabel.text = BuyHint(r); }

    private void PlaceList()
    {
        if (isDestroyed) return;
        if (listPanel != null)
        {
            Vector3 p = listPanel.localPosition;
            Vector3 to;
            if (selectedItem != null && ScrollsToSelected(selectedItem.name))
                to = new Vector3(p.x, SelectedOffset(GameUtil.ParseInt(selectedItem.name) - 1, missionIds.Length, cellHeight), p.z);
            else if (shownBefore) to = new Vector3(0f, savedScrollY, 0f);
            else to = p + new Vector3(0f, AutoScrollOffset(progressCount, cellHeight), 0f);
            UISpringMover.Begin(listPanel.gameObject, to, SpringStrength);
        }
        shownBefore = true;
        MaskWindow.Unlock();
    }

    // The list's place that brings the item of an index to the top, the
    // last item never above the list's end.
    public static int SelectedOffset(int index, int count, int itemHeight)
    {
        if (index < 0 || count < 1) return 0;
        return (int)Math.Min((long)Math.Min(index, count - 1) * itemHeight, int.MaxValue);
    }

    public override void OnClosed()
    {
        base.OnClosed();
        if (missionList != null) missionList.Clear();
    }

    public override void OnDeactivated()
    {
        base.OnDeactivated();
        if (!isDestroyed && listPanel != null) savedScrollY = (int)listPanel.localPosition.y;
    }

    // --- buying ------------------------------------------------------------------

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == CloseName) CloseWindow();
        else if (buttonName == BuyName) OnBuyClicked();
        else MaskWindow.Unlock();
    }

    private static string Text(string key) { return TextTableManager.GetInstance().GetText(key); }

    private void OnBuyClicked()
    {
        ChapterRecord r = Record();
        if (r == null)
        {
            MaskWindow.Unlock();
            return;
        }
        if (r.GetRemainingTimes() >= r.GetMaxTimes())
        {
            MessageWindow.Show(Text(TimesFullKey));
            return;
        }
        ChapterChallengeWindow self = this;
        OfferTimes(chapterKind, delegate(int n) { self.OnTimesBought(n); });
    }

    // Offers more challenge times of a chapter kind for gems: at most the
    // purchases left today and the times used; the confirmed count is paid
    // only when the player holds the gems. The record takes what the reply
    // grants before bought runs with that count (0 for a refusal, which
    // says so).
    public static void OfferTimes(int chapterKind, Action<int> bought)
    {
        ChapterRecord r = FuBenManager.GetInstance().GetChapterRecordOfKind(chapterKind);
        if (r == null)
        {
            MaskWindow.Unlock();
            return;
        }
        int buyable = r.GetRemainingBuyTimes();
        if (buyable < 1)
        {
            if (r.HasHigherVipBuyLimit()) MessageWindow.ShowAltConfirm(Text(RaiseVipKey));
            else MessageWindow.Show(Text(NoMoreBuysKey));
            return;
        }
        int used = r.GetMaxTimes() - r.GetRemainingTimes();
        int max = BuyMaximum(buyable, used);
        int[] prices = r.GetNextBuyPrices();
        BuyItemSpec times = BuyItemSpec.Table(BuyName0, "", 0, prices);
        WindowManager.get_Instance().OpenPopupWithCallback<BuyWindow>(delegate(BuyWindow w)
        {
            w.Init(times, max, 1, GemCurrency, delegate(MessageHandle h) { OnBuyChosen(chapterKind, times, h, bought); });
        });
    }

    private static void OnBuyChosen(int chapterKind, BuyItemSpec times, MessageHandle h, Action<int> bought)
    {
        if (h.dismissed == 1) return;
        int count = h.value;
        if (PlayerManager.GetInstance().player.currency2 < times.GetPrice(count))
        {
            MessageWindow.ShowAltConfirm(Text(NoGemsKey));
            return;
        }
        PortRegistry.get_Instance().GetPort<ChallengeTimesBuyPort>().Access(delegate(int n) { TakeTimes(chapterKind, n, bought); },
            chapterKind, count);
    }

    public static void TakeTimes(int chapterKind, int n, Action<int> bought)
    {
        if (n < 1)
        {
            MessageWindow.Show(Text(NoMoreBuysKey));
            if (bought != null) bought(0);
            return;
        }
        MessageWindow.Show(TextTableManager.GetInstance().GetTextWithOneArg(BoughtKey, n.ToString()));
        ChapterRecord r = FuBenManager.GetInstance().GetChapterRecordOfKind(chapterKind);
        if (r != null) r.boughtTimes += n;
        if (bought != null) bought(n);
    }

    public void OnTimesBought(int n)
    {
        if (n < 1) return;
        timesBought += n;
        ChapterRecord r = Record();
        if (r != null && timesLabel != null) timesLabel.text = TimesPrefix + r.GetRemainingTimes() + Separator + r.GetMaxTimes();
        ShowBuyHint(r);
    }
}
