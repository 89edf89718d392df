using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class TaskTableTests
{
    [SetUp]
    public void SetUp() { ConfigFixture.Reset(); }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    [Test]
    public void ConditionsGiveTheStepsAndCopiesOwnTheirPrizes()
    {
        ConfigFixture.Write(TaskSampleManager.TableName,
            "3|Grow|5|1|level,5,10,20|a#b#c|1,0,500#2,0,20|1016|7\n1|Talk|1|0|talk||1,0,5|0|0\n2|Old|1|0|x,1|a|1,0,5|0");
        TaskSampleManager t = TaskSampleManager.GetInstance();
        TaskSample grow = t.GetSample(3);
        Assert.AreEqual("level", grow.condition.key);
        CollectionAssert.AreEqual(new[] { 5, 10, 20 }, grow.condition.GetTargets(), "three steps, in order");
        Assert.AreEqual(new object[] { 5, 1, 1016, 7 }, new object[] { grow.requiredLevel, grow.listFlag, grow.jumpId, grow.iconNumber });
        Assert.AreEqual(new[] { "1:500", "2:20" }, grow.prizes.ConvertAll(p => p.type + ":" + p.num).ToArray());
        Assert.IsEmpty(t.GetSample(1).condition.GetTargets(), "a key alone gives no steps");
        TaskSample copy = (TaskSample)grow.Clone();
        copy.prizes[0].num = 1;
        copy.prizes.RemoveAt(1);
        copy.condition.GetTargets()[0] = 0;
        Assert.AreEqual(new[] { 2, 500, 5 }, new[] { grow.prizes.Count, grow.prizes[0].num, grow.condition.GetTargets()[0] });
        CollectionAssert.AreEquivalent(new[] { 1, 2, 3 }, t.GetAllSids());
        Assert.Throws<ConfigException>(delegate { t.GetSample(2); }, "seven data fields");
        Assert.Throws<ConfigException>(delegate { new TaskSampleManager(); }, "built through its getter only");
    }
}
