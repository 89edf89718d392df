using NUnit.Framework;

[TestFixture]
public class LookupHelpersTests
{
    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        ConfigFixture.UseGeneratedTables();
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    [TestCase("  12,0,3 ", "12,0,3")]
    [TestCase("money,0,10|item,71001,1", "1,0,10|3,71001,1")]
    [TestCase("equipment,2001,1#equip,2002,1#prop,71001,2", "4,2001,1#4,2002,1#3,71001,2")]
    [TestCase(" card,101,1|starsoul,801,1|gift,5,1|merit,0,9|honor,0,8|contribution,0,7|gem,0,6", "5,101,1|6,801,1|11,5,1|15,0,9|14,0,8|18,0,7|2,0,6")]
    public void AwardKindWordsBecomeTheirKindNumbers(string text, string expected)
    {
        Assert.AreEqual(expected, PrizeKindText.Normalize(text));
    }

    [Test]
    public void LabelsCoverTheirKindsAndNothingElse()
    {
        Assert.AreEqual(new[] { "Leader", "Member", "", "" }, new[] { KindLabel.Get(1), KindLabel.Get(4), KindLabel.Get(0), KindLabel.Get(5) });
        Assert.AreEqual(new[] { "HP", "Agility", "", "" }, new[] { EquipAttrLabel.Get(1), EquipAttrLabel.Get(5), EquipAttrLabel.Get(0), EquipAttrLabel.Get(6) });
        SidListHelper.kinds = new[] { 501, 7 };
        try
        {
            Assert.AreEqual(new[] { true, true, false }, new[] { SidListHelper.Contains(7), SidListHelper.Contains(501), SidListHelper.Contains(8) });
        }
        finally { SidListHelper.kinds = null; }
    }
}
