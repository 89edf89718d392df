using System;
using NUnit.Framework;
using static ModelWorld;

// The task row: its button by the task's state, the claim's storage and
// currency checks, and the feature router recorded through the window
// loader (and, where a feature asks first, against the game server).
[TestFixture]
public class TaskItemTests
{
    private Player player;

    private static string Row(int sid, string condition, string prizes, int feature)
    {
        return Rows.Make(sid, Rows.TaskFields, F(1, "T" + sid, 2, 1, 3, 1, 4, condition, 5, "first#second", 6, prizes, 7, feature, 8, 0));
    }

    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        ConfigFixture.Reset();
        ConfigFixture.Write(TaskSampleManager.TableName, string.Join("\n", new[]
        {
            Row(1, "level,5,10", "1,0,500#2,0,20", 0), Row(2, "level,50", "1,0,5", 0), Row(3, "level,50", "1,0,5", 1011),
        }));
        player = PlayerManager.GetInstance().player;
        player.level = 6;
        TaskManager.GetInstance().ParseTasks(A(A(N(1), N(1), A(), N(0)), A(N(2), N(1), A(), N(0)), A(N(3), N(1), A(), N(0))));
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private static TaskItem Item(int sid)
    {
        TaskItem item = new TaskItem { nameLabel = new UITextLabel(), stepTextLabel = new UITextLabel(), progressLabel = new UITextLabel(), awardNameLabel = new UITextLabel(), actionButton = new ButtonBase() };
        item.Init(TaskManager.GetInstance().FindTask(sid));
        return item;
    }

    private static WindowBase Last() { return TestWorld.Loader.made.Count == 0 ? null : TestWorld.Loader.made[TestWorld.Loader.made.Count - 1]; }

    [Test]
    public void TheButtonClaimsACompleteStepGoesToAFeatureAndIsHiddenWithoutEither()
    {
        TextTableManager.GetInstance().SetText(TaskItem.AwardNameKey, "Award: %1 x%2");
        TextTableManager.GetInstance().SetText(PrizeSample.Name1TextKey, "Coins");
        TaskItem done = Item(1), none = Item(2), go = Item(3);
        Assert.AreEqual("T1", done.nameLabel.text);
        Assert.AreEqual("first", done.stepTextLabel.text, "step 1 shows the first step text");
        Assert.AreEqual("5/5", done.progressLabel.text, "a complete step past its target reads as the target reached");
        Assert.AreEqual(500, done.awardCount, "the first step's award");
        Assert.AreEqual("Award: Coins x500", done.awardNameLabel.text,
            "the award is named in words beside its icon");
        Assert.IsTrue(done.buttonShown && done.claimStyle, "a complete step shows its button in the claim style");
        Assert.IsFalse(none.buttonShown, "no feature and not complete: no button");
        Assert.IsTrue(go.buttonShown && !go.claimStyle, "a feature shows the button in the go style");
    }

    [TestCase(1, 0, true, TestName = "AnAwardThatFitsIsClaimable")]
    [TestCase(1, int.MaxValue - 499, false, TestName = "CoinsPastTheLargest32BitAmountAreRefused")]
    [TestCase(1, int.MaxValue - 500, true, TestName = "CoinsUpToTheLargest32BitAmountFit")]
    public void TheClaimChecksTheCurrencyIn64Bits(int sid, int held, bool claimable)
    {
        player.currency1 = held;
        TaskItem item = Item(sid);
        Assert.AreEqual(claimable, item.CanClaimAward());
        Assert.AreEqual(TextTableManager.GetInstance().GetText(PrizeSample.Name1TextKey), item.awardName);
    }

    [Test]
    public void ARefusedClaimSendsNothingAndExplainsItself()
    {
        player.currency1 = int.MaxValue;
        TaskItem item = Item(1);
        item.OnActionClicked(null);
        Assert.IsInstanceOf<MessageWindow>(Last(), "the refusal's box");
    }

    [TestCase(1001, typeof(ShopWindow))]
    [TestCase(1002, typeof(StoreWindow))]
    [TestCase(1003, typeof(IntensifyCardWindow))]
    [TestCase(1008, typeof(StarSoulWindow))]
    [TestCase(1009, typeof(VipWindow))]
    [TestCase(1010, typeof(HonorWindow))]
    [TestCase(1011, typeof(FriendsWindow))]
    [TestCase(1012, typeof(GuildWindow))]
    [TestCase(1018, typeof(MissionMainWindow))]
    // No army card whose first skill can rise: the feature of 1001.
    [TestCase(1019, typeof(ShopWindow))]
    public void EachPlainFeatureOpensItsWindow(int id, Type window)
    {
        Item(3).GoToFeature(id);
        Assert.AreEqual(window, Last() == null ? null : Last().GetType());
        if (id == 1010) Assert.AreEqual(1, ((HonorWindow)Last()).refreshCount, "the honour window is refreshed");
    }

    [TestCase(1000)]
    [TestCase(1020)]
    [TestCase(1014)]
    [TestCase(1015)]
    public void AnIdOutsideTheRouterOrANoticeMissingOnlyReleasesTheLock(int id)
    {
        RecordingMaskWindow mask = RecordingMaskWindow.Install();
        mask.locked = true;
        Item(3).GoToFeature(id);
        Assert.IsFalse(mask.locked);
        Assert.AreEqual(0, TestWorld.Loader.made.Count, "no window");
    }

    // Feature 1004 asks whether a mission is under way; with none, the
    // story's dungeon data, then its chapters open. Level 6 exactly
    // reports game step 43 first.
    [TestCase(6, 43, TestName = "AtLevelSixTheStoryFeatureReportsStep43ThenOpensTheChapters")]
    [TestCase(7, 0, TestName = "AtLevelSevenTheStoryFeatureOpensTheChaptersWithoutAReport")]
    public void TheStoryFeatureChecksTheMissionThenOpensTheChapters(int level, int step)
    {
        string chain =
            "{expect_exact, 'MissionInfoCommand', []}.\n" + ServedReplies.Step("MissionInfoCommand") +
            "{expect_exact, 'FuBenInfoCommand', [{'KindKey', 1}]}.\n" + ServedReplies.Step("FuBenInfoCommand", "KindKey=1") +
            "{expect_silence, 300}.\n";
        PortSession.Run(chain, delegate(NetHarness net)
        {
            PlayerManager.GetInstance().player.level = level;
            Item(3).GoToFeature(1004);
            Assert.IsTrue(net.PumpUntil(() => WindowManager.get_Instance().FindWindow<ChapterWindow>() != null), "the chapters opened");
            Assert.AreEqual(FuBenManager.MainKind, WindowManager.get_Instance().FindWindow<ChapterWindow>().chapterKind);
            if (step == 0) StringAssert.DoesNotContain("game step", TestWorld.stdout.ToString());
            else StringAssert.Contains("game step " + step, TestWorld.stdout.ToString());
            net.PumpUntil(() => false, 300);
        });
    }

    // Feature 1017 asks for shop 0, then shop 1, then opens the shop; a
    // second jump opens it at once.
    [Test]
    public void TheShopFeatureAsksBothShopsOnceThenOpensTheShop()
    {
        string chain =
            "{expect_exact, 'RefreshShopInfoCommand', [{'ShopKey', \"" + ProtocolLiterals.RefreshShopName0 + "\"}]}.\n" +
            ServedReplies.Step("RefreshShopInfoCommand", "ShopKey=\"" + ProtocolLiterals.RefreshShopName0 + "\"") +
            "{expect_exact, 'RefreshShopInfoCommand', [{'ShopKey', \"" + ProtocolLiterals.RefreshShopName1 + "\"}]}.\n" +
            ServedReplies.Step("RefreshShopInfoCommand", "ShopKey=\"" + ProtocolLiterals.RefreshShopName1 + "\"") +
            "{expect_silence, 300}.\n";
        PortSession.Run(chain, delegate(NetHarness net)
        {
            Item(3).GoToFeature(1017);
            Assert.IsTrue(net.PumpUntil(() => WindowManager.get_Instance().FindWindow<ShopWindow>() != null), "the shop opened");
            int made = TestWorld.Loader.made.Count;
            Item(3).GoToFeature(1017);
            Assert.AreEqual(made + 1, TestWorld.Loader.made.Count, "the second jump opens the shop at once");
            net.PumpUntil(() => false, 300);
        });
    }

    // Answering the running-mission question with its second button leaves
    // the mission: the first army is out of it at once and the progress
    // request goes out, whose reply runs the feature's target.
    [Test]
    public void LeavingTheRunningMissionFreesTheFirstArmyAndAsksTheProgress()
    {
        string chain = "{expect_exact, 'MissionProgressCommand', []}.\n{expect_silence, 300}.\n";
        PortSession.Run(chain, delegate(NetHarness net)
        {
            ArmyManager armies = ArmyManager.GetInstance();
            armies.SetArmy(1, 1, "", Army.EmptyRow(), Army.EmptyRow(), 1);
            TaskItem.OnMissionQuestion(1007, FuBenManager.ActivityKind, new MessageHandle { resultCode = 2 });
            Assert.AreEqual(0, armies.GetFirstArmy().isActive, "the first army left the mission at once");
            net.PumpUntil(() => false, 300);
        });
    }
}
