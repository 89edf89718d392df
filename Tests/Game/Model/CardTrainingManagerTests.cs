using NUnit.Framework;

[TestFixture]
public class CardTrainingManagerTests
{
    private const int Now = 1700000000;

    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        ConfigFixture.CopyGenerated(TextTableManager.TableName);
        ConfigFixture.Write(CardTrainingTable.TableName, "0|10,20,3|0|0|");
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    [Test]
    public void SlotsTakeTheServersEndTimesAndFinishOnce()
    {
        string steps =
            "{expect, 'CardTrainingListCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', [{1, " + (Now + 100) + "}, {3, " + (Now + 50) + "}, {2, " + Now + "}]}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            NoticeManagerTests.Clock(Now);
            int now = GameUtil.GetServerTimeSeconds();
            CardTrainingManager m = CardTrainingManager.GetInstance();
            Assert.IsTrue(net.PumpUntil(() => m.slotEndTimes[2] != -1), "training state reply");
            Assert.AreEqual(new[] { Now + 50, -1, Now + 100 }, m.slotEndTimes, "server slot 3 is index 0; an ended training is not kept");
            Assert.AreEqual(new[] { Now + 50 - now, 0 }, new[] { m.GetRemainingSeconds(0), m.GetRemainingSeconds(1) });
            Assert.IsTrue(m.timer.IsRunning);

            m.Tick();
            Assert.IsNull(TestWorld.Popup<MessageLineWindow>());
            NoticeManagerTests.Clock(Now + 50);
            m.Tick();
            m.Tick();
            MessageLineWindow line = TestWorld.Popup<MessageLineWindow>();
            Assert.AreEqual(TextTableManager.GetInstance().GetText(ModelTexts.TrainingFinishedTextId), line.shownLines[0].Key);
            Assert.AreEqual(1, TestWorld.Windows.FindAll(w => w is MessageLineWindow).Count, "the message shows once");
            Assert.AreEqual(-1, m.slotEndTimes[0]);
        });
    }

    [TestCase(9, 0, 0)]
    [TestCase(19, 5, 0)]
    [TestCase(20, 2, 2)]
    [TestCase(20, 3, 3)]
    public void IdleOpenSlotsNeedTheSecondSlotsLevel(int level, int vip, int expected)
    {
        CardTrainingManager m = (CardTrainingManager)System.Runtime.Serialization.FormatterServices.GetUninitializedObject(typeof(CardTrainingManager));
        m.slotEndTimes = new[] { -1, -1, -1 };
        PlayerManager.GetInstance().player.level = level;
        PlayerManager.GetInstance().player.vipLevel = vip;
        Assert.AreEqual(expected, m.CountIdleOpenSlots());
    }

    // The strength ways ask for the slots themselves: a player below the
    // second slot's level asks nothing; above it the slots count only once
    // the server has said which trainings run (here one of the two open).
    [Test]
    public void TheIdleTrainingWayAsksForTheSlotsAndCountsThemOnlyAfterTheReply()
    {
        string steps =
            "{expect, 'CardTrainingListCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', [{3, " + (Now + 100) + "}]}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            NoticeManagerTests.Clock(Now);
            PlayerManager.GetInstance().player.level = 19;
            Assert.IsFalse(IncreaseManager.GetInstance().HasIdleTraining());
            Assert.IsNull(SingletonRegistry.get_Instance().Find<CardTrainingManager>(), "nothing asked below level 20");
            PlayerManager.GetInstance().player.level = 20;
            Assert.IsFalse(IncreaseManager.GetInstance().HasIdleTraining(), "before the reply");
            CardTrainingManager m = SingletonRegistry.get_Instance().Find<CardTrainingManager>();
            Assert.IsNotNull(m);
            Assert.IsTrue(net.PumpUntil(() => m.stateHeard), "training state reply");
            Assert.AreEqual(new[] { Now + 100, -1, -1 }, m.slotEndTimes);
            Assert.IsTrue(IncreaseManager.GetInstance().HasIdleTraining(), "the second slot is idle");
        });
    }
}
