using System.Collections.Generic;
using NUnit.Framework;
using static ModelWorld;

// The strengthening result's counts: the step of a count by its distance,
// a count run frame by frame to its target, and the bonus lines; its skill
// rows: the records of the card's lists before and after, their order, and
// each row's cap.
[TestFixture]
public class SkillLevelUpWindowTests
{
    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        // Sample 1001 tops out at level 3, 1002 at level 30; both on a curve
        // of four levels.
        Write(null, null, new[] { SkillRow(1001, "hp,5,1", 3), SkillRow(1002, "hp,5,1", 30) }, null);
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private static Skill K(int sid, int kind, int level)
    {
        Skill s = SkillManager.CreateSkill(sid, 0, kind);
        s.SetLevel(level);
        return s;
    }

    private static string Shown(List<LevelChangeInfo> records)
    {
        List<string> shown = new List<string>();
        foreach (LevelChangeInfo r in records)
        {
            Skill s = (Skill)r.target;
            shown.Add(s.kind + ":" + s.sid + "@" + r.oldLevel + ">" + r.newLevel);
        }
        return string.Join(" ", shown.ToArray());
    }

    [Test]
    public void MaxedSkillsAreListedAfterAllThatCanStillRise()
    {
        LevelChangeInfo[] first = SkillLevelUpWindow.SkillRecordsOf(
            new[] { K(1001, 1, 2), K(1002, 1, 2) }, new[] { K(1001, 1, 3), K(1002, 1, 3) });
        LevelChangeInfo[] third = SkillLevelUpWindow.SkillRecordsOf(new[] { K(1002, 3, 1) }, new[] { K(1002, 3, 1) });
        Assert.AreEqual("1:1002@2>3 3:1002@1>1 1:1001@2>3",
            Shown(SkillLevelUpWindow.OrderSkillRecords(first, null, third)),
            "the first skill reached its maximum 3 and goes last; a missing list is skipped");
    }

    [Test]
    public void AListEmptyBeforeHasNoRecordsAndAShorterListAfterPairsWhatBothHave()
    {
        Assert.IsNull(SkillLevelUpWindow.SkillRecordsOf(null, new[] { K(1001, 2, 1) }));
        Assert.IsNull(SkillLevelUpWindow.SkillRecordsOf(new Skill[0], null));
        LevelChangeInfo[] records = SkillLevelUpWindow.SkillRecordsOf(new[] { K(1002, 2, 1), K(1001, 2, 1) }, new[] { K(1002, 2, 4) });
        Assert.AreEqual("2:1002@1>4", Shown(new List<LevelChangeInfo>(records)));
        Assert.AreEqual(0, SkillLevelUpWindow.SkillRecordsOf(new[] { K(1002, 2, 1) }, null).Length, "no list after: nothing to pair");
    }

    [TestCase(10, 30, 15, TestName = "ALevel10CardCapsAMaximum30SkillAt15")]
    [TestCase(40, 30, 30, TestName = "TheSkillsOwnMaximumBelowTheCardsReachIsItsCap")]
    [TestCase(-1, 30, 30, TestName = "WithoutACardTheCapIsTheSkillsMaximum")]
    public void ARowsCapIsFiveLevelsAboveItsCard(int cardLevel, int maximum, int cap)
    {
        Skill s = K(maximum == 30 ? 1002 : 1001, 1, 1);
        Card card = cardLevel < 0 ? null : new Card { level = cardLevel };
        Assert.AreEqual(cap, SkillLevelItem.CapOf(s, card));
        Assert.AreEqual("Lv.4/" + cap, SkillLevelItem.LevelText(4, cap));
    }

    [TestCase(10, 30, 1, TestName = "ADifferenceBelow50StepsBy1")]
    [TestCase(0, 49, 1, TestName = "ADifferenceOf49StepsBy1")]
    [TestCase(0, 120, 2, TestName = "ADifferenceOf120StepsBy2")]
    [TestCase(0, 5000, 100, TestName = "ADifferenceOf5000StepsBy100")]
    [TestCase(5000, 0, 100, TestName = "ADecreaseOf5000StepsBy100")]
    [TestCase(7, 7, 1, TestName = "NoDifferenceStillStepsBy1")]
    public void TheCountStepIsAFiftiethOfTheDistance(int from, int to, int step)
    {
        Assert.AreEqual(step, SkillLevelUpWindow.GetCountStep(from, to));
    }

    // Frames from a value to its target, with the values shown on the way.
    private static List<int> Run(int from, int to)
    {
        int step = SkillLevelUpWindow.GetCountStep(from, to);
        List<int> shown = new List<int>();
        int current = from;
        while (current != to && shown.Count < 10000)
        {
            current = SkillLevelUpWindow.StepToward(current, to, step);
            shown.Add(current);
        }
        return shown;
    }

    [Test]
    public void ACountReachesItsTargetWithoutPassingIt()
    {
        Assert.AreEqual(new[] { 11, 12, 13 }, Run(10, 13).ToArray(), "a small rise counts by 1");
        Assert.AreEqual(50, Run(0, 5000).Count, "5,000 is counted in 50 frames of 100");
        List<int> fall = Run(130, 0);
        Assert.AreEqual(new[] { 128, 126 }, fall.GetRange(0, 2).ToArray(), "a fall of 130 counts down by 2");
        Assert.AreEqual(0, fall[fall.Count - 1]);
        CollectionAssert.DoesNotContain(fall, -1, "the count stops at the target");
        List<int> odd = Run(0, 5030);
        Assert.AreEqual(5030, odd[odd.Count - 1], "the last frame lands on the target");
        Assert.AreEqual(5000, odd[odd.Count - 2]);
    }

    [TestCase("Training +", 12, "Training +12")]
    [TestCase("Training +", 0, "")]
    [TestCase("Training Lv.", -3, "Training Lv.-3")]
    public void ABonusOf0LeavesItsLineEmpty(string caption, int value, string line)
    {
        Assert.AreEqual(line, SkillLevelUpWindow.BonusLine(caption, value));
    }

    // The second bonus set shows each place's training level: the HP place
    // the first training EXP's (kind 1), the attack place the second's. On
    // the training curve 0, 50, 150, 300, 500: 500 is level 4, 150 level 2,
    // 50 level 1.
    [Test]
    public void TheTrainingLevelsStandInTheirAttributesPlaces()
    {
        Write(new[] { CardRow(101, 1, F(5, 3)) }, null, null, null);
        Card c = CardManager.GetInstance().CreateCard("c", 101, 0, 0);
        c.training1 = 500;
        c.training2 = 150;
        c.training5 = 50;
        Assert.AreEqual(new[] { 4, 2, 0, 0, 1 }, SkillLevelUpWindow.TrainingLevelsOf(c), "hp, attack, defence, magic, agility");
    }
}
