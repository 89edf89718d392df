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
        return id + "|VIP" + level + "|" + level + "|" + privileges + "|1,0,100|a#b";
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
