using System.Text;
using NUnit.Framework;

[TestFixture]
public class LevelExpSampleManagerTests
{
    private LevelExpSampleManager t;

    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        StringBuilder long45 = new StringBuilder("3|");
        for (int i = 0; i < 45; i++) long45.Append(i == 0 ? "" : ",").Append(i * 10);
        ConfigFixture.Write(LevelExpSampleManager.TableName, "1|0,100,300\n2|10,20\n" + long45 + "\n4|0,5000000000\n");
        t = LevelExpSampleManager.GetInstance();
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    [TestCase(1, 0, 1)]
    [TestCase(1, 99, 1)]
    [TestCase(1, 100, 2)]
    [TestCase(1, 299, 2)]
    [TestCase(1, 300, 3)]
    [TestCase(1, 10000, 3)]
    [TestCase(2, 5, 0)]
    [TestCase(3, 395, 40)]
    [TestCase(3, 440, 45)]
    [TestCase(3, 199, 20)]
    [TestCase(3, 200, 21)]
    [TestCase(4, 4999999999, 1)]
    [TestCase(4, 5000000000, 2)]
    [TestCase(0, 123, 0)]
    public void LevelIsTheNumberOfThresholdsReached(int curve, long exp, int level)
    {
        Assert.AreEqual(level, t.GetLevelForExp(curve, exp));
    }

    [Test]
    public void SpansAndProgress()
    {
        Assert.AreEqual(200, t.GetLevelExpSpan(1, 150));
        Assert.AreEqual(50, t.GetExpIntoLevel(1, 150));
        Assert.AreEqual("50" + LevelExpSampleManager.ProgressSeparator + "200", t.GetProgressText(1, 150));
        Assert.AreEqual(LevelExpSampleManager.FullLevelText, t.GetProgressText(1, 300));
        Assert.AreEqual(0, t.GetLevelExpSpan(1, 300));
        Assert.AreEqual(0, t.GetLevelStartExp(2, 0));
        Assert.AreEqual(300, t.GetNextLevelExp(1, 3));
        Assert.AreEqual(3, t.GetMaxLevel(1));
        Assert.AreEqual(300, t.GetMaxExp(1));
        Assert.IsTrue(t.IsMaxLevel(5000000000));
        Assert.IsFalse(t.IsMaxLevel(1));
        Assert.Throws<System.ArgumentOutOfRangeException>(delegate { t.GetNextLevelExp(1, 4); });
    }

    [Test]
    public void CountingFromALevelNeverGoesDown()
    {
        Assert.AreEqual(2, t.GetLevelForExpFrom(1, 50, 2));
        Assert.AreEqual(3, t.GetLevelForExpFrom(1, 300, 1));
        Assert.AreEqual(1, t.GetLevelForExpFrom(1, 50, 0));
    }

    [Test]
    public void CloneOwnsItsThresholds()
    {
        LevelExpSample c = (LevelExpSample)t.GetSample(1).Clone();
        c.exps[0] = 7;
        Assert.AreEqual(0, t.GetSample(1).exps[0]);
    }
}
