using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class InviteCodeManagerTests
{
    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        ConfigFixture.Write(InviteRewardTable.TableName, "1|5|1|1,0,100\n2|3|1|1,0,100\n3|1|2|1,0,100");
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    [Test]
    public void RowStatesCountClaimableRewardsPerKind()
    {
        InviteCodeManager m = InviteCodeManager.GetInstance();
        m.ParseInfo(A(S("AB12"), A(A(N(1), N(5), N(0)), A(N(2), N(9), N(1)), A(N(9), N(9), N(0))), N(1)));
        Assert.AreEqual(new object[] { "AB12", 1 }, new object[] { m.ownCode, m.codeEntered });
        Assert.AreEqual(1, m.CountClaimable(1), "row 1 reached its requirement; row 2 is claimed");
        Assert.AreEqual(0, m.CountClaimable(2), "row 3 has no progress");
        Assert.IsEmpty(m.GetRewardRowsOfKind(7));
    }

    [Test]
    public void AMalformedReplyChangesNoRow()
    {
        InviteCodeManager m = InviteCodeManager.GetInstance();
        Assert.Throws<ReplyFormatException>(() => m.ParseInfo(A(S("X"), A(A(N(1), N(5), N(0)), A(N(2))), N(0))));
        Assert.AreEqual(new object[] { "", 0 }, new object[] { m.ownCode, m.GetRewardRows()[0].progress });
    }

    [Test]
    public void TheInfoArrivesOverTheServerAndAReplyOfAnotherShapeIsIgnored()
    {
        string steps =
            "{expect_exact, 'InviteCodeCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', \"busy\"}]}.\n" +
            "{expect_exact, 'InviteCodeCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', {\"CODE9\", {{3, 1, 0}}, 0}}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            int calls = 0;
            InviteCodeManager m = InviteCodeManager.GetInstance();
            m.RequestInfo(delegate { calls++; });
            m.RequestInfo(delegate { calls += 10; });
            Assert.IsTrue(net.PumpUntil(delegate { return m.ownCode == "CODE9"; }), "invitation reply");
            Assert.AreEqual(10, calls, "only the array reply calls back");
            Assert.AreEqual(1, m.CountClaimable(2));
        });
    }
}

[TestFixture]
public class LevelupClaimManagerTests
{
    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        ConfigFixture.Write(LevelupRewardManager.TableName, "1|a#b|10|1,0,500\n2|c|20|3,1001,1#2,0,50");
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    [TestCase(0, 9, false, 0)]
    [TestCase(0, 10, true, 0)]
    [TestCase(1, 19, false, 10)]
    [TestCase(1, 20, true, 10)]
    [TestCase(2, 99, false, 20)]
    [TestCase(7, 99, false, 0)]
    public void TheNextRewardIsDueAtItsLevel(int lastClaimed, int level, bool canClaim, int lastLevel)
    {
        LevelupClaimManager m = LevelupClaimManager.GetInstance();
        m.lastClaimedId = lastClaimed;
        PlayerManager.GetInstance().player.level = level;
        Assert.AreEqual(canClaim, m.CanClaimNext());
        Assert.AreEqual(lastLevel, m.GetLastClaimedLevel());
    }
}

[TestFixture]
public class ReconnectTriggerTests
{
    [SetUp]
    public void SetUp() { TestWorld.Reset(); }

    [Test]
    public void ReconnectHandsTheControllerALostConnection()
    {
        ReconnectTrigger.Reconnect();
        RecordingController c = new RecordingController();
        GameController.instance = c;
        ReconnectTrigger.Reconnect();
        Assert.AreEqual(new object[] { 1, false }, new object[] { c.disconnects, c.lastShowMessage });
        Assert.IsNotNull(ReconnectTrigger.GetInstance());
    }
}

[TestFixture]
public class LevelupRewardManagerTests
{
    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        ConfigFixture.Write(LevelupRewardManager.TableName, "1|a#b|10|1,0,500\n2|c|20|3,1001,1#2,0,50");
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    [Test]
    public void StepsAreFoundByIdAndByLevel()
    {
        LevelupRewardManager t = LevelupRewardManager.GetInstance();
        Assert.AreEqual(1, t.GetFirstStep());
        Assert.AreSame(t.GetByStep(1), t.GetByStep(0));
        Assert.IsNull(t.GetByStep(3));
        LevelupReward second = t.GetByLevel(20);
        Assert.AreEqual(new object[] { "c", 2, 1001 }, new object[] { second.texts[0], second.prizes.Count, second.prizes[0].sid });
        Assert.AreEqual(new[] { 20, 0, 10, 0 }, new[] { t.FindNearestLevel(20, true), t.FindNearestLevel(21, true), t.FindNearestLevel(15, false), t.FindNearestLevel(5, false) });
        Assert.AreEqual(2, t.GetFromNextUnclaimed().Length);
        LevelupClaimManager.GetInstance().lastClaimedId = 1;
        Assert.AreEqual(2, t.GetFromNextUnclaimed()[0].stepId);
        Assert.AreEqual(1, t.GetFromNextUnclaimed().Length);
    }

    [TestCase("1|a|10|1,0,5\n1|b|20|1,0,5")]
    [TestCase("1|a|10|1,0,5\n2|b|10|1,0,5")]
    public void DuplicateStepsOrLevelsFailTheTable(string rows)
    {
        ConfigFixture.Write(LevelupRewardManager.TableName, rows);
        Assert.Throws<ConfigException>(delegate { LevelupRewardManager.GetInstance(); });
    }
}
