using System.Collections.Generic;
using NUnit.Framework;

// The level-up reward window: which entry it shows, when its claim button
// is usable, and a claim against the loopback game server.
[TestFixture]
public class LevelupRewardWindowTests
{
    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        ConfigFixture.Write(LevelupRewardManager.TableName,
            "1|a#b|10|1,0,500\n2|c|20|2,0,50\n3|d|30|1,0,10\n4|e#f#g|40|5,3005,3#1,0,40");
        ModelWorld.Write(new[] { ModelWorld.CardRow(3005, 1, ModelWorld.F(31, 9)) }, null, null, null);
        // The player's curve: level n starts at 100 n (n - 1) / 2.
        ConfigFixture.Write(LevelExpSampleManager.TableName, ModelWorld.Curves + "\n1|" + PlayerCurve());
        ConfigFixture.Write(IntPairSampleManager.TableName, "9|90|1");
        ConfigFixture.Write(StageSampleManager.TableName, "90|a|b|1|0|0|21,22|-|0|0");
    }

    private static string PlayerCurve()
    {
        string[] exps = new string[50];
        for (int n = 1; n <= 50; n++) exps[n - 1] = (100L * n * (n - 1) / 2).ToString();
        return string.Join(",", exps);
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    // Last claimed entry and the player's level -> the entry shown (0 when
    // the window closed) and whether the claim is usable.
    [TestCase(0, 9, 1, false)]
    [TestCase(0, 10, 1, true)]
    [TestCase(1, 25, 2, true)]
    [TestCase(3, 39, 4, false)]
    [TestCase(3, 40, 4, true)]
    [TestCase(4, 99, 0, false)]
    public void TheNextUnclaimedEntryInTableOrderIsShown(int lastClaimed, int level, int shown, bool usable)
    {
        LevelupClaimManager.GetInstance().lastClaimedId = lastClaimed;
        Player p = PlayerManager.GetInstance().player;
        p.level = level;
        p.exp = 3000;
        int closed = 0;
        LevelupRewardWindow w = TestWorld.OpenPopup<LevelupRewardWindow>();
        w.Init(delegate { closed++; });
        Assert.AreEqual(shown, w.entry == null ? 0 : w.entry.stepId);
        Assert.AreEqual(usable, w.claimUsable);
        Assert.AreEqual(shown == 0 ? 1 : 0, closed, "the callback runs once, when nothing is left");
        Assert.AreEqual(shown == 0, w.closeRequested);
        if (shown == 0) return;
        Assert.AreEqual(w.entry.prizes.Count, w.shownPrizes.Count);
        w.ShowTexts();
        Assert.AreEqual(w.entry.texts, w.shownTexts.ToArray());
        w.ButtonClicked(LevelupRewardWindow.CloseName);
        w.ButtonClicked(LevelupRewardWindow.CloseName);
        Assert.AreEqual(1, closed, "closing runs the callback once");
    }

    [Test]
    public void AClaimMovesToTheNextEntryAndCountsItsCardsIntoTheHeroRoad()
    {
        string steps =
            "{request, 'LevelupClaimCommand', [4]}.\n" +
            "{reply, [{'CommonReplyKey', {'$atom', 'SuccessStatus'}}]}.\n" +
            "{request, 'LevelupRewardCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', 4}]}.\n" +
            "{request, 'LevelupClaimCommand', [5]}.\n" +
            "{reply, [{'CommonReplyKey', \"refused\"}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            // After the login, which starts the player afresh.
            LevelupClaimManager.GetInstance().lastClaimedId = 3;
            PlayerManager.GetInstance().player.level = 40;
            bool closed = false;
            LevelupRewardWindow w = TestWorld.OpenPopup<LevelupRewardWindow>();
            w.Init(delegate { closed = true; });
            Assert.AreEqual(4, w.entryIndex);
            w.ButtonClicked(LevelupRewardWindow.ClaimName);
            Assert.IsTrue(net.PumpUntil(delegate { return closed; }), "claim and refresh replies");
            Assert.AreEqual(4, LevelupClaimManager.GetInstance().lastClaimedId);
            Assert.IsTrue(w.closeRequested, "every entry is claimed");
            Assert.AreEqual(2, HeroRoadManager.GetInstance().roads[9].unlocked, "three units, two new records");

            // A refused claim changes nothing.
            w.entryIndex = 5;
            w.ButtonClicked(LevelupRewardWindow.ClaimName);
            net.PumpUntil(delegate { return false; }, 300);
            Assert.AreEqual(4, LevelupClaimManager.GetInstance().lastClaimedId);
        });
    }

    [Test]
    public void EveryUnitOfACardPrizeThatOpensARecordGetsALineAfterItsDelay()
    {
        LevelupReward entry = LevelupRewardManager.GetInstance().GetByStep(4);
        Assert.AreEqual(new[] { 1.5f, 1.5f }, LevelupRewardWindow.HeroRoadDelays(entry).ToArray());
        Assert.IsEmpty(LevelupRewardWindow.HeroRoadDelays(entry), "the road is full now");
        Assert.IsEmpty(LevelupRewardWindow.HeroRoadDelays(null));
    }
}
