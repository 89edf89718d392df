using System;
using NUnit.Framework;

[TestFixture]
public class VipLevelTableTests
{
    [SetUp]
    public void SetUp() { ConfigFixture.Reset(); }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private static string Row(int id, int level, string privileges)
    {
        return id + "|VIP" + level + "|" + level + "|1,0,100#3,71001,2|a#b|" + privileges;
    }

    // id|name|level|prizes|texts|privileges, as the table writes a level.
    [Test]
    public void RowsReadPrizesTextsAndPrivilegesInTheirColumns()
    {
        ConfigFixture.Write(VipSampleManager.TableName,
            "4|VIP 1|1|1,0,100#3,71001,2|storage 110#friends 22|1,2,3,4,5,6,7,8,9,10,11,12,13|extra\n" +
            "7|VIP 2|2|0||1,2,3,4,5,6,7,8,9,10,11,12,13,14,15");
        VipSample[] levels = VipSampleManager.GetInstance().GetLevels();
        VipSample one = levels[0];
        Assert.AreEqual(new object[] { 4, "VIP 1", 1 }, new object[] { one.sid, one.name, one.level });
        Assert.AreEqual(new[] { 1, 0, 100, 3, 71001, 2 },
            new[] { one.gift[0].type, one.gift[0].sid, one.gift[0].num, one.gift[1].type, one.gift[1].sid, one.gift[1].num });
        Assert.AreEqual(new[] { "storage 110", "friends 22" }, one.texts);
        Assert.AreEqual(new[] { 1, 13 }, new[] { one.GetPrivilege(0), one.GetPrivilege(12) });
        VipSample two = levels[1];
        Assert.AreEqual(1, two.gift.Length, "a \"0\" gift is one prize");
        Assert.AreEqual(new[] { 0, 0 }, new[] { two.gift[0].type, two.gift[0].sid }, "the default prize");
        Assert.AreEqual(new[] { "" }, two.texts);
        Assert.AreEqual(new[] { 14, 15 }, new[] { two.GetPrivilege(13), two.GetPrivilege(14) });
    }

    [TestCase("4|VIP 1|1|0|t", TestName = "no privileges column")]
    [TestCase("4|VIP 1|1|0|t|1,2,3", TestName = "too few privileges")]
    public void ShortRowsFailWithAClearError(string row)
    {
        ConfigFixture.Write(VipSampleManager.TableName, row);
        ConfigException e = Assert.Throws<ConfigException>(delegate { VipSampleManager.GetInstance(); });
        StringAssert.Contains("row 4", e.Message);
    }

    [Test]
    public void LevelsKeepFileOrderAndTheLastTwoPrivilegesDefault()
    {
        const string Thirteen = "1,2,3,4,5,6,7,8,9,10,11,12,13";
        ConfigFixture.Write(VipSampleManager.TableName,
            Row(9, 1, Thirteen) + "\n" + Row(3, 2, Thirteen + ",7") + "\n" + Row(5, 3, Thirteen + ",7,8"));
        VipSample[] levels = VipSampleManager.GetInstance().GetLevels();
        CollectionAssert.AreEqual(new[] { 9, 3, 5 }, Array.ConvertAll(levels, l => l.sid));
        Assert.AreEqual(new[] { 2, 0 }, new[] { levels[0].GetPrivilege(13), levels[0].GetPrivilege(14) });
        Assert.AreEqual(new[] { 7, 0 }, new[] { levels[1].GetPrivilege(13), levels[1].GetPrivilege(14) });
        Assert.AreEqual(new[] { 7, 8 }, new[] { levels[2].GetPrivilege(13), levels[2].GetPrivilege(14) });

        VipManager.GetInstance().SetClaimedLevels(new[] { 1, 3 });
        Array.Sort(levels, new VipSampleComparer());
        Assert.AreEqual(2, levels[0].level);
    }
}
