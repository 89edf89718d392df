using System.Collections.Generic;
using NUnit.Framework;

[TestFixture]
public class ActivityAwardEntryTests
{
    private FunctionOpenManager m;

    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        ConfigFixture.Write(FunctionOpenManager.TableName, string.Join("\n", new[]
        {
            "5|3",
            "1|501|3|Top three|3,1001,2#1,0,500",
            "1|502|1|Other|item,7,1",
            "3|501|1|x|1,0,1",
            "0|501|1|x|1,0,1",
            "1|501|9|Top nine|1,0,1",
            "2|501|7|20|1,0,1",
            "2|501|7|21|1,0,1",
            "2|501|8|7|1,0,1",
        }));
        m = FunctionOpenManager.GetInstance();
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    [Test]
    public void TierRowsGiveEntriesAndOtherKindsAreIgnored()
    {
        ActivityAwardEntry[] tiers = m.GetTierEntries(501);
        Assert.AreEqual(2, tiers.Length);
        Assert.AreEqual(3, tiers[0].tierValue);
        Assert.AreEqual("Top three", tiers[0].text);
        Assert.AreEqual(new[] { 3, 1001, 2 }, new[] { tiers[0].prizes[0].type, tiers[0].prizes[0].sid, tiers[0].prizes[0].num });
        Assert.AreEqual(500, tiers[0].prizes[1].num);
        Assert.AreEqual(0, m.GetTierEntries(502)[0].prizes[0].type, "a type name reads as 0");
        Assert.AreEqual(3, m.GetRowValue(FunctionOpenManager.GuildRow), "value rows stay readable");
        Assert.AreEqual(3, m.GetClaimEntries(501).Length);
    }

    [Test]
    public void RemovingAnActivityKeepsTheOthersInOrder()
    {
        m.AddTierEntries(new[] { new ActivityAwardEntry { activityId = 503, kind = 1 } });
        m.RemoveTierEntries(501);
        Assert.IsFalse(m.HasTierEntries(501));
        Assert.AreEqual(new[] { 502, 503 }, m.tierEntries.ConvertAll(e => e.activityId).ToArray());
        m.RemoveClaimEntries(501);
        Assert.IsNull(m.FindClaimEntry(501));
    }

    [Test]
    public void MarkingClaimsOnlyTheFirstMatchingEntryPerText()
    {
        m.MarkClaimedByValueA(501, new List<string> { "7", "7" });
        ActivityAwardEntry[] c = m.GetClaimEntries(501);
        Assert.AreEqual(new[] { true, false, false }, new[] { c[0].claimed, c[1].claimed, c[2].claimed });
        m.MarkClaimedByValueB(501, new List<string> { "7", "99" });
        Assert.IsTrue(c[2].claimed);
        Assert.IsFalse(c[1].claimed);
    }
}
