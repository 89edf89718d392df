// The stage rules and player-wide bonuses the controller installs, seen on
// the cards the login chain stores.
using NUnit.Framework;

[TestFixture]
public class CardSourcesLoginTests
{
    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        ConfigFixture.UseGeneratedTables();
    }

    [TearDown]
    public void TearDown()
    {
        SidListHelper.kinds = null;
        ConfigFixture.Cleanup();
    }

    // Card c1 (sid 101) arrives at stage 1 of its group's rule, whose first
    // stage adds hp 50 at level 1 and raises the level cap by 5.
    [Test]
    public void AStoredCardsTotalsCountItsStageOnceTheSourcesAreInstalled()
    {
        string plain = LoginChainTests.CardRecord("c1", 101);
        string staged = plain.Replace("{}, 0, 0, 0, 0, 0, 0, {}}", "{}, 0, 1, 0, 0, 0, 0, {}}");
        Assert.AreNotEqual(plain, staged);
        string steps = LoginChainTests.ChainSteps(LoginChainTests.ExpForLevel(5), 1000000, false).Replace(plain, staged);
        LoginChainTests.Run(steps, delegate(NetHarness net, GameController controller)
        {
            GameController.InstallCardSources();
            PlayerManager.GetInstance().Login();
            StorageManager s = StorageManager.GetInstance();
            Assert.IsTrue(LoginChainTests.Pump(net, controller, delegate { return controller.inGame; }), "login chain");
            Card c = s.GetCard("c1");
            Assert.AreEqual(1, c.breakthrough);
            CardManager m = CardManager.GetInstance();
            int staged1 = m.GetTotalAttr(c).hp;
            int cap1 = c.GetMaxLevel();
            c.breakthrough = 0;
            Assert.AreEqual(new[] { 50, 5 }, new[] { staged1 - m.GetTotalAttr(c).hp, cap1 - c.GetMaxLevel() });
        });
    }

    // A ladder bonus ending at a second of the day: -1 has ended, 0 never
    // ends, a later second still holds (the clock reads 12:00 UTC+8 here).
    [TestCase(-1, 0)]
    [TestCase(0, 1000)]
    [TestCase(36000, 0)]
    [TestCase(80000, 1000)]
    public void LadderBonusesHoldUntilTheirEnd(int end, int hp)
    {
        GameUtil.SetServerTime((4L * 86400 + 4 * 3600) * 1000 + 1000, 0);
        TimedAttrBonus b = new TimedAttrBonus();
        b.baseBonus.hp = 1000;
        b.expiry = end;
        Assert.AreEqual(hp, b.GetBaseBonus().hp);
    }
}
