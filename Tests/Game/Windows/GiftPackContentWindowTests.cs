using System.Collections.Generic;
using NUnit.Framework;

// The gift pack's awards in their order (each record's props, equipment,
// cards, then its two amounts by their own bounds), and the confirm that
// alone leads back to the store.
[TestFixture]
public class GiftPackContentWindowTests
{
    [SetUp]
    public void SetUp() { TestWorld.Reset(); }

    private static string Listed(List<PrizeSample> prizes)
    {
        return string.Join(" ", prizes.ConvertAll(p => p.type + ":" + p.sid + "x" + p.num).ToArray());
    }

    [Test]
    public void EachRecordListsItsPropsEquipmentCardsThenItsAmounts()
    {
        GiftPackContent first = new GiftPackContent { amountA = 500, amountB = 1 };
        first.props.Add(new[] { 3001, 2 });
        first.props.Add(new[] { 3002, 1 });
        first.equips.Add(2001);
        first.cards.Add(12);
        GiftPackContent second = new GiftPackContent { amountA = 0, amountB = 0 };
        second.cards.Add(13);
        GiftPackContentWindow w = new GiftPackContentWindow();
        w.Init(new[] { first, second }, new Prop(4001, 1), 3);
        Assert.AreEqual("3:3001x2 3:3002x1 4:2001x1 5:12x1 1:0x500 2:0x1 5:13x1", Listed(w.BuildPrizes()));
    }

    [TestCase(1, 0, "1:0x1", TestName = "an amount A of one is shown, B of none is not")]
    [TestCase(0, 1, "2:0x1", TestName = "A of none is not shown, B of one is")]
    [TestCase(-5, -1, "", TestName = "negative amounts show nothing")]
    public void TheAmountsShowByTheirBounds(int a, int b, string listed)
    {
        GiftPackContentWindow w = new GiftPackContentWindow();
        w.Init(new[] { new GiftPackContent { amountA = a, amountB = b } }, null, 1);
        Assert.AreEqual(listed, Listed(w.BuildPrizes()));
    }

    [Test]
    public void TheTitleNamesThePackAndItsNumberAndNoPackNoTitle()
    {
        ConfigFixture.Reset();
        try
        {
            ConfigFixture.CopyGenerated(TextTableManager.TableName);
            ConfigFixture.Write(PropSampleManager.TableName, Rows.Make(4001, Rows.PropFields, ModelWorld.F(1, "Harvest Crate")));
            string title = GiftPackContentWindow.TitleText(new Prop(4001, 1), 3);
            StringAssert.Contains("Harvest Crate", title);
            StringAssert.Contains("3", title);
            Assert.AreEqual("", GiftPackContentWindow.TitleText(null, 0));
        }
        finally { ConfigFixture.Cleanup(); }
    }

    [Test]
    public void OnlyTheConfirmLeadsBackToTheStore()
    {
        GiftPackContentWindow w = new GiftPackContentWindow();
        w.ButtonClicked("close");
        Assert.IsNull(TestWorld.Popup<StoreWindow>());
        w.ButtonClicked(GiftPackContentWindow.ConfirmName);
        Assert.IsNotNull(TestWorld.Popup<StoreWindow>());
    }
}
