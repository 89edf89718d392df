// The card evolution show against small card and branch tables: the five
// stages of a card below kind 11, none from kind 11, the branches from kind
// 101, a branch opening the card pictures and the show coming back after
// them, and the branch rows a bad table gives.
using System.Collections.Generic;
using NUnit.Framework;

[TestFixture]
public class CardEvolutionShowWindowTests
{
    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        RecordingMaskWindow.Install();
        ConfigFixture.CopyGenerated(LevelExpSampleManager.TableName);
        ConfigFixture.Write(CardSampleManager.TableName, string.Join("\n", new[]
        {
            Card(1, "10"), Card(2, "11"), Card(3, "101"), Card(4, "102"), Card(5, "0"), Card(6, "0"), Card(7, "0"), Card(8, "0"), Card(9, "103"),
        }));
        ConfigFixture.Write(CardBranchTable.TableName, "101|5,6,7,8|1,30,30,40|0,1,1,2\n102|5,6|1,1|0,0\n103|5,6|1|0,0");
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    // A card of the evolution kind in row field 26.
    private static string Card(int sid, string kind)
    {
        return ModelWorld.CardRow(sid, 0, new Dictionary<int, string> { { 26, kind }, { 27, "-#-#-" } });
    }

    private static Card Held(int sid)
    {
        Card c = CardManager.GetInstance().CreateCardBySid(sid);
        c.uid = "c" + sid;
        c.SetLevel(7);
        c.skills1 = new[] { new Skill { sid = 1, level = 3 }, new Skill { sid = 2, level = 9 } };
        return c;
    }

    [Test]
    public void BelowKindElevenTheCardShowsAtItsFiveStagesWithItsSkillsAtTheirLevels()
    {
        CardEvolutionShowWindow w = TestWorld.Open<CardEvolutionShowWindow>();
        Card card = Held(1);
        w.Show(card);
        Assert.IsNotNull(w.stageCards);
        int[] levels = System.Array.ConvertAll(w.stageCards, c => c.level);
        int[] stages = System.Array.ConvertAll(w.stageCards, c => c.breakthrough);
        int[] skillLevels = System.Array.ConvertAll(w.stageCards, c => c.skills1[1].level);
        Assert.AreEqual(new[] { 1, 25, 50, 75, 100 }, levels);
        Assert.AreEqual(new[] { 0, 1, 2, 3, 4 }, stages);
        Assert.AreEqual(new[] { 1, 25, 50, 75, 100 }, skillLevels);
        Assert.AreEqual(new object[] { 7, 9, null }, new object[] { card.level, card.skills1[1].level, w.branches }, "the shown card itself is untouched");
    }

    // kind, stage cards, branch sids
    [TestCase(2, false, "", TestName = "KindElevenNamesTheStagesOnly")]
    [TestCase(3, false, "5,6,7,8", TestName = "KindOneHundredAndOneListsItsFourBranches")]
    [TestCase(4, false, "5,6", TestName = "AKindWithTwoBranchesListsTwo")]
    public void FromKindElevenNoStageCards(int sid, bool stageCards, string branchSids)
    {
        CardEvolutionShowWindow w = TestWorld.Open<CardEvolutionShowWindow>();
        w.Show(Held(sid));
        Assert.AreEqual(stageCards, w.stageCards != null);
        string got = w.branches == null ? "" : string.Join(",", w.branches.ConvertAll(b => b.sid.ToString()).ToArray());
        Assert.AreEqual(branchSids, got);
    }

    [Test]
    public void ABranchOpensTheCardPicturesOnItAndTheShowComesBackWhenTheyGo()
    {
        CardEvolutionShowWindow w = TestWorld.Open<CardEvolutionShowWindow>();
        w.Show(Held(3));
        w.OpenBranch(2);
        CardPictureWindow pictures = TestWorld.Loader.Last<CardPictureWindow>();
        Assert.IsNotNull(pictures);
        Assert.AreEqual(new object[] { 4, 2, 7, 30, 1 },
            new object[] { pictures.entries.Count, pictures.shownPage, pictures.entries[2].sid, pictures.entries[2].level, pictures.entries[2].stage });
        Assert.IsFalse(w.IsOpen, "the show waits hidden under the pictures");
        pictures.ButtonClicked(TitledWindow.CloseButton);
        Assert.IsTrue(w.IsOpen, "the pictures' close shows the show again");
        Assert.IsFalse(TestWorld.Mask.IsLocked);
        w.OpenBranch(4);
        Assert.AreEqual(1, TestWorld.Loader.requests.FindAll(r => r.windowType == typeof(CardPictureWindow)).Count, "no fifth branch");
    }

    // A branch row whose lists do not run side by side is refused; the show
    // then lists no branches and stays usable.
    [Test]
    public void ABadBranchRowGivesNoBranches()
    {
        Assert.Throws<ConfigException>(() => CardBranchTable.GetInstance().GetBranches(103));
        Assert.IsNull(CardBranchTable.GetInstance().GetBranches(100), "kinds below 101 have no branches");
        Assert.IsNull(CardBranchTable.GetInstance().GetBranches(150), "a kind without a row has none");
        CardEvolutionShowWindow w = TestWorld.Open<CardEvolutionShowWindow>();
        w.Show(Held(9));
        Assert.AreEqual(new object[] { null, null }, new object[] { w.branches, w.stageCards });
    }
}
