// The login's extra data tells which VIP gifts the player has claimed: the
// list replaces the one the session held, a reply without it keeps that
// list, and an unreadable one is logged while the login goes on.
using System;
using NUnit.Framework;

[TestFixture]
public class VipClaimedLoginTests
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

    private const string PlainExtra = "{'CommonReplyKey', {[], [], [], [], []}}";

    [TestCase(", {'VipClaimedKey', [1, 3]}", new[] { 1, 3 }, null, TestName = "TheClaimedLevelsReplaceTheSessionsList")]
    [TestCase(", {'VipClaimedKey', []}", new int[0], null, TestName = "AnEmptyListClearsTheClaims")]
    [TestCase("", new[] { 2 }, null, TestName = "AReplyWithoutTheListKeepsTheSessionsClaims")]
    [TestCase(", {'VipClaimedKey', 7}", new[] { 2 }, "login claimed VIP levels unreadable", TestName = "AClaimListThatIsNoListIsLoggedAndChangesNothing")]
    [TestCase(", {'VipClaimedKey', [1, 0]}", new[] { 2 }, "login claimed VIP levels unreadable: level 0", TestName = "ALevelBelowOneIsLoggedAndChangesNothing")]
    public void TheExtraDataCarryTheClaimedVipLevels(string field, int[] expected, string logged)
    {
        string steps = LoginChainTests.ChainSteps(LoginChainTests.ExpForLevel(5), 1000000, false)
            .Replace(PlainExtra, PlainExtra + field)
            + "{expect_exact, 'AstrolabeInfoCommand', []}.\n" + LoginChainTests.RefreshSteps;
        LoginChainTests.Run(steps, delegate(NetHarness net, GameController controller)
        {
            VipManager vip = VipManager.GetInstance();
            vip.SetClaimedLevels(new[] { 2 });
            controller.EnterGame(null);
            Assert.IsTrue(LoginChainTests.Pump(net, controller, delegate { return WindowManager.get_Instance().FindWindow<MainMenuWindow>() != null; }),
                "the login goes on to the main menu");
            CollectionAssert.AreEqual(expected, vip.GetClaimedLevels());
            Assert.AreEqual(Array.IndexOf(expected, 3) >= 0, vip.IsGiftClaimed(3), "level 3's gift reads as claimed");
            string log = TestWorld.stdout.ToString() + string.Join("\n", TestWorld.sink.lines.ToArray());
            if (logged != null) StringAssert.Contains(logged, log);
            else StringAssert.DoesNotContain("claimed VIP levels unreadable", log);
        });
    }
}
