using System.Collections.Generic;
using NUnit.Framework;

[TestFixture]
public class NoticeActivityListViewTests
{
    private int now;

    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        ConfigFixture.Reset();
        ConfigFixture.CopyGenerated(PropSampleManager.TableName);
        // Two offers of one cost, one of two costs, one its player cannot
        // meet (a level far above).
        ConfigFixture.Write(ExchangeSampleManager.TableName, string.Join("\n", new[]
        {
            "5|A|2|3|71001|1|0|0|0|0|1*0*2",
            "6|B|2|3|71001|4|0|0|0|0|1*0*2#2*0*5",
            "7|C|2|3|71001|1|0|0|0|0|1*0*2",
            "8|D|2|3|71001|1|0|0|0|level*999*Level 999|1*0*2",
        }));
        now = 1800000000;
        At(now);
        PlayerManager.GetInstance().player.currency1 = 100;
        PlayerManager.GetInstance().player.currency2 = 100;
        TextTableManager.GetInstance().SetText(ExchangeNoticePanel.ConfirmKey, "Give %1for %2?");
    }

    // The server clock half way through the second.
    private static void At(int second) { GameUtil.SetServerTime((second + 1) * 1000L + 500, 0); }

    [TearDown]
    public void TearDown()
    {
        TimerManager.get_Instance().ClearAll();
        ConfigFixture.Cleanup();
    }

    private static Notice NoticeOf(int kind, string content)
    {
        const int sid = 987101;
        NoticeSample s = new NoticeSample { sid = sid, noticeType = kind, name = "Stall" };
        s.content = NoticeContent.Create(kind);
        s.content.Parse(content);
        NoticeSampleManager.GetInstance().PutSample(sid, s);
        return new Notice(sid);
    }

    private static string Sids(List<ExchangeListEntry> entries)
    {
        List<string> s = new List<string>();
        foreach (ExchangeListEntry e in entries) s.Add(e.record.sid.ToString());
        return string.Join(",", s.ToArray());
    }

    // Only an offer whose time list holds exactly one time, earlier than
    // the server's second, is dropped; the one ending at this second goes
    // from the next second on.
    [Test]
    public void AnOfferIsDroppedOnlyOnceItsSingleEndTimeHasPassed()
    {
        NoticeActivityListView view = new NoticeActivityListView();
        view.Init(NoticeOf(2, "5,6,7,8"), null, null);
        Assert.AreEqual("5,6,7,8", Sids(view.exchangeEntries), "the notice's offers in its order");
        Assert.AreEqual(1, view.exchangeEntries.Find(e => e.record.sid == 8).blocking, "an offer whose condition fails is listed blocked");
        Assert.AreEqual(0, view.exchangeEntries[0].blocking);
        NoticeManager notices = NoticeManager.GetInstance();
        notices.PutExchangeValue(5, new[] { now - 9, now - 5 });
        notices.PutExchangeValue(6, new[] { now });
        notices.PutExchangeValue(7, new[] { now - 1 });
        view.DropExpired();
        Assert.AreEqual("5,6,8", Sids(view.exchangeEntries), "two past times keep an offer, one time now keeps it, one past time drops it");
        At(now + 1);
        view.Reload();
        Assert.AreEqual("5,8", Sids(view.exchangeEntries), "the next second's reload drops the offer that ended");
    }

    [Test]
    public void ARebuildOfAnExchangeNoticeWithNoOffersClearsItsRows()
    {
        NoticeActivityListView view = new NoticeActivityListView();
        view.Init(NoticeOf(2, "999"), null, null);
        view.items = new List<NuvraEngine.GameObject> { null, null };
        view.Rebuild();
        Assert.AreEqual(0, view.items.Count);
        Assert.AreEqual(0, view.exchangeEntries.Count);
    }

    // A second Init replaces the view's ticker; its destruction stops it.
    [Test]
    public void TheViewKeepsOneTicker()
    {
        TimerManager timers = TimerManager.get_Instance();
        NoticeActivityListView view = new NoticeActivityListView();
        view.Init(NoticeOf(2, "5"), null, null);
        Timer first = view.ticker;
        view.Init(NoticeOf(2, "5"), null, null);
        Assert.IsFalse(timers.Holds(first), "the old ticker stopped");
        Assert.IsTrue(timers.Holds(view.ticker));
        view.StopTicker();
        Assert.AreEqual(0, timers.Count);
    }

    // The confirmation names each cost and the product times the chosen
    // count; an offer that cannot be taken asks nothing.
    [Test]
    public void TheExchangeConfirmationCountsByTheChosenTimes()
    {
        ExchangeListEntry entry = new ExchangeListEntry { record = new Exchange(6, 0, 2), multiplier = 3 };
        string text = ExchangeNoticePanel.ConfirmationText(entry);
        StringAssert.Contains(ExchangeNoticePanel.CostSeparator + "6" + ExchangeNoticePanel.CostSpace, text, "cost count 2 three times");
        StringAssert.Contains(ExchangeNoticePanel.CostSeparator + "15" + ExchangeNoticePanel.CostSpace, text, "cost count 5 three times");
        StringAssert.EndsWith(ExchangeNoticePanel.ProductSeparator + "12?", text, "the product's 4 three times");

        ExchangeNoticePanel panel = new ExchangeNoticePanel();
        panel.ConfirmExchange(new ExchangeListEntry { record = new Exchange(5, 0, 2), blocking = 1 });
        Assert.IsNull(panel.pendingEntry, "a blocked offer opens no box");
        Assert.AreEqual("", panel.confirmText);
    }

    [Test]
    public void OnlyTheConfirmSendsTheExchange()
    {
        string steps = "{expect_exact, 'ExchangeCommand', [{'IdKey', 6}, {'CountKey', 3}]}.\n{reply, [{'CommonReplyKey', {'$lit', 'SuccessStatus'}}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            ExchangeNoticePanel panel = new ExchangeNoticePanel();
            ExchangeListEntry entry = new ExchangeListEntry { record = new Exchange(6, 0, 2), multiplier = 3 };
            panel.pendingEntry = entry;
            panel.OnExchangeConfirm(new MessageHandle { resultCode = 0 });
            Assert.IsNull(panel.pendingEntry, "a cancel forgets the offer and sends nothing");
            panel.pendingEntry = entry;
            panel.OnExchangeConfirm(new MessageHandle { resultCode = ExchangeNoticePanel.Confirmed });
            Assert.IsTrue(net.PumpUntil(delegate { return panel.pendingEntry == null; }), "the exchange's reply");
        });
    }

    // The countdown at the start second already counts to the end; at the
    // end second the activity has ended and the countdown stops.
    [Test]
    public void TheCountdownTurnsAtItsStartAndStopsAtItsEnd()
    {
        const int sid = 987102;
        NoticeSample s = new NoticeSample { sid = sid, noticeType = 30, name = "Timed", modeValues = new[] { 3, now, now + 60 } };
        NoticeSampleManager.GetInstance().PutSample(sid, s);
        CountdownNoticePanel panel = new CountdownNoticePanel { notice = new Notice(sid) };
        TextTableManager texts = TextTableManager.GetInstance();
        object[][] rows =
        {
            new object[] { now - 10, texts.GetTextWithOneArg(CountdownNoticePanel.StartsInKey, TimeKit.FormatDuration(10)), true },
            new object[] { now, texts.GetTextWithOneArg(CountdownNoticePanel.EndsInKey, TimeKit.FormatDuration(60)), true },
            new object[] { now + 60, texts.GetText(CountdownNoticePanel.EndedKey), false },
        };
        foreach (object[] r in rows)
        {
            At((int)r[0]);
            panel.StartTimer();
            panel.countdownLabel = new UITextLabel();
            panel.Tick();
            Assert.AreEqual(r[1], panel.countdownLabel.text, "at " + ((int)r[0] - now));
            Assert.AreEqual(r[2], panel.timer != null, "the timer runs at " + ((int)r[0] - now));
        }
    }

    // The exchange tab's mark counts the notice's offers the player can take
    // now; with none takeable, or none at all, it is hidden.
    [Test]
    public void TheExchangeTabsMarkCountsTheOffersThatCanBeTaken()
    {
        object[][] rows =
        {
            new object[] { "5,6,7", 100, NoticeTabButton.Mark.Shown, 3 },
            new object[] { "5,8", 100, NoticeTabButton.Mark.Shown, 1 },
            new object[] { "5,6", 1, NoticeTabButton.Mark.Hidden, 0 },
            new object[] { "999", 100, NoticeTabButton.Mark.Hidden, 0 },
        };
        foreach (object[] r in rows)
        {
            PlayerManager.GetInstance().player.currency1 = (int)r[1];
            NoticeTabButton tab = new NoticeTabButton();
            tab.SetNotice(NoticeOf(2, (string)r[0]));
            int count;
            Assert.AreEqual(r[2], tab.MarkOf(out count), "offers " + r[0] + " with " + r[1] + " coins");
            Assert.AreEqual(r[3], count, "the count of offers " + r[0]);
        }
    }

    private static ErlArray Entry(params int[] values)
    {
        ErlTerm[] t = new ErlTerm[values.Length];
        for (int i = 0; i < values.Length; i++) t[i] = new ErlInt(values[i]);
        return new ErlArray(t);
    }

    // An entry notice's prizes, as the list of its kind shows them: each
    // entry {id, type, sid, count, taken}; an entry of another form is left
    // out and the rest still listed.
    [Test]
    public void AnEntryNoticeListsItsPrizesAndLeavesABadEntryOut()
    {
        foreach (int kind in new[] { NoticeActivityListView.PrizeOfferKind, NoticeActivityListView.PrizeActivityKind })
        {
            ActivityNotice notice = new ActivityNotice(9101);
            notice.GetSample().noticeType = kind;
            notice.ReadEntries(new ErlArray(new ErlTerm[] { Entry(910101, 1, 0, 5000, 0), Entry(7, 3), Entry(910102, 3, 71130, 2, 1) }), 2);
            NoticeActivityListView view = new NoticeActivityListView();
            view.Init(notice, null, null);
            Assert.AreEqual(2, view.offerEntries.Count, "kind " + kind);
            PrizeEntry coins = (PrizeEntry)view.offerEntries[0], stones = (PrizeEntry)view.offerEntries[1];
            Assert.AreEqual(new object[] { 910101, 1, 0, 5000, false }, new object[] { coins.entryId, coins.type, coins.sid, coins.num, coins.taken });
            Assert.AreEqual(new object[] { 910102, 3, 71130, 2, true }, new object[] { stones.entryId, stones.type, stones.sid, stones.num, stones.taken });
            view.StopTicker();
        }
    }
}
