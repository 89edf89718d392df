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
}
