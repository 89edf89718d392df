using NUnit.Framework;

[TestFixture]
public class PrizeSampleTests
{
    [SetUp]
    public void SetUp() { ConfigFixture.Reset(); }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    [TestCase("0", 0, 0, 0, 1)]
    [TestCase("abc", 0, 0, 0, 1)]
    [TestCase("1,2", 0, 0, 0, 1)]
    [TestCase("3,1001,2", 0, 3, 1001, 2)]
    [TestCase("7,3,1001,2", 7, 3, 1001, 2)]
    [TestCase("3,1001,2,9,9", 0, 0, 0, 1)]
    [TestCase("equip,5,1", 0, 4, 5, 1)]
    [TestCase("equipment,5,1", 0, 4, 5, 1)]
    [TestCase("item,5,1", 0, 3, 5, 1)]
    [TestCase("prop,5,1", 0, 3, 5, 1)]
    [TestCase("gift,5,1", 0, 21, 5, 1)]
    [TestCase("21,5,1", 0, 21, 5, 1)]
    [TestCase("x,5,1", 0, 0, 5, 1)]
    public void ParsesAwardTexts(string text, int lead, int type, int sid, int num)
    {
        PrizeSample p = PrizeSample.ConstructFromText(text, ',');
        Assert.AreEqual(new[] { lead, type, sid, num }, new[] { p.lead, p.type, p.sid, p.num });
    }

    [Test]
    public void ValuesAreKeptAndClonesAreIndependent()
    {
        PrizeSample p = PrizeSample.ConstructFromValues(1, 0, 0);
        Assert.AreEqual(0, p.num);
        PrizeSample c = (PrizeSample)p.Clone();
        c.num = 5;
        Assert.AreEqual(0, p.num);
        Assert.AreEqual(18, PrizeSample.ConstructFromTypeName(PrizeSample.Name18TextKey, 0, 1).type);
        Assert.AreEqual(2, PrizeSample.ParseList("3,1,1#0").Length);
    }

    [Test]
    public void DisplayGettersDispatchOnTheType()
    {
        ConfigFixture.Write(CardSampleManager.TableName, CardSampleManagerTests.CardRow(9, "1#2#3", "5"));
        ConfigFixture.Write(TextTableManager.TableName, "prize_name_2|Gems\n");
        PrizeSample card = PrizeSample.ConstructFromValues(6, 9, 1);
        Assert.AreEqual("Hero", card.GetName());
        Assert.AreEqual("", card.GetDescription());
        Assert.AreEqual(42, card.GetIconId(), "a card shows its picture");
        Assert.AreEqual(PrizeSample.IconPrefix + "42", card.GetIconPath());
        PrizeSample gems = PrizeSample.ConstructFromValues(2, 0, 10);
        Assert.AreEqual("Gems", gems.GetName());
        Assert.AreEqual(18, gems.GetIconId());
        foreach (int type in new[] { 0, 15 })
        {
            PrizeSample other = PrizeSample.ConstructFromValues(type, 3, 1);
            Assert.AreEqual(new object[] { "icon_money", 35, 1, "" },
                new object[] { other.GetIconPath(), other.GetIconId(), other.GetQuality(), other.GetName() });
        }
        Assert.Throws<ConfigException>(delegate { PrizeSample.ConstructFromValues(5, 8, 1).GetName(); });
        ConfigFixture.Write(GiftBoxSampleManager.TableName, "501|Chest|2|77|0|0|0|t|Inside: coins");
        PrizeSample box = PrizeSample.ConstructFromValues(21, 501, 1);
        Assert.AreEqual(new object[] { "Chest", "Inside: coins", PrizeSample.IconPrefix + "77", 77, 2 },
            new object[] { box.GetName(), box.GetDescription(), box.GetIconPath(), box.GetIconId(), box.GetQuality() });
    }
}
