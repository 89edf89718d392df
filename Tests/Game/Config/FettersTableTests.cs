using NUnit.Framework;

[TestFixture]
public class FettersTableTests
{
    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        ConfigFixture.Write(FettersSampleManager.TableName, string.Join("\n", new[]
        {
            "1|Pair|11,12|attack,30$hp_pct,5$attack,99|Two of a kind",
                        "3|Broken|11|attack|",
        }));
        ConfigFixture.Write(CardBondListSampleManager.TableName, "11|1,2|ignored");
        StorageManager s = StorageManager.GetInstance();
        s.cards.Hold(new Card { uid = "a", sid = 11 });
        s.cards.Hold(new Card { uid = "b", sid = 12 });
        s.cards.Hold(new Card { uid = "c", sid = 13 });
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    [TestCase(new[] { "a", "b", "c" }, true)]
    [TestCase(new[] { "a", "c" }, false)]
    public void ABondNeedsEveryMemberInTheTeam(string[] uids, bool satisfied)
    {
        Army team = new Army(1, 0, "", uids, null, 0);
        Assert.AreEqual(satisfied, FettersSampleManager.GetInstance().GetSample(1).IsSatisfiedBy(team));
    }

    [Test]
    public void BonusesKeepTextOrderAndTheFirstOfAKeyWins()
    {
        FettersSample bond = FettersSampleManager.GetInstance().GetSample(1);
        Assert.AreEqual(3, bond.bonuses.Length);
        Assert.AreEqual(new[] { 30, 5, 0 }, new[] { bond.GetBonus("attack"), bond.GetBonus("hp_pct"), bond.GetBonus("magic") });
        Assert.IsTrue(bond.HasMember(12) && !bond.HasMember(13));
        Assert.AreEqual("Two of a kind", bond.description);
        Assert.IsNull(FettersSampleManager.GetInstance().GetSample(404));
        Assert.Throws<ConfigException>(delegate { FettersSampleManager.GetInstance().GetSample(3); }, "a bonus without its value");
        Assert.Throws<ConfigException>(delegate { FettersSampleManager.GetInstance().GetSample(3); }, "and again on the next request");
        CollectionAssert.AreEqual(new[] { 1, 2 }, CardBondListSampleManager.GetInstance().GetSample(11).bondSids);
        Assert.IsNull(CardBondListSampleManager.GetInstance().GetSample(12), "a card kind without bonds");
    }
}
