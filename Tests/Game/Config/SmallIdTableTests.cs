using System;
using NUnit.Framework;

[TestFixture]
public class SmallIdTableTests
{
    [SetUp]
    public void SetUp() { ConfigFixture.Reset(); }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    [TestCase(2, 12)]
    [TestCase(10, 21)]
    [TestCase(0, 0)]
    [TestCase(-1, 0)]
    public void StepValuesSumTheirFirstValues(int n, int sum)
    {
        ConfigFixture.Write(StepValueSampleManager.TableName, "1|5#7#9\n2|");
        Assert.AreEqual(sum, StepValueSampleManager.GetInstance().GetSample(1).SumFirst(n));
    }

    [Test]
    public void MissingRowsAnswerNothingWhereTheTableSaysSo()
    {
        ConfigFixture.Write(IdValueConfigManager.TableName, "9|abc\n8|12|more");
        IdValueConfigManager ids = IdValueConfigManager.GetInstance();
        Assert.AreEqual(new object[] { 0, "abc", 12, null, 0 },
            new object[] { ids.GetInt(9), ids.GetText(9), ids.GetInt(8), ids.GetText(7), ids.GetInt(7) });
        Assert.IsNull(StepValueSampleManager.GetInstance().GetSample(3));
        Assert.Throws<ConfigException>(delegate { IntListSampleManager.GetInstance().GetValues(3); });
    }

    [Test]
    public void ValueListsReadTheirNthValueStrictly()
    {
        ConfigFixture.Write(ValueListSampleManager.TableName, "4|x|10,20\n5|x|7,no\n6|x");
        ValueListSampleManager t = ValueListSampleManager.GetInstance();
        Assert.AreEqual(new[] { 10, 20, 7 }, new[] { t.GetValue(4, 1), t.GetValue(4, 2), t.GetValue(5, 1) });
        Assert.Throws<IndexOutOfRangeException>(delegate { t.GetValue(4, 3); });
        Assert.Throws<IndexOutOfRangeException>(delegate { t.GetValue(4, 0); });
        Assert.Throws<FormatException>(delegate { t.GetValue(5, 2); });
        Assert.Throws<ConfigException>(delegate { t.GetSample(6); }, "a row needs exactly three fields");
        ValueListSample copy = (ValueListSample)t.GetSample(4).Clone();
        copy.valueTexts[0] = "99";
        Assert.AreEqual(10, t.GetValue(4, 1), "a copy has its own texts");
    }

    [Test]
    public void ListsPairsAndSetsParseTheirRows()
    {
        ConfigFixture.Write(IntListSampleManager.TableName, "3|1,2,3|junk");
        ConfigFixture.Write(IdListSampleManager.TableName, "1|4,5\n2|4|5");
        ConfigFixture.Write(ValueSetSampleManager.TableName, "1|2|7,8");
        ConfigFixture.Write(StageSampleManager.TableName, "1|Ch|t|1|0|0|11,12,13|-|0|1");
        ConfigFixture.Write(IntPairSampleManager.TableName, "1|1|3\n2|9|1");
        CollectionAssert.AreEqual(new[] { 1, 2, 3 }, IntListSampleManager.GetInstance().GetValues(3));
        CollectionAssert.AreEqual(new[] { 4, 5 }, IdListSampleManager.GetInstance().GetSample(1).values);
        Assert.Throws<ConfigException>(delegate { IdListSampleManager.GetInstance().GetSample(2); });
        ValueSetSample set = ValueSetSampleManager.GetInstance().GetSample(1);
        Assert.AreEqual(2, set.GetValue1());
        CollectionAssert.AreEqual(new[] { 7, 8 }, set.GetValues());
        IntPairSampleManager pairs = IntPairSampleManager.GetInstance();
        Assert.AreEqual(new[] { 3, 3, 0 }, new[] { pairs.GetSample(1).value2, pairs.GetSample(1).GetStageValue(), pairs.GetSample(2).GetStageValue() });
        Assert.Throws<ConfigException>(delegate { new IntPairSampleManager(); }, "built only by its getter");
        Assert.AreEqual(0, new ValueSetSampleManager().GetAllSids().Length, "built outside its getter it stays empty");
    }

    [Test]
    public void TrainingAndTextListRows()
    {
        ConfigFixture.Write(CardTrainingTable.TableName, "5|10,20|1|100,200|1h,2h\n6|1\n7|1|2|3");
        ConfigFixture.Write(TextListSampleManager.TableName, "1|n|2|a|b|c|x#y");
        CardTrainingRecord r = CardTrainingTable.GetInstance().GetSample(5);
        Assert.AreEqual(5, r.sid);
        CollectionAssert.AreEqual(new[] { "10", "20" }, r.texts1);
        CollectionAssert.AreEqual(new[] { "100", "200" }, r.texts3);
        CollectionAssert.AreEqual(new[] { "1h", "2h" }, r.TimeTexts());
        Assert.Throws<ConfigException>(delegate { CardTrainingTable.GetInstance().GetSample(6); });
        Assert.Throws<ConfigException>(delegate { CardTrainingTable.GetInstance().GetSample(7); }, "a row cut before its time texts");
        TextListSample s = TextListSampleManager.GetInstance().GetSample(1);
        Assert.AreEqual(new object[] { "n", 2, "c" }, new object[] { s.name, s.value2, s.text5 });
        CollectionAssert.AreEqual(new[] { "x", "y" }, s.textList6);
    }
    // The current milestone is the first above the level; at or above every
    // one the current stays. Levels out of order or a short row fail the load.
    [Test]
    public void MilestonesPickTheFirstAboveTheLevelAndRefuseDisorder()
    {
        ConfigFixture.Write(IncreaseMilestoneTable.TableName, "10|a|b|ten\n20|c|d|twenty");
        IncreaseMilestoneTable t = IncreaseMilestoneTable.GetInstance();
        Assert.IsTrue(t.SelectForLevel(10));
        Assert.AreEqual("twenty", t.GetCurrentMessage());
        Assert.IsTrue(t.SelectForLevel(9));
        Assert.IsFalse(t.SelectForLevel(20));
        Assert.AreEqual("ten", t.GetCurrentMessage(), "past the last milestone the current one stays");
        foreach (string bad in new[] { "20|a|b|x\n10|c|d|y", "10|a|b|x\n10|c|d|y", "10|a|b" })
        {
            ConfigFixture.Reset();
            ConfigFixture.Write(IncreaseMilestoneTable.TableName, bad);
            Assert.Throws<ConfigException>(delegate { IncreaseMilestoneTable.GetInstance(); }, bad);
        }
    }
}
