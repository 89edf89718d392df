using NUnit.Framework;

[TestFixture]
public class RechargeTableTests
{
    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        ConfigFixture.Write(RechargeSampleManager.TableName, "85001|2|100|First|1|0|0|3,1001,1\n85002|1|10|Unit|0|0|0|1,0,5#2,0,1");
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    [Test]
    public void TiersReadTheirRowsAndCompareProgress()
    {
        RechargeSample first = RechargeSampleManager.GetInstance().GetSample(85001);
        Assert.AreEqual(new[] { 2, 100, 1, 1, 3, 1001, 1 },
            new[] { first.mode, first.amount, first.claimLimit, first.prizes.Length, first.prizes[0].type, first.prizes[0].sid, first.prizes[0].num });
        Assert.AreEqual(new[] { 0, 30 }, new[] { first.GetMissingAmount(120), first.GetMissingAmount(70) });
        Assert.IsTrue(first.IsClaimable(100, 0));
        Assert.IsFalse(first.IsClaimable(100, 1) || first.IsClaimable(99, 0));
        RechargeSample unit = RechargeSampleManager.GetInstance().GetSample(85002);
        Assert.AreEqual(new[] { 2, RechargeSample.UnlimitedClaims, 0 }, new[] { unit.prizes.Length, unit.GetRemainingClaims(40), first.GetRemainingClaims(3) });
        Assert.Throws<ConfigException>(delegate { new RechargeSampleManager(); });
    }

    [Test]
    public void RowsSetAtRunTimeReachTheSamplesHandedOut()
    {
        RechargeSampleManager t = RechargeSampleManager.GetInstance();
        RechargeSample held = t.GetSample(85001);
        t.SetRow(85003, "85003|2|5|New|1|0|0|1,0,1");
        Assert.IsFalse(t.IsSampleCreated(85003), "a new row is read on its first request");
        Assert.AreEqual(5, t.GetSample(85003).amount);
        t.SetRow(85001, "85001|2|300|First|2|0|0|3,1002,1");
        Assert.AreEqual(new[] { 300, 1002 }, new[] { held.amount, held.prizes[0].sid }, "the held sample changes in place");
        Assert.Throws<ConfigException>(delegate { t.SetRow(85001, "85001|2|1"); });
        Assert.AreEqual(300, t.GetSample(85001).amount, "a bad row changes nothing");
    }

    [Test]
    public void TheServerMayReplaceTiersByName()
    {
        RechargeSample held = RechargeSampleManager.GetInstance().GetSample(85001);
        NoticeDataManager.GetInstance().ApplyConfigOverride(new ErlArray(new ErlTerm[]
        {
            new ErlArray(new ErlTerm[] { new ErlString(ModelTexts.RechargeOverrideKey), new ErlInt(85001) }),
            new ErlString("85001|2|50|First|1|0|0|3,1001,1"),
        }));
        Assert.AreEqual(50, held.amount);
        NoticeDataManager.GetInstance().ApplyConfigOverride(new ErlArray(new ErlTerm[]
        {
            new ErlArray(new ErlTerm[] { new ErlString(ModelTexts.RechargeOverrideKey), new ErlInt(85001) }),
            new ErlString("broken"),
        }));
        Assert.AreEqual(50, held.amount, "a row that does not parse is refused");
    }
}
