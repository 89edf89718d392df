using System.Collections.Generic;
using NUnit.Framework;

[TestFixture]
public class CardSampleManagerTests
{
    [SetUp]
    public void SetUp() { ConfigFixture.Reset(); }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    public static string CardRow(int id, string skills, string steps)
    {
        return Rows.Make(id, Rows.CardFields, new Dictionary<int, string>
        {
            { 1, "Hero" }, { 3, "42" }, { 8, "500" }, { 9, "60" }, { 13, "50" }, { 14, "6" },
            { 20, "x##y" }, { 27, skills }, { 28, steps }, { 29, "1,2,3,4,5" }, { 34, "t" },
        });
    }

    [Test]
    public void ParsesListsSkillGroupsAndAttributeOrder()
    {
        ConfigFixture.Write(CardSampleManager.TableName, CardRow(1, "1,2#3#-", "5") + "\n" + CardRow(2, "1#2,-#3", "5,6"));
        CardSampleManager t = CardSampleManager.GetInstance();
        CardSample a = t.GetSample(1);
        Assert.AreEqual("Hero", a.name);
        CollectionAssert.AreEqual(new[] { "x", "", "y" }, a.textList20);
        CollectionAssert.AreEqual(new[] { 1, 2 }, a.skillSids1);
        CollectionAssert.AreEqual(new[] { 3 }, a.skillSids2);
        Assert.IsNull(a.skillSids3);
        Assert.IsNull(a.breakthroughValues);
        CardSample b = t.GetSample(2);
        Assert.IsNull(b.skillSids2, "a none marker anywhere empties its group");
        CollectionAssert.AreEqual(new[] { 5, 6 }, b.breakthroughValues);
        Assert.AreEqual(60, t.GetBaseAttr(1, 0));
        Assert.AreEqual(500, t.GetBaseAttr(1, 1));
        Assert.AreEqual(6, t.GetAttrGrowth(1, 0));
        Assert.AreEqual(50, t.GetAttrGrowth(1, 1));
        Assert.AreEqual(300, t.GetAttrWeight(1));
        Assert.AreEqual(100, t.GetAttrWeight(0));
        Assert.Throws<ConfigException>(delegate { t.GetBaseAttr(1, 5); });
        Assert.Throws<ConfigException>(delegate { t.GetAttrWeight(-1); });
    }

    [TestCase("1,2#3", "skill groups")]
    [TestCase(null, "fields")]
    public void BadRowsFailAtTheFirstRequest(string skills, string expected)
    {
        string row = skills == null ? CardRow(1, "1#2#3", "5") + "|" : CardRow(1, skills, "5");
        ConfigFixture.Write(CardSampleManager.TableName, row);
        ConfigException e = Assert.Throws<ConfigException>(delegate { CardSampleManager.GetInstance().GetSample(1); });
        StringAssert.Contains(expected, e.Message);
    }

    [Test]
    public void CloneOwnsItsLists()
    {
        ConfigFixture.Write(CardSampleManager.TableName, CardRow(1, "1,2#3#4", "5,6"));
        CardSample s = CardSampleManager.GetInstance().GetSample(1);
        CardSample c = (CardSample)s.Clone();
        c.skillSids1[0] = 99;
        c.trainingValues[0] = 99;
        Assert.AreEqual(1, s.skillSids1[0]);
        Assert.AreEqual(1, s.trainingValues[0]);
    }
}
