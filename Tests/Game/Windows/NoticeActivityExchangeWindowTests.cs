using NUnit.Framework;

[TestFixture]
public class NoticeActivityExchangeWindowTests
{
    private static string Row(int id, int type, string content) { return id + "|N" + id + "|0|t|0|0|1|" + type + "|" + content + "|0"; }

    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        ConfigFixture.Write(NoticeSampleManager.TableName, string.Join("\n", new[] { Row(1, 7, "1"), Row(2, 300, ""), Row(3, 200, "5,6") }));
        ConfigFixture.CopyGenerated(PropSampleManager.TableName);
        ConfigFixture.Write(ExchangeSampleManager.TableName, "5|X|2|3|71001|2|1|0|0|0|1*0*10\n6|Y|2|3|71001|1|1|0|0|0|1*0*20");
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private static NoticeActivityExchangeWindow Window() { return new NoticeActivityExchangeWindow(); }

    [Test]
    public void KindsWithoutARequestAndAnEmptyEntryListSendNothing()
    {
        Assert.AreEqual(0, NoticeActivityExchangeWindow.EntryIds(new Notice(2)).Length, "an empty entry list lists no entry");
        string steps = "{expect_silence, 400}.\n"
            + "{expect, 'NoticeDataCommand', [{'NoticeIdKey', \"5,6\"}]}.\n{reply, [{'CommonReplyKey', {}}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            RecordingMaskWindow mask = RecordingMaskWindow.Install();
            NoticeActivityExchangeWindow w = Window();
            mask.locked = true;
            w.Init(new Notice(1), null);
            Assert.IsFalse(mask.locked, "a kind of its own shows its list at once");
            Assert.AreEqual(0, w.stateRequests);
            w.Init(new Notice(2), null);
            Assert.AreEqual(0, w.stateRequests, "a kind-300 row listing no entries asks for nothing");
            // The server's short silence may begin late on a loaded machine;
            // a request the two rows sent would already wait in its socket,
            // and the one asked for here must come after the silence ends.
            net.PumpUntil(delegate { return false; }, 2000);
            w.Init(new Notice(3), null);
            Assert.AreEqual(1, w.stateRequests);
        });
    }

    [Test]
    public void ASecondConfirmationReplacesTheOfferWaitingAndOnlyAConfirmSends()
    {
        string steps = "{expect_exact, 'ExchangeCommand', [{'IdKey', 6}, {'CountKey', 3}]}.\n{reply, [{'CommonReplyKey', {'$lit', 'SuccessStatus'}}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            NoticeActivityExchangeWindow w = Window();
            w.notice = new Notice(1);
            ExchangeListEntry first = new ExchangeListEntry { record = new Exchange(5, 0, 2) };
            ExchangeListEntry second = new ExchangeListEntry { record = new Exchange(6, 0, 2), multiplier = 3 };
            w.ConfirmExchange(new ExchangeListEntry { record = new Exchange(5, 0, 2), blocking = 1 });
            Assert.IsNull(w.pendingExchange, "a blocked offer asks nothing");
            w.ConfirmExchange(first);
            w.ConfirmExchange(second);
            Assert.AreSame(second, w.pendingExchange);
            w.OnConfirmAnswer(new MessageHandle { resultCode = 0 });
            Assert.IsNull(w.pendingExchange, "a cancel forgets the offer");
            w.ConfirmExchange(second);
            w.OnConfirmAnswer(new MessageHandle { resultCode = NoticeActivityExchangeWindow.Confirmed });
            Assert.IsTrue(net.PumpUntil(delegate { return w.pendingExchange == null; }), "the exchange reply");
        });
    }

    [Test]
    public void CostsAndRewardsAreCountedByTheMultiplier()
    {
        ExchangeSample s = ExchangeSampleManager.GetInstance().GetSample(5);
        StringAssert.EndsWith(NoticeActivityExchangeWindow.CostSeparator + "20", NoticeActivityExchangeWindow.RewardText(s, 10));
        StringAssert.Contains(NoticeActivityExchangeWindow.CostSeparator + "30" + NoticeActivityExchangeWindow.CostEnd, NoticeActivityExchangeWindow.CostText(s, 3));
    }
}
