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

    private static List<WindowBase> Opened { get { return WindowManager.get_Instance().Windows; } }

    private static T Only<T>() where T : WindowBase
    {
        Assert.AreEqual(1, Opened.Count, "one window opens");
        Assert.IsInstanceOf<T>(Opened[0]);
        return (T)Opened[0];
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

    [Test]
    public void TheTeamWindowPreparesTheCurrentMissionOnceTheDungeonDataIsThere()
    {
        FuBenManager.GetInstance().SetSpecialChapter(new int[0], 0);
        MissionManager.GetInstance().SetCurrentMission(5, 1);
        jumps.Jump(33, 0);
        TeamPrepareWindow team = Only<TeamPrepareWindow>();
        Assert.AreEqual(new object[] { 5, FunctionJumpManager.TeamPrepareMode }, new object[] { team.mission.sid, team.mode });
    }

    [Test]
    public void TheSuggestedCardOpensStrengtheningWithItsSpareCard()
    {
        ConfigFixture.Write(CardRuleTable.TableName, "60|1|0|5|1|10|-|0|-|-|0|0");
        StorageManager s = StorageManager.GetInstance();
        Card a = CardManager.GetInstance().CreateCard("a", 101, 0, 0);
        Card spare = CardManager.GetInstance().CreateCard("spare", 102, 0, 0);
        a.level = spare.level = 10;
        s.cards.Add(a);
        s.cards.Add(spare);
        ArmyManager.GetInstance().SetArmy(1, 0, "", new[] { "a", "-", "-", "-", "-" }, new string[0], 1);
        PlayerManager.GetInstance().player.gold = 10;
        jumps.Jump(1005, 0);
        IntensifyManager intensify = IntensifyManager.GetInstance();
        Assert.AreEqual(new object[] { a, true, 3 }, new object[] { intensify.selectedCard, intensify.openedBySuggestion, intensify.openedKind });
        CollectionAssert.AreEqual(new[] { spare }, intensify.materials);
    }
}
