// The online awards: the order of the next award, the switch that keeps the
// feature shut, the menu's request and widget, and the claims against the
// game server.
using System;
using NUnit.Framework;

[TestFixture]
public class OnlineAwardTests
{
    private const string Awards = "1|600|1,0,500|Ten minutes|Stay a while\n2|60|2,0,20|A minute|Hello\n3|60|1,0,50|Also a minute|Again";

    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        ConfigFixture.Reset();
        ConfigFixture.CopyGenerated(TextTableManager.TableName);
        ConfigFixture.Write(OnlineAwardSampleManager.TableName, Awards);
        ConfigFixture.Write(TimedSwitchManager.TableName, "3|1|0|0|20|104001000");
        GameUtil.SetServerTime(1000000L * 1000 + 1000, 0);
        PlayerManager.GetInstance().player.level = 6;
        RecordingMaskWindow.Install();
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private static int[] Ids(OnlineAwardEntry[] list) { return Array.ConvertAll(list, e => e.id); }

    [Test]
    public void TheNextAwardWaitsForTheInfoAndFollowsTheRequiredTime()
    {
        OnlineAwardManager m = OnlineAwardManager.GetInstance();
        Assert.AreEqual(new[] { 20, 104001000 }, new[] { m.GetUnlockLevel(), m.GetUnlockGuideStep() }, "from the switch's row");
        Assert.IsNull(m.GetNextAward(), "nothing before the info came");
        int[] unclaimed = Ids(m.GetUnclaimedAwards());
        Assert.AreEqual(3, unclaimed.Length, "the list does not wait for the info");
        Assert.AreEqual(1, unclaimed[2], "the longest wait comes last");
        CollectionAssert.AreEquivalent(new[] { 2, 3 }, new[] { unclaimed[0], unclaimed[1] }, "two awards of one time both stay");

        m.ParseInfo(new ErlArray(new ErlTerm[] { new ErlInt(999900), new ErlInt(50), new ErlArray(new ErlTerm[] { new ErlInt(unclaimed[0]) }) }));
        Assert.AreEqual(150, m.GetOnlineSeconds(), "the base plus the time since");
        Assert.AreEqual(unclaimed[1], m.GetNextAward().id);
        GameUtil.SetServerTime(1000000L * 1000 + 1000 + 3600 * 1000, 0);
        Assert.AreEqual(3750, m.GetOnlineSeconds(), "no cap");
        GameUtil.SetServerTime(1000000L * 1000 + 1000 + 30L * 86400 * 1000, 0);
        Assert.AreEqual(30 * 86400 + 150, m.GetOnlineSeconds(), "thirty days on: past the 24.8 days of milliseconds in 32 bits");
        m.baseTime = GameUtil.GetServerTimeSeconds() + 1;
        Assert.AreEqual(50, m.GetOnlineSeconds(), "a base ahead of the client's clock counts no time back");
    }

    // The widgets show an award from the row's unlock level; a guide step
    // of 0 names none.
    [TestCase(5, false)]
    [TestCase(6, true)]
    public void TheWidgetsShowTheAwardFromTheUnlockLevel(int level, bool shown)
    {
        ConfigFixture.Write(TimedSwitchManager.TableName, "3|1|0|0|6|0");
        PlayerManager.GetInstance().player.level = level;
        OnlineAwardManager m = OnlineAwardManager.GetInstance();
        m.SetLoaded(true);
        Assert.IsNotNull(m.GetNextAward());
        Assert.AreEqual(shown, m.GetShownAward() != null);
    }

    // A state reply too short to read, or no tuple, changes nothing of the
    // state but the loaded mark, and still calls back.
    [Test]
    public void ABadStateReplyKeepsTheStateAndCallsBack()
    {
        string steps =
            "{expect_exact, 'OnlineAwardStateCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', {999900}}]}.\n" +
            "{expect_exact, 'OnlineAwardStateCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', \"busy\"}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            OnlineAwardManager m = OnlineAwardManager.GetInstance();
            m.ParseInfo(new ErlArray(new ErlTerm[] { new ErlInt(999900), new ErlInt(50), new ErlArray(new ErlTerm[] { new ErlInt(2) }) }));
            int answered = 0;
            m.RequestInfo(delegate { answered++; });
            Assert.IsTrue(net.PumpUntil(delegate { return answered == 1; }), "called back after the short reply");
            Assert.AreEqual(new object[] { true, 999900, 50, 1 }, new object[] { m.loaded, m.baseTime, m.baseOnlineSeconds, m.claimedIds.Count }, "the state as it was");
            m.RequestInfo(delegate { answered++; });
            Assert.IsTrue(net.PumpUntil(delegate { return answered == 2; }), "called back after the text");
            Assert.IsFalse(m.loaded, "no tuple: not loaded");
            Assert.IsNull(m.GetNextAward());
        });
    }

    [Test]
    public void AClosedSwitchAnswersAtOnceAndShowsNoAward()
    {
        ConfigFixture.Write(TimedSwitchManager.TableName, "3|0|0|0|20|0");
        OnlineAwardManager m = OnlineAwardManager.GetInstance();
        int answered = 0;
        m.Refresh(delegate { answered++; });
        Assert.AreEqual(1, answered, "called back at once, nothing sent");
        m.SetLoaded(true);
        Assert.IsNull(m.GetNextAward());
    }

    // The menu's entry opens the list with the menu as its opener; a list
    // with nothing left to claim closes itself.
    [Test]
    public void TheEntryOpensTheListAndAnEmptyListClosesIt()
    {
        NoticeManager.requested = true;
        MainMenuWindow m = TestWorld.Open<MainMenuWindow>();
        MaskWindow.Lock();
        m.ButtonClicked(MainMenuWindow.OnlineAwardButton);
        TestWorld.Advance(1000);
        OnlineAwardWindow w = TestWorld.Loader.made.Find(x => x is OnlineAwardWindow) as OnlineAwardWindow;
        Assert.IsNotNull(w);
        Assert.AreEqual(new object[] { m, 3, true }, new object[] { w.opener, w.rows.Length, w.IsOpen });
        Assert.IsFalse(TestWorld.Mask.locked, "its begin freed the lock");
        foreach (OnlineAwardEntry e in OnlineAwardManager.GetInstance().GetUnclaimedAwards()) OnlineAwardManager.GetInstance().AddClaimed(e.id);
        w.OnAwardClaimed();
        Assert.AreEqual(new object[] { 0, false }, new object[] { w.rows.Length, w.IsOpen }, "the last claim closes the list");
    }

    // The menu asks for the info after its other begin requests and shows
    // the next award; a claim of it goes to the server once, a refused one
    // asks for the info again and calls back after that reply.
    [Test]
    public void TheMenuAsksForTheInfoAndTheAwardsAreClaimedThroughTheServer()
    {
        string steps =
            "{expect_exact, 'GrowUpInfoCommand', []}.\n" +
            ServedReplies.Step("GrowUpInfoCommand") +
            "{expect_exact, 'GuildInvitationListCommand', []}.\n" +
            ServedReplies.Step("GuildInvitationListCommand") +
            "{expect_exact, 'InviteCodeCommand', []}.\n" +
            ServedReplies.Step("InviteCodeCommand") +
            "{expect_exact, 'OnlineAwardStateCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', {999900, 50, {2}}}]}.\n" +
            "{expect_exact, 'OnlineAwardClaimCommand', [{'NoticeIdKey', 3}]}.\n" +
            "{reply, [{'CommonReplyKey', {'$atom', 'SuccessStatus'}}]}.\n" +
            "{expect_silence, 300}.\n" +
            "{expect_exact, 'OnlineAwardClaimCommand', [{'NoticeIdKey', 1}]}.\n" +
            "{reply, [{'CommonReplyKey', {'$atom', 'RefusedStatus'}}]}.\n" +
            "{expect_exact, 'OnlineAwardStateCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', {999900, 60, {2, 3}}}]}.\n" +
            "{expect_silence, 300}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            PlayerManager.GetInstance().player.level = 6;
            NoticeManager.requested = true;
            RecordingMaskWindow.Install();
            OnlineAwardManager awards = OnlineAwardManager.GetInstance();
            MainMenuWindow m = TestWorld.Open<MainMenuWindow>();
            Assert.IsTrue(net.PumpUntil(delegate { return awards.loaded; }), "the info request after the begin's others");
            Assert.AreEqual("shown \"!\"", m.badges["onlineAward"].ToString(), "the next award is shown");
            OnlineAwardEntry next = awards.GetNextAward();
            Assert.AreEqual(3, next.id, "award 2 is claimed; 3 needs 60 s as 2 did");

            bool done = false;
            awards.Claim(next, delegate { done = true; });
            Assert.IsTrue(net.PumpUntil(delegate { return done; }), "the claim's reply");
            Assert.IsTrue(awards.IsClaimed(3));
            Assert.AreEqual(1, TestWorld.Windows.FindAll(w => w is MessageLineWindow).Count, "the line of the taken award");
            int again = 0;
            awards.Claim(next, delegate { again++; });
            Assert.AreEqual(1, again, "a claimed award sends nothing and calls back at once");
            net.PumpUntil(delegate { return false; }, 400);

            done = false;
            awards.Claim(new OnlineAwardEntry(1), delegate { done = true; });
            Assert.IsTrue(net.PumpUntil(delegate { return awards.baseOnlineSeconds == 60; }), "a refusal asks for the info again");
            Assert.IsTrue(done, "and calls back after that reply");
            Assert.IsFalse(awards.IsClaimed(1));
            Assert.AreEqual(1, awards.GetNextAward().id, "the one still to wait for");
            awards.AddClaimed(1);
            m.RefreshOnlineAward();
            Assert.AreEqual("hidden \"\"", m.badges["onlineAward"].ToString(), "every award taken: the widget hides");
            net.PumpUntil(delegate { return false; }, 400);
        });
    }
}
