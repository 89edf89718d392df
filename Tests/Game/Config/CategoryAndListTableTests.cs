using NUnit.Framework;

[TestFixture]
public class CategoryAndListTableTests
{
    [SetUp]
    public void SetUp() { ConfigFixture.Reset(); }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    [Test]
    public void FirstCategoryOfAKindCountsAndSpecialTestsThreeKinds()
    {
        ConfigFixture.Write(SidCategoryManager.TableName, "1|5,6|a\n1|7|b\n3|8|c\n4|9|d");
        SidCategoryManager t = SidCategoryManager.GetInstance();
        CollectionAssert.AreEqual(new[] { 5, 6 }, t.GetSidsOfKind(1));
        Assert.IsFalse(t.ContainsSid(7, 1));
        Assert.IsNull(t.GetSidsOfKind(2));
        Assert.IsTrue(t.IsSpecialObject(5));
        Assert.IsTrue(t.IsSpecialObject(9));
        Assert.IsFalse(t.IsSpecialObject(7));
    }

    [Test]
    public void ShortCategoryRowFailsTheLoad()
    {
        ConfigFixture.Write(SidCategoryManager.TableName, "1|5");
        Assert.Throws<ConfigException>(delegate { SidCategoryManager.GetInstance(); });
    }

    [Test]
    public void SingleRowTablesKeepTheLastRow()
    {
        ConfigFixture.Write(SidListTable.TableName, "1,2\n3,,4");
        ConfigFixture.Write(IdRowTable.TableName, "5||6");
        ConfigFixture.Write(NumberTableA.TableName, "1\n12");
        ConfigFixture.Write(TextRowTable.TableName, "a,,b");
        CollectionAssert.AreEqual(new[] { 3, 4 }, SidListTable.GetInstance().sids);
        Assert.IsFalse(SidListTable.GetInstance().Contains(1));
        CollectionAssert.AreEqual(new[] { 5, 0, 6 }, IdRowTable.GetInstance().GetValues());
        Assert.AreEqual(12, NumberTableA.GetInstance().GetValue());
        Assert.AreEqual(0, NumberTableB.GetInstance().GetValue());
        CollectionAssert.AreEqual(new[] { "a", "", "b" }, TextRowTable.GetInstance().GetEntries());
    }
}
