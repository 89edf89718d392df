// The timed activity's exchanges come with its state in the login refresh:
// they replace the ones held, a reply without them keeps those, and a list
// that does not read fails the step, told in words, with the state and the
// exchanges as they were, and the refresh goes on once the player carries on.
using System;
using NUnit.Framework;

[TestFixture]
public class ActivityExchangeRefreshTests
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

    private const string PlainState = "{reply, [{'CommonReplyKey', {\"0\", {0, []}}}]}.\n";

    [TestCase("{reply, [{'CommonReplyKey', {\"0\", {3, []}}}, {'TimeExchangeKey', [{7, 1, [{5, 101, 1}, {3, 71001, 2}]}, {8, 2, []}]}]}.\n",
        "7:1:5/101/1,3/71001/2;8:2:", 3, TestName = "TheExchangesComeWithTheActivityState")]
    [TestCase("{reply, [{'CommonReplyKey', {\"0\", {3, []}}}]}.\n", "9:1:", 3, TestName = "AStateWithoutExchangesKeepsTheHeldOnes")]
    [TestCase("{reply, [{'CommonReplyKey', {\"0\", {3, []}}}, {'TimeExchangeKey', [{7, 1, [{0, 101, 1}]}]}]}.\n", "9:1:", 0,
        TestName = "AnExchangeThatDoesNotReadLeavesStateAndExchangesAsTheyWere")]
    public void TheRefreshFillsTheActivitysExchanges(string reply, string expected, int counter)
    {
        string steps = LoginChainTests.ChainSteps(LoginChainTests.ExpForLevel(5), 1000000, false)
            + "{expect_exact, 'AstrolabeInfoCommand', []}.\n" + LoginChainTests.RefreshSteps.Replace(PlainState, reply);
        Assert.AreNotEqual(LoginChainTests.RefreshSteps, LoginChainTests.RefreshSteps.Replace(PlainState, reply), "the refresh has the state step");
        LoginChainTests.Run(steps, delegate(NetHarness net, GameController controller)
        {
            TimeActivityManager activity = TimeActivityManager.GetInstance();
            TimedExchangeEntry held = new TimedExchangeEntry();
            held.id = 9;
            held.kind = 1;
            activity.exchanges.Add(held);
            controller.EnterGame(null);
            if (counter == 0)
            {
                // The step that does not read is told, and the player carries on.
                Assert.IsTrue(LoginChainTests.Pump(net, controller, delegate { return TestWorld.Popup<SystemMessageWindow>() != null; }),
                    "the failed step is told");
                TestWorld.Press(TestWorld.Popup<SystemMessageWindow>(), 1);
            }
            Assert.IsTrue(LoginChainTests.Pump(net, controller, delegate { return WindowManager.get_Instance().FindWindow<MainMenuWindow>() != null; }),
                "the refresh goes on to the main menu");
            Assert.AreEqual(expected, Describe(activity));
            Assert.AreEqual(counter, activity.counter);
            if (expected.StartsWith("7:"))
                Assert.AreSame(activity.exchanges[0], activity.FindExchange(7), "the exchange panel finds the exchange by its id");
        });
    }

    private static string Describe(TimeActivityManager activity)
    {
        string[] parts = new string[activity.exchanges.Count];
        for (int i = 0; i < parts.Length; i++)
        {
            TimedExchangeEntry e = activity.exchanges[i];
            string[] awards = new string[e.awards.Length];
            for (int j = 0; j < awards.Length; j++) awards[j] = e.awards[j].type + "/" + e.awards[j].sid + "/" + e.awards[j].num;
            parts[i] = e.id + ":" + e.kind + ":" + string.Join(",", awards);
        }
        return string.Join(";", parts);
    }
}
