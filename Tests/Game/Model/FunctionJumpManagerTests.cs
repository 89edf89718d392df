using System.Collections.Generic;
using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class FunctionJumpManagerTests
{
    private FunctionJumpManager jumps;

    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        Write(new[] { CardRow(101, 1, F(5, 3, 31, 60)), CardRow(102, 1, F(5, 3, 31, 60)) }, null, null, null);
        ConfigFixture.Write(JumpLinkSampleManager.TableName, string.Join("\n", new[]
        {
            "1001|shop|1", "1002|mail|0", "1007|honor|0", "30|notice,4|0", "31|intensify,2|0", "32|nowhere,1|0", "33|team,1|0",
        }));
        jumps = FunctionJumpManager.GetInstance();
        PlayerManager.GetInstance().player.level = 30;
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private static List<WindowBase> Opened { get { return TestWorld.Loader.made; } }

    private static T Only<T>() where T : WindowBase
    {
        List<WindowBase> live = Opened.FindAll(w => !w.isDestroyed);
        Assert.AreEqual(1, live.Count, "one window opens");
        Assert.IsInstanceOf<T>(live[0]);
        return (T)live[0];
    }

    [Test]
    public void FixedIdsOpenTheirWindowsSetUp()
    {
        jumps.Jump(1008, 0);
        Assert.AreEqual(FunctionJumpManager.NoticeTab, Only<NoticeWindow>().tab);
        Opened.Clear();
        jumps.Jump(1009, 0);
        Assert.IsTrue(Only<BeastAttrWindow>().evolutionShown);
        Opened.Clear();
        jumps.Jump(1010, 0);
        Assert.AreEqual(4, Only<IntensifyCardWindow>().kind);
        Opened.Clear();
        jumps.Jump(1005, 0);
        Assert.AreEqual(3, Only<IntensifyCardWindow>().kind, "no suggested card: the strengthening page");
    }

    [Test]
    public void TableIdsOpenTheTableWindowWithTheirEntryMarks()
    {
        jumps.Jump(1001, 0);
        ShopWindow shop = Only<ShopWindow>();
        Assert.AreEqual(new[] { true, false }, new[] { shop.jumpEntryA, shop.jumpEntryB });
        Opened.Clear();
        jumps.Jump(1007, 0);
        HonorWindow honor = Only<HonorWindow>();
        Assert.AreEqual(new[] { false, true }, new[] { honor.jumpEntryA, honor.jumpEntryB });
        Assert.AreEqual(0, honor.refreshCount, "no arguments, no set-up");
        Opened.Clear();
        jumps.Jump(1002, 0);
        Only<MailWindow>();
    }

    [Test]
    public void OtherIdsOpenTheirRecordsWindowWithItsArguments()
    {
        jumps.Jump(30, 0);
        Assert.AreEqual(4, Only<NoticeWindow>().tab);
        Opened.Clear();
        jumps.Jump(31, 0);
        Assert.AreEqual(2, Only<IntensifyCardWindow>().kind);
        Opened.Clear();
        jumps.Jump(32, 0);
        jumps.Jump(99, 0);
        CollectionAssert.IsEmpty(Opened, "an unknown window and an id without a record open nothing");
    }

    [Test]
    public void TheGeneratedShopLinkOpensTheShop()
    {
        ConfigFixture.CopyGenerated(JumpLinkSampleManager.TableName);
        jumps.Jump(20, 0);
        Only<ShopWindow>();
    }

    // The mission last played elsewhere is not the one prepared: the
    // special chapter becomes the dungeon's current one, and its first
    // mission is prepared.
    [Test]
    public void TheTeamWindowPreparesTheSpecialChaptersFirstMissionOnceTheDungeonDataIsThere()
    {
        SpecialChapter();
        FuBenManager.GetInstance().SetSpecialChapter(new int[0], 0);
        MissionManager.GetInstance().SetCurrentMission(5, 1);
        jumps.Jump(33, 0);
        TeamPrepareWindow team = Only<TeamPrepareWindow>();
        Assert.AreEqual(new object[] { 6001, 6001, FunctionJumpManager.TeamPrepareMode, 600, 1 },
            new object[] { team.mission.sid, team.missionId, team.mode, FuBenManager.GetInstance().currentMissionId, FuBenManager.GetInstance().entryMode });
    }

    [Test]
    public void TheSuggestedCardOpensStrengtheningWithItsSpareCard()
    {
        ConfigFixture.Write(CardRuleTable.TableName, "60|1|0|5|1|10|-|0|-|-|0|0");
        StorageManager s = StorageManager.GetInstance();
        Card a = CardManager.GetInstance().CreateCard("a", 101, 0, 0);
        Card spare = CardManager.GetInstance().CreateCard("spare", 102, 0, 0);
        a.level = spare.level = 10;
        s.cards.Hold(a);
        s.cards.Hold(spare);
        ArmyManager.GetInstance().SetArmy(1, 0, "", new[] { "a", "-", "-", "-", "-" }, new string[0], 1);
        PlayerManager.GetInstance().player.currency1 = 10;
        jumps.Jump(1005, 0);
        IntensifyManager intensify = IntensifyManager.GetInstance();
        Assert.AreEqual(new object[] { a, true, 3 }, new object[] { intensify.selectedCard, intensify.openedBySuggestion, intensify.openedKind });
        CollectionAssert.AreEqual(new[] { spare }, intensify.materials);
    }

    // The special chapter 600 holds 6001 and 6002; 6002 opens once 6001 is
    // cleared.
    private static void SpecialChapter()
    {
        ConfigFixture.Write(StageSampleManager.TableName, Rows.Chapter(600, false, F(1, "C600", 3, 502, 6, "6001,6002", 7, "-")));
        ConfigFixture.Write(MissionSampleManager.TableName, string.Join("\n", new[]
        {
            Rows.Make(6001, Rows.MissionFields, F(3, 600, 5, "0#0#3", 10, "-", 12, "1#2", 15, 3, 16, 7)),
            Rows.Make(6002, Rows.MissionFields, F(3, 600, 5, "0#0#3", 10, "-", 12, "1#2", 15, 3, 16, 7)),
        }));
        ConfigFixture.Write(NumberTableA.TableName, "500");
        ConfigFixture.Write(NumberTableB.TableName, "600");
        FuBenManager.GetInstance().selectionB = 600;
    }

    [Test]
    public void TheMissionListOpensOnlyAnUnlockedMissionOfTheSelectedChapterInKindTwo()
    {
        SpecialChapter();
        FuBenManager.GetInstance().SetSpecialChapter(new int[0], 0);
        TestWorld.Open<MailWindow>();
        foreach (int[] c in new[] { new[] { 2, 6002 }, new[] { 2, 6003 }, new[] { 1, 6001 } })
        {
            jumps.kind = c[0];
            jumps.SetId(c[1]);
            jumps.OpenMissionList();
        }
        Only<MailWindow>();
        jumps.kind = FunctionJumpManager.MissionListKind;
        jumps.SetId(6001);
        jumps.OpenMissionList();
        TeamPrepareWindow team = Only<TeamPrepareWindow>();
        Assert.AreEqual(new[] { 6001, FunctionJumpManager.MissionListMode, 600 }, new[] { team.mission.sid, team.mode, team.value });
    }

    [Test]
    public void ActivityDungeonsThenSpecialOnesOverTheServerOpenTheMissionList()
    {
        SpecialChapter();
        string steps =
            "{request, 'FuBenInfoCommand', [501]}.\n" +
            "{reply, [{'KindKey', 501}, {'EntryListKey', [5001]}, {'UsedKey', 0}, {'ExtraKey', 0}, {'BoughtKey', 0}]}.\n" +
            "{request, 'FuBenInfoCommand', [502]}.\n" +
            "{reply, [{'KindKey', 502}, {'EntryListKey', [6001]}, {'UsedKey', 1}]}.\n" +
            "{request, 'SimpleNoticeCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', 4}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            // The login started the managers afresh.
            FuBenManager.GetInstance().selectionB = 600;
            jumps.kind = FunctionJumpManager.MissionListKind;
            jumps.SetId(6002);
            jumps.RequestActivityDungeons();
            Assert.IsTrue(net.PumpUntil(delegate { return Opened.Count == 1; }), "dungeon replies");
            Assert.AreEqual(6002, Only<TeamPrepareWindow>().mission.sid);

            Player player = PlayerManager.GetInstance().player;
            jumps.RequestNoticeWhenPending();
            Assert.IsTrue(net.PumpUntil(delegate { return player.countBase == 4; }), "notice reply");
            Assert.AreEqual(new object[] { 4, false }, new object[] { player.countTotal, player.IsCounterPending() });
        });
    }

    [Test]
    public void ACountIsPendingUnlessItIsSetAndStillItsBase()
    {
        Player p = new Player();
        foreach (int[] c in new[] { new[] { 0, 0, 1 }, new[] { 4, 4, 0 }, new[] { 5, 4, 1 }, new[] { 0, 4, 1 } })
        {
            p.countTotal = c[0];
            p.countBase = c[1];
            Assert.AreEqual(c[2] == 1, p.IsCounterPending(), c[0] + "/" + c[1]);
        }
    }

    // A card whose group has no spare card opens with its quality's held
    // substitute standing in; without one it opens with no material.
    [Test]
    public void TheSuggestedCardWithoutASpareTakesItsHeldSubstitute()
    {
        ConfigFixture.Write(CardRuleTable.TableName, "60|1|0|5|1|10|-|0|-|-|0|0");
        StorageManager s = StorageManager.GetInstance();
        Card a = CardManager.GetInstance().CreateCard("a", 101, 0, 0);
        a.level = 10;
        s.cards.Hold(a);
        ArmyManager.GetInstance().SetArmy(1, 0, "", new[] { "a", "-", "-", "-", "-" }, new string[0], 1);
        PlayerManager.GetInstance().player.currency1 = 10;
        IntensifyManager intensify = IntensifyManager.GetInstance();
        jumps.Jump(1005, 0);
        Assert.AreEqual(new object[] { a, 0 }, new object[] { intensify.selectedCard, intensify.substituteSid });
        Assert.IsTrue(intensify.IsMaterialListEmpty());
        int substitute = CardRuleTable.GetSubstituteSid(a);
        s.props.Hold(new Prop(substitute, 1));
        jumps.Jump(1005, 0);
        Assert.AreEqual(substitute, intensify.substituteSid);
        Assert.IsTrue(intensify.IsMaterialListEmpty() && intensify.CanStartEvolve());
    }
}
