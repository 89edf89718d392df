using NUnit.Framework;

[TestFixture]
public class CardRuleSampleTests
{
    // Group 3, two steps: icons, levels, cumulative costs, materials with a
    // missing second step, level-cap bonuses, effects, texts from step 1.
    private const string Row = "3|3|501,502,503|10,20,30|5,15,25|100,300,600|1,71001,2*1,71002,1#-#1,71003,4|5,10,15|hp,10,0*attack,2,0#-#hp,30,0|first#second|1,3|7|extra";

    [Test]
    public void ARowGivesItsStepListsWithEmptySteps()
    {
        CardRuleSample r = new CardRuleSample(Row);
        Assert.AreEqual(new[] { 3, 3, 7 }, new[] { r.groupId, r.stepCount, r.number11 });
        Assert.AreEqual(3, r.GetMaterials().Count);
        Assert.IsNull(r.materials[1]);
        Assert.AreEqual(new[] { 1, 71002, 1 }, new[] { r.materials[0][1].kind, r.materials[0][1].sid, r.materials[0][1].count });
        Assert.AreEqual(2, r.stepEffects[0].Length);
        Assert.IsNull(r.stepEffects[1]);
        CollectionAssert.AreEqual(new[] { 501, 502, 503 }, r.GetStepIconIds());
        Assert.AreEqual(new[] { "", "first", "first", "second" }, new[] { r.GetStepText(0), r.GetStepText(1), r.GetStepText(2), r.GetStepText(3) });
    }

    [TestCase("0,502", "1,1,1", false, true)]
    [TestCase("501", "1,1,1#1,2,1", true, false)]
    public void TheIconAndMaterialGettersFilter(string icons, string materials, bool iconsShown, bool materialsNull)
    {
        CardRuleSample r = new CardRuleSample("1|1|" + icons + "|1|1|1|" + materials + "|1|-|-|1|0");
        Assert.IsNotNull(r.stepIconIds);
        Assert.AreEqual(iconsShown, r.GetStepIconIds() != null);
        Assert.AreEqual(materialsNull, r.GetMaterials() == null);
        Assert.IsNull(r.stepTexts);
    }

    [Test]
    public void ACloneSharesNoList()
    {
        CardRuleSample r = new CardRuleSample(Row);
        CardRuleSample c = (CardRuleSample)r.Clone();
        c.stepCosts[0] = 1;
        c.materials[0][0].count = 99;
        c.stepEffects[0][0].@base = 99;
        c.stepTexts[0] = "x";
        Assert.AreEqual(new object[] { 100, 2, 10, "first" }, new object[] { r.stepCosts[0], r.materials[0][0].count, r.stepEffects[0][0].@base, r.stepTexts[0] });
        Assert.IsNull(c.materials[1]);
    }

    [TestCase("3|3|1|1|1|1|1,1,1|1|-|-|1", Description = "eleven fields")]
    [TestCase("3|3|1|1|1|1|1,1|1|-|-|1|0", Description = "a material without its count")]
    public void ShortRowsAndMaterialsThrow(string row)
    {
        Assert.Throws<ConfigException>(delegate { new CardRuleSample(row); });
    }
}
