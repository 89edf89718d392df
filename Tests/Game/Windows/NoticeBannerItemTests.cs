// The activity list's row: its period and closed marker, its badge, and a
// tap that turns off every row's highlight and opens the window of the
// notice's window type, or none.
using System.Collections.Generic;
using NUnit.Framework;

[TestFixture]
public class NoticeBannerItemTests
{
    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        RecordingMaskWindow.Install();
        PlayerManager.GetInstance().player = new Player { uid = "p1", level = 10 };
        TextTableManager.GetInstance().SetText(NoticeBannerItem.NoScheduleKey, "Open every day");
    }

    [TearDown]
    public void TearDown() { NoticeManager.GetInstance().serverNotices.Clear(); }

    // A notice with a schedule of its own, open or not, or none at all.
    private class ScheduledNotice : ServerNotice
    {
        public bool scheduled = true;
        public bool open;
        public int[] period;
        public int claimable;

        public ScheduledNotice(int type) : base(987201) { GetSample().noticeType = type; GetSample().name = "Siege"; }

        public override bool UsesTimeRule() { return scheduled; }
        public override bool IsOpen() { return open; }
        public override int[] GetActivityTime() { return period; }
        public override int CountOwnClaimable() { return claimable; }
    }

    private static NoticeBannerItem Row(Notice n)
    {
        NoticeBannerItem row = new NoticeBannerItem { timeLabel = new UITextLabel(), badgeLabel = new UITextLabel() };
        row.SetNotice(n);
        return row;
    }

    [Test]
    public void ARowShowsItsPeriodAndItsClosedMarkerOnlyForAScheduledNotice()
    {
        ScheduledNotice n = new ScheduledNotice(19) { period = new[] { 1800000000, 1800604800 } };
        NoticeBannerItem row = Row(n);
        Assert.AreEqual("2027-01-15 ~ 2027-01-22", row.timeLabel.text);
        Assert.IsTrue(row.closedShown, "a closed activity is marked");
        n.open = true;
        row.Refresh();
        Assert.IsFalse(row.closedShown);
        // Without a schedule: the fixed text, and the marker as it was.
        n.scheduled = false;
        n.open = false;
        row.closedShown = true;
        row.Refresh();
        Assert.AreEqual("Open every day", row.timeLabel.text);
        Assert.IsTrue(row.closedShown, "an unscheduled notice leaves the marker alone");
    }

    [Test]
    public void TheBadgeShowsACountAboveNoneAndHidesOtherwise()
    {
        ScheduledNotice n = new ScheduledNotice(NoticeWindow.PrizeOfferKind) { claimable = 12 };
        NoticeBannerItem row = Row(n);
        Assert.AreEqual(new object[] { true, "12" }, new object[] { row.badgeShown, row.badgeLabel.text });
        n.claimable = 0;
        row.UpdateBadge();
        Assert.IsFalse(row.badgeShown);
        // A type without a count shows none, and leaves a held lock held.
        TestWorld.Mask.locked = true;
        n.GetSample().noticeType = 3;
        n.claimable = 12;
        row.UpdateBadge();
        Assert.IsFalse(row.badgeShown);
        Assert.IsTrue(TestWorld.Mask.locked);
    }

    // A trade of the notice table: its data reference is the first id of
    // its content.
    private class TableTrade : Notice
    {
        private readonly NoticeSample sample;

        public TableTrade(int type, string content) : base(9201)
        {
            sample = new NoticeSample { sid = 9201, name = "Hunters' trade", noticeType = type, content = NoticeContent.Create(type) };
            sample.content.Parse(content);
        }

        public override NoticeSample GetSample() { return sample; }
        public override bool UsesTimeRule() { return false; }
    }

    // The server's exchange-activity record of a trade's data:
    // {id, 4, {{}, {{{0, waiting}}, {}}}}.
    private static ErlArray TradeData(int id, int waiting)
    {
        ErlArray value = new ErlArray(new ErlTerm[] { new ErlArray(new ErlTerm[] { Entry(0, waiting) }), new ErlArray(new ErlTerm[0]) });
        return new ErlArray(new ErlTerm[] { new ErlInt(id), new ErlInt(4), new ErlArray(new ErlTerm[] { new ErlArray(new ErlTerm[0]), value }) });
    }

    // A trade of the table counts what the server says waits in the data
    // its content names; none hides the badge, as does a trade whose data
    // the server has not sent.
    [Test]
    public void ATradeOfTheTableCountsTheWaitingOffersOfItsData()
    {
        foreach (int type in new[] { NoticeWindow.PrizeOfferKind, NoticeWindow.PrizeActivityKind })
        {
            TestWorld.Reset();
            TableTrade trade = new TableTrade(type, "9201,9301");
            Assert.IsFalse(Row(trade).badgeShown, "no data yet, type " + type);
            NoticeDataManager.GetInstance().ParseNoticeData(TradeData(9301, 5));
            NoticeDataManager.GetInstance().ParseNoticeData(TradeData(9201, 12));
            NoticeBannerItem row = Row(trade);
            Assert.AreEqual(new object[] { true, "12" }, new object[] { row.badgeShown, row.badgeLabel.text }, "type " + type);
            NoticeDataManager.GetInstance().ParseNoticeData(TradeData(9201, 0));
            row.UpdateBadge();
            Assert.IsFalse(row.badgeShown, "type " + type);
        }
    }

    private static ErlArray Entry(params int[] values)
    {
        ErlTerm[] t = new ErlTerm[values.Length];
        for (int i = 0; i < values.Length; i++) t[i] = new ErlInt(values[i]);
        return new ErlArray(t);
    }

    // The prize notices' rows count the prizes still to take, as the
    // notice update gives them {entry id, type, sid, count, taken}; a
    // prize taken since counts no more once the badge is worked out again.
    [Test]
    public void APrizeNoticesBadgeCountsThePrizesStillToTake()
    {
        foreach (int type in new[] { NoticeWindow.PrizeOfferKind, NoticeWindow.PrizeActivityKind })
        {
            ActivityNotice n = new ActivityNotice(9101);
            n.GetSample().noticeType = type;
            n.ReadEntries(new ErlArray(new ErlTerm[] { Entry(910101, 1, 0, 5000, 0), Entry(910102, 3, 71130, 2, 1), Entry(910103, 2, 0, 50, 0) }), 2);
            NoticeBannerItem row = Row(n);
            Assert.AreEqual(new object[] { true, "2" }, new object[] { row.badgeShown, row.badgeLabel.text }, "type " + type);
            ((PrizeEntry)n.GetPrizeList()[0]).taken = true;
            row.UpdateBadge();
            Assert.AreEqual("1", row.badgeLabel.text, "type " + type);
            ((PrizeEntry)n.GetPrizeList()[2]).taken = true;
            row.UpdateBadge();
            Assert.IsFalse(row.badgeShown, "type " + type + " with every prize taken");
        }
        // An activity notice of another type counts none of its entries.
        ActivityNotice other = new ActivityNotice(9103);
        other.GetSample().noticeType = 300;
        other.ReadEntries(new ErlArray(new ErlTerm[] { Entry(910301, 1, 0, 10, 0) }), 2);
        Assert.AreEqual(0, other.CountOwnClaimable());
    }

    [Test]
    public void ATapOpensTheWindowOfItsTypeOrNoneAndFreesTheScreenThen()
    {
        object[][] cases =
        {
            new object[] { NoticeWindow.ServerGuideKind, typeof(TextSeverNoticeGuideWindow) },
            new object[] { NoticeWindow.TextGuideKind, typeof(TextNoticeGuideWindow) },
            new object[] { NewLuckyActivtyDrawWindow.WheelKind, typeof(NewLuckyActivtyDrawWindow) },
            new object[] { 3, null },
            new object[] { 4, null },
            new object[] { 18, null },
        };
        foreach (object[] c in cases)
        {
            TestWorld.Dismiss(w => true);
            TestWorld.Mask.locked = true;
            NoticeBannerItem row = Row(new ScheduledNotice((int)c[0]) { open = true });
            row.DoClickCallback();
            System.Type opened = c[1] as System.Type;
            WindowBase newest = TestWorld.Windows.Count == 0 ? null : TestWorld.Windows[TestWorld.Windows.Count - 1];
            Assert.AreEqual(opened, newest == null ? null : newest.GetType(), "type " + c[0]);
            // The opened window frees the screen once it has what it shows;
            // with none, the tap does.
            if (opened == null) Assert.IsFalse(TestWorld.Mask.locked, "type " + c[0]);
        }
    }

    [Test]
    public void ATapTurnsOffTheHighlightOfEveryRowTheTappedOneToo()
    {
        NoticeItemList list = new NoticeItemList();
        List<NoticeBannerItem> rows = new List<NoticeBannerItem>();
        for (int i = 0; i < 3; i++)
        {
            NoticeBannerItem row = Row(new ScheduledNotice(3));
            row.list = list;
            list.rows.Add(row);
            rows.Add(row);
        }
        Assert.IsTrue(rows.TrueForAll(r => r.highlightShown));
        rows[1].DoClickCallback();
        Assert.IsTrue(rows.TrueForAll(r => !r.highlightShown));
    }

    // The gift hours' gift can be taken strictly inside the day's window,
    // once the next claim time is not later than now.
    [TestCase(45000, 1000, true)]
    [TestCase(46800, 1000, false)]
    [TestCase(43200, 1000, false)]
    [TestCase(45000, 2000, true)]
    [TestCase(45000, 2001, false)]
    public void TheGiftHoursAreTakeableInsideTheirWindowOnceTheNextClaimHasCome(int secondOfDay, int nextClaim, bool takeable)
    {
        Assert.AreEqual(takeable, NoticeBannerItem.IsGiftTakeable(secondOfDay, 43200, 46800, nextClaim, 2000));
    }

    private static NoticeEntryButton Entry(Notice n)
    {
        NoticeEntryButton entry = new NoticeEntryButton();
        entry.Bind(n);
        return entry;
    }

    // The entry records the notice as opened whatever it shows; a notice
    // with no page here (neither a page of its kind nor a time window for
    // the entry page) says so in a box.
    [Test]
    public void TheEntryRecordsTheNoticeAsOpenedAndANoticeWithoutAPageSaysSo()
    {
        TextTableManager.GetInstance().SetText(NoticeEntryButton.NoPageKey, "No page");
        object[][] cases =
        {
            new object[] { NoticeWindow.ExchangePanelKind, null, false },
            new object[] { 3, null, true },
            new object[] { 3, new[] { 1800000000, 1800604800 }, false },
        };
        foreach (object[] c in cases)
        {
            TestWorld.Dismiss(w => true);
            NoticeManager.GetInstance().seenSids.Clear();
            ScheduledNotice n = new ScheduledNotice((int)c[0]) { open = true, period = (int[])c[1] };
            NoticeEntryButton entry = Entry(n);
            entry.DoClickCallback();
            string label = "type " + c[0] + (c[1] == null ? "" : " with a period");
            Assert.AreEqual(c[2], entry.noPageShown, label);
            Assert.AreEqual(c[2], TestWorld.Windows.Exists(w => w is MessageWindow), label);
            Assert.IsTrue(NoticeManager.GetInstance().IsNoticeSeen(n.sid), label);
        }
    }

    private class NumberedNotice : ServerNotice
    {
        public NumberedNotice(int sid, int type) : base(sid) { GetSample().noticeType = type; GetSample().name = "N" + sid; }
        public override bool UsesTimeRule() { return false; }
    }

    // A row's tap on a notice without a window: the gift hours say when
    // they come while the guide is before their step, else lead the guide
    // on; every notice's tap frees the screen, the plain one's too (nothing
    // else would free it).
    [Test]
    public void ARowsTapWithoutAWindowFreesTheScreenAndTheGiftHoursTellTheGuidesWay()
    {
        GuideManager guide = GuideManager.GetInstance();
        int was = guide.stepIndex;
        try
        {
            foreach (int sid in new[] { NoticeBannerItem.TimeAwardNotice, NoticeBannerItem.PlainNotice, 5 })
            {
                foreach (bool beforeStep in new[] { true, false })
                {
                    TestWorld.Dismiss(w => true);
                    TestWorld.Mask.locked = true;
                    // The guide's table has no step of the gift hours: an index
                    // below every step's stands before it.
                    guide.stepIndex = beforeStep ? int.MinValue : int.MaxValue;
                    NoticeBannerItem row = Row(new NumberedNotice(sid, NoticeBannerItem.BannerType));
                    row.DoClickCallback();
                    string label = "notice " + sid + (beforeStep ? " before the step" : " after it");
                    Assert.AreEqual(sid == NoticeBannerItem.TimeAwardNotice && beforeStep, TestWorld.Windows.Exists(w => w is MessageWindow), label);
                    Assert.IsFalse(TestWorld.Mask.locked, label);
                    Assert.IsFalse(row.IsDetailShown, label);
                }
            }
        }
        finally
        {
            guide.stepIndex = was;
        }
    }

    // A banner is its picture alone and has nothing pending; a plain
    // notice's state mark tells a new notice from one acted on.
    [Test]
    public void ABannerHasNothingPendingAndAPlainRowsStateMarkFollowsTheNoticesState()
    {
        NoticeBannerItem banner = new NoticeBannerItem { stateSprite = new UIAtlasSprite() };
        banner.Bind(new NumberedNotice(7, NoticeBannerItem.BannerType));
        Assert.IsTrue(banner.IsBanner);
        Assert.IsFalse(banner.hasPendingAward);
        foreach (int state in new[] { 0, 1 })
        {
            NoticeBannerItem row = new NoticeBannerItem { stateSprite = new UIAtlasSprite() };
            row.Bind(new NumberedNotice(8, 3) { value = state });
            Assert.AreEqual(state == 0 ? NoticeBannerItem.NewStateSprite : NoticeBannerItem.SeenStateSprite, row.stateSprite.spriteName, "state " + state);
        }
    }
}
