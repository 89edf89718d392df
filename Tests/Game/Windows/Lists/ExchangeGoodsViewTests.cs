using System.Collections.Generic;
using NUnit.Framework;
using static ModelWorld;

// The storehouse's exchange pieces: the slot an offer's equipment type
// chooses, and the requirement shown held against needed, with the prop an
// offer needs deciding whether it shows as held.
[TestFixture]
public class ExchangeGoodsViewTests
{
    private const int Gem = 3002;

    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        ModelWorld.Write(null, new[]
        {
            EquipRow(2100, 0, null, null, null),
            EquipRow(2101, 1, null, null, null),
            EquipRow(2105, 5, null, null, null),
            EquipRow(2106, 6, null, null, null),
        }, null, null);
        ConfigFixture.Write(PropSampleManager.TableName, Rows.Make(Gem, Rows.PropFields, F(1, "Gem", 8, 1)));
        ConfigFixture.Write(ExchangeSampleManager.TableName, string.Join("\n", new[]
        {
            "500|A|5|4|2100|0|1|0|0|0|0",
            "501|B|5|4|2101|0|1|0|0|0|0",
            "505|C|5|4|2105|0|1|0|0|0|0",
            "506|D|5|4|2106|0|1|0|0|0|0",
            "507|F|5|4|2999|0|1|0|0|0|0",
            "508|G|5|4|2101|0|1|0|0|0|1*0*500",
            // Coins (met or not) and two gems.
            "510|E|5|4|2101|0|1|0|0|0|1*0*500#3*" + Gem + "*2",
        }));
        StorageManager.GetInstance().props.Init(10, new List<Prop>());
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    // Five slots: type 1 the first, 5 the last; 0 and 6 have none, nor an
    // offer the tables lack or whose equipment they lack.
    [TestCase(501, 0)]
    [TestCase(505, 4)]
    [TestCase(500, -1)]
    [TestCase(506, -1)]
    [TestCase(999, -1)]
    [TestCase(507, -1)]
    public void AnOffersEquipmentTypeChoosesItsSlot(int offer, int slot)
    {
        Assert.AreEqual(slot, ExchangeGoodsView.SlotOf(new Exchange(offer, 0, 5), 5));
    }

    [Test]
    public void TheNeededPropDecidesWhetherThePieceShowsAsHeld()
    {
        ExchangeSample s = ExchangeSampleManager.GetInstance().GetSample(510);
        Assert.AreEqual("0/2", ExchangeGoodsItem.RequirementText(s), "the prop comes before the coins");
        Assert.AreEqual(0, ExchangeGoodsItem.HeldFor(s, 1), "no gem held: not held, even if the offer could be taken");
        StorageManager.GetInstance().props.Init(10, new List<Prop> { new Prop(Gem, 3) });
        Assert.AreEqual("3/2", ExchangeGoodsItem.RequirementText(s));
        Assert.AreEqual(3, ExchangeGoodsItem.HeldFor(s, 0));
        ExchangeSample free = ExchangeSampleManager.GetInstance().GetSample(501);
        Assert.AreEqual("", ExchangeGoodsItem.RequirementText(free), "an offer that needs nothing");
        Assert.AreEqual(1, ExchangeGoodsItem.HeldFor(free, 1), "needing no prop, the times it can be taken");
        Assert.AreEqual("500", ExchangeGoodsItem.RequirementText(ExchangeSampleManager.GetInstance().GetSample(508)),
            "an offer paid with coins alone shows its price");
    }
}
