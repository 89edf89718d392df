using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class GuildTableTests
{
    [SetUp]
    public void SetUp() { ConfigFixture.Reset(); }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    [Test]
    public void BuildingsClampTheirLevelValuesAndGroupTheirUnlocks()
    {
        ConfigFixture.Write(GuildSampleManager.TableName,
            "1|Hall|10,20,30|t|3|0,0,0|0|0|1,2,4\n2|Shop|5,6|t|2|1,2|7|76005,76007##76006|1\n3|Skill|9|t|1|1||1|");
        GuildSampleManager t = GuildSampleManager.GetInstance();
        GuildSample hall = t.GetSample(1);
        foreach (int[] c in new[] { new[] { -3, 10 }, new[] { 0, 10 }, new[] { 2, 30 }, new[] { 9, 30 } })
            Assert.AreEqual(c[1], hall.GetLevelValue(c[0]), "index " + c[0]);
        foreach (int[] c in new[] { new[] { -1, 1 }, new[] { 0, 1 }, new[] { 2, 4 }, new[] { 7, 4 } })
            Assert.AreEqual(c[1], hall.GetLevelImage(c[0]), "picture of level " + c[0]);
        Assert.AreEqual(1, t.GetSample(3).GetLevelImage(2), "no pictures listed: the first");
        Assert.IsNull(hall.levelUnlocks, "\"0\" unlocks nothing");
        Assert.IsNull(t.GetSample(3).levelUnlocks, "a one-character text unlocks nothing");
        GuildSample shop = t.GetSample(2);
        Assert.AreEqual(new[] { "76005:1", "76007:1", "76006:3" },
            shop.levelUnlocks.ConvertAll(r => r.value + ":" + r.group).ToArray(), "an empty group is a level without unlocks");
        CollectionAssert.AreEqual(new[] { 1, 2 }, shop.levelRequirements);
        GuildSample copy = (GuildSample)shop.Clone();
        copy.levelUnlocks[0].value = 1;
        copy.levelRequirements.Add(3);
        Assert.AreEqual(76005, shop.levelUnlocks[0].value, "a copy has its own unlock records");
        Assert.AreEqual(2, shop.levelRequirements.Count, "and its own lists");
        CollectionAssert.AreEquivalent(new[] { 2, 3 }, t.GetIdsExceptFixed(), "the main hall is left out");
        Assert.Throws<ConfigException>(delegate { new GuildSampleManager(); }, "built through its getter only");
    }

    [Test]
    public void ABuildingRowOfTheOldWidthIsRejected()
    {
        ConfigFixture.Write(GuildSampleManager.TableName, "1|5|100,200|0,0,0,0,0|0");
        Assert.Throws<ConfigException>(delegate { GuildSampleManager.GetInstance().GetSample(1); });
    }

    [Test]
    public void DisplayIconsNeedThreeParts()
    {
        ConfigFixture.Write(GuildDisplaySampleManager.TableName, "1|Hall|3|a|b|x:icon:z\n2|Shop|0|a|b|x:icon");
        GuildDisplaySampleManager t = GuildDisplaySampleManager.GetInstance();
        Assert.AreEqual(new[] { "x", "icon", "z" }, new[] { t.GetSample(1).part1, t.GetSample(1).part2, t.GetSample(1).part3 });
        Assert.IsNull(t.GetSample(2).part2);
        CollectionAssert.AreEquivalent(new[] { "1", "2" }, t.GetIdTexts());
    }

    [Test]
    public void EffectsSortByTheirOrderAndDescribeThemselves()
    {
        ConfigFixture.Write(GuildEffectSampleManager.TableName, "7|A|Attack +%1|t|3|1,2|atk,10,5\n8|B|b|t|1|0|0\n9|C|c|t|2|0|0");
        GuildEffectSampleManager t = GuildEffectSampleManager.GetInstance();
        CollectionAssert.AreEqual(new[] { "8", "9", "7" }, t.GetIdTextsByOrder());
        Assert.IsNull(t.GetSample(8).effects);
        Assert.AreEqual("Attack +10", t.GetSample(7).GetEffectDescription());
        GuildEffectSample copy = (GuildEffectSample)t.GetSample(7).Clone();
        copy.numberList5.Add(3);
        Assert.AreEqual(2, t.GetSample(7).numberList5.Count, "a copy has its own lists");
    }

    [Test]
    public void FightPointsOfARealm()
    {
        Write(new[] { CardRow(101, 1, null), CardRow(102, 1, null) }, null, null, null);
        ConfigFixture.Write(GuildMijingPointTable.TableName, "4|Gate,a,1,2,3,101#102,1*0*50#3*71001*2,end$Keep,b,4,5,6,101,1*0*5,last\n5|bad,1");
        GuildMijingPointTable t = GuildMijingPointTable.GetInstance();
        Assert.IsNull(t.CreateInfo("3"));
        GuildMijingInfo2 info = t.CreateInfo("4");
        Assert.AreEqual(new object[] { "4", 2 }, new object[] { info.id, info.points.Count });
        GuildMijingPointInfo gate = info.points[0];
        Assert.AreEqual(new object[] { "Gate", "a", 1, 2, 3, "end", 2, 2 },
            new object[] { gate.text1, gate.text2, gate.number3, gate.number4, gate.number5, gate.text8, gate.cards.Count, gate.prizes.Count });
        Assert.AreEqual(102, gate.cards[1].sid);
        Assert.AreEqual("Keep", info.points[1].text1);
        Assert.Throws<ConfigException>(delegate { t.CreateInfo("5"); });
    }

    [Test]
    public void DonationsKeepTheirLevelLists()
    {
        GuildDonationSample d = new GuildDonationSample();
        d.Parse(1, "1|Gold|2|1,2|3,4|5,6");
        Assert.AreEqual(new[] { 2, 4, 6 }, new[] { d.values3[1], d.values4[1], d.values5[1] });
        Assert.Throws<ConfigException>(delegate { new GuildDonationSample().Parse(1, "1|Gold|2|1|2"); });
    }

    [Test]
    public void DonationOptionsTakeTheValuesOfTheGuildLevel()
    {
        ConfigFixture.Write(GuildDonationTable.TableName, "4|Coins|1|100,200|10,20|1,2\n2|Gems|2|5,6|50,60|7,8");
        GuildDonationTable t = GuildDonationTable.GetInstance();
        GuildDonationOption[] two = t.GetOptions(2);
        Assert.AreEqual(new object[] { "Coins", 1, 200, 20, 2, "Gems", 2, 6, 60, 8 },
            new object[] { two[0].name, two[0].number, two[0].value1, two[0].value2, two[0].value3,
                two[1].name, two[1].number, two[1].value1, two[1].value2, two[1].value3 });
        Assert.AreEqual(100, t.GetOptions(1)[0].value1);
        Assert.Throws<ConfigException>(delegate { t.GetOptions(3); });
        Assert.Throws<ConfigException>(delegate { t.GetOptions(0); });
    }

    [Test]
    public void PrizesKeepTheirOrderAndNumbers()
    {
        ConfigFixture.Write(GuildPrizeTable.TableName, "2|71200|5|2,120\n1|71150|2|1,50\n3|71151|1|");
        System.Collections.Generic.List<GuildPrizeRecord> rows = GuildPrizeTable.GetInstance().GetRows();
        Assert.AreEqual(new[] { "71200x5:2,120", "71150x2:1,50", "71151x1:" },
            rows.ConvertAll(r => r.propId + "x" + r.count + ":" + string.Join(",", System.Array.ConvertAll(r.numbers, n => n.ToString()))).ToArray(),
            "the table's order, not the ids'; a row without numbers has none");
    }

    [TestCase("", 0, TestName = "an empty prize table has no rows")]
    [TestCase("1|71150", -1, TestName = "a prize without its count is refused")]
    [TestCase("1|71150|2", -1, TestName = "a prize row cut before its numbers is refused")]
    [TestCase("1|0|3|1,2", -1, TestName = "a prize without a prop is refused")]
    [TestCase("1|71150|0|1,2", -1, TestName = "a prize of none is refused")]
    public void PrizeRowsNeedAPropAndACount(string text, int rows)
    {
        ConfigFixture.Write(GuildPrizeTable.TableName, text);
        if (rows < 0) Assert.Throws<ConfigException>(delegate { GuildPrizeTable.GetInstance(); });
        else Assert.AreEqual(rows, GuildPrizeTable.GetInstance().GetRows().Count);
    }
}
