using System.Collections.Generic;
using NUnit.Framework;
using static ModelWorld;

// The equipment strengthening materials and the offers that turn props into
// cards or equipment.
[TestFixture]
public class MaterialAndPropExchangeTests
{
    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        List<string> equips = new List<string>();
        for (int q = 1; q <= 5; q++) equips.Add(EquipRow(2000 + q, 1, null, null, F(5, q)));
        equips.Add(EquipRow(2009, 1, null, null, F(5, 1)));
        Write(null, equips.ToArray(), null, null);
        ConfigFixture.Write(SidCategoryManager.TableName, "2|2009|material");
        ConfigFixture.Write(PropSampleManager.TableName, string.Join("\n", new[]
        {
            Rows.Make(71, 12, F(1, "A", 8, 7, 10, 2)), Rows.Make(72, 12, F(1, "B", 8, 7, 10, 1)), Rows.Make(81, 12, F(1, "C", 8, 8)),
        }));
        ConfigFixture.Write(ExchangeSampleManager.TableName, string.Join("\n", new[]
        {
            "1|X1|4|5|101|0|0|0|0|0|3*71*10", "2|X2|4|5|102|0|0|0|0|0|3*72*1#3*71*1", "3|X3|4|5|103|0|0|0|0|0|1*0*5",
            "4|X4|5|4|2001|0|0|0|0|0|3*81*2",
        }));
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private static Equip Own(string uid, int sid, long exp = 0, int state = 0, int refine = 0)
    {
        Equip e = new Equip(uid, sid, exp, state, refine);
        StorageManager.GetInstance().equips.Hold(e);
        return e;
    }

    private static string Uids(List<Equip> list) { return string.Join(",", list.ConvertAll(e => e.uid).ToArray()); }

    [Test]
    public void EquipmentMaterialsGoFromLowQualityUpAndSkipWhatIsInUse()
    {
        EquipIntensifyManager m = EquipIntensifyManager.GetInstance();
        Own("q5r", 2005, 0, 0, 1);
        Own("q4r", 2004, 0, 0, 1);
        Own("q5", 2005);
        Own("worn", 2001, 0, 1);
        Own("fed", 2001, 5);
        Own("q2", 2002);
        Own("q1", 2001);
        Own("mat", 2009);
        Own("sel", 2003);
        m.SetSelectedEquip(StorageManager.GetInstance().equips.Get("sel"));
        Assert.AreEqual("q1,q2,q4r,q5", Uids(m.AutoSelectOrdinary()), "refined quality 5, worn, fed and selected items are never picked");
        Assert.AreEqual("mat", Uids(m.AutoSelectKind2()));
        Assert.IsNotNull(m.GetMaterials());
        Assert.IsNull(m.materials, "an empty list is handed out but not kept");
        Assert.IsNull(m.RemoveMaterial(new Equip()));
        for (int i = 0; i < 6; i++) Own("x" + i, 2001);
        for (int i = 0; i < 3; i++) m.AddMaterial(new Equip { uid = "m" + i });
        Assert.AreEqual(5, m.AutoSelectOrdinary().Count, "three chosen leave five places");
        for (int i = 3; i < 8; i++) m.AddMaterial(new Equip { uid = "m" + i });
        Assert.IsTrue(m.IsMaterialListFull());
        Assert.IsTrue(m.IsMaterial(new Equip { uid = "m7" }));
        Assert.IsEmpty(m.AutoSelectOrdinary());
    }

    private static void HoldProp(int sid, int count) { StorageManager.GetInstance().AddProp(new Prop(sid, count)); }

    [Test]
    public void OffersOfHeldPropsAndTheirCounts()
    {
        ExchangeManager x = ExchangeManager.GetInstance();
        CardPropExchangeManager cards = CardPropExchangeManager.GetInstance();
        Assert.IsEmpty(cards.GetUsableOffers());
        Assert.AreEqual(3, cards.offers.Count, "the offers are fetched even with no prop held");
        HoldProp(71, 10);
        HoldProp(72, 1);
        HoldProp(81, 1);
        Assert.AreEqual(new[] { 2, 1, 2 }, cards.GetUsableOffers().ConvertAll(e => e.sid).ToArray(),
            "ready first; the offer needing two held props twice");
        Exchange first = x.exchanges[0], third = x.exchanges[2], equip = x.exchanges[3];
        Assert.AreEqual(PropExchangeManager.EnoughTag + "10/10", cards.GetPropRequirementText(first));
        StorageManager.GetInstance().props.items[0].SetCount(9);
        Assert.AreEqual(PropExchangeManager.ShortTag + "9/10", cards.GetPropRequirementText(first));
        Assert.AreEqual("", cards.GetPropRequirementText(third));
        Assert.AreEqual(new[] { 4 }, EquipPropExchangeManager.GetInstance().GetUsableOffers().ConvertAll(e => e.sid).ToArray());
        StorageManager.GetInstance().props.items.RemoveAt(2);
        Assert.AreEqual("0/2", EquipPropExchangeManager.GetInstance().GetPropRequirementText(equip));
    }
}
