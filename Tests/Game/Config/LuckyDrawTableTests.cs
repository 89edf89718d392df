using NUnit.Framework;

[TestFixture]
public class LuckyDrawTableTests
{
    [SetUp]
    public void SetUp() { ConfigFixture.Reset(); }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private static string Row(int id, string steps, string packages)
    {
        return id + "|Draw|2|t|" + steps + "|1|6|7|1700000000|9|10|" + packages + "|12|13|a#b";
    }

    [TestCase("A#1,100,0#10,900,1", new[] { 1, 10 }, new[] { 100, 900 }, new[] { 0, 1 })]
    [TestCase("A#1,0,5", new[] { 0 }, new[] { 0 }, new[] { 0 })]
    [TestCase("A", new int[0], new int[0], new int[0])]
    public void PriceStepsWithAValueFillTheirSlots(string steps, int[] counts, int[] values, int[] extras)
    {
        ConfigFixture.Write(LuckyDrawSampleManager.TableName, Row(1, steps, "7*1*2*3*4*5$6"));
        LuckyDrawSample s = LuckyDrawSampleManager.GetInstance().GetSample(1);
        Assert.AreEqual("A", s.priceKind);
        CollectionAssert.AreEqual(counts, s.stepCounts);
        CollectionAssert.AreEqual(values, s.stepValues);
        CollectionAssert.AreEqual(extras, s.stepExtras);
    }

    [Test]
    public void PackagesSettingsAndOwnCopies()
    {
        ConfigFixture.Write(LuckyDrawSampleManager.TableName, Row(1, "A#1,100,0", "7*1*2*3*4*5$6") + "\n" + Row(2, "A", "7*1"));
        LuckyDrawSampleManager t = LuckyDrawSampleManager.GetInstance();
        Assert.IsFalse(t.HasSample(1));
        LuckyDrawSample s = t.GetSample(1);
        Assert.IsTrue(t.HasSample(1));
        DrawPackage p = s.packages[0];
        Assert.AreEqual(new[] { 7, 1, 2, 3, 4 }, new[] { p.packageId, p.value1, p.value2, p.value3, p.value4 });
        CollectionAssert.AreEqual(new[] { 5, 6 }, p.values);
        Assert.AreEqual(new object[] { true, 1700000000, 13, 2 }, new object[] { s.marked, s.openTime, s.value13, s.labels.Length });
        LuckyDrawSample copy = (LuckyDrawSample)s.Clone();
        copy.stepValues[0] = 1;
        copy.packages[0].values[0] = 9;
        Assert.AreEqual(new[] { 100, 5 }, new[] { s.stepValues[0], s.packages[0].values[0] }, "the copy has its own arrays");
        Assert.Throws<ConfigException>(delegate { t.GetSample(2); }, "a package needs six parts");
        CollectionAssert.AreEquivalent(new[] { 1, 2 }, t.GetAllSids());
    }
}
