using NUnit.Framework;
using static ModelWorld;

// The bag row's description: the first line, then the second cut to ten
// characters with the ellipsis; the row in the running store is driven by
// the menu-unlocks scenario.
[TestFixture]
public class PropListItemTests
{
    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        ConfigFixture.Write(PropSampleManager.TableName, string.Join("\n", new[]
        {
            Rows.Make(3001, Rows.PropFields, F(1, "Lantern", 3, "Lights the way~Burns for a whole night", 4, 3, 8, 9)),
            Rows.Make(3002, Rows.PropFields, F(1, "Pebble", 3, "Small", 8, 1)),
        }));
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    [TestCase("Heals\nabcdefghijk", "Heals\nabcdefghij...")]
    [TestCase("Heals\nabcdefghij", "Heals\nabcdefghij")]
    [TestCase("One line only", "One line only")]
    [TestCase("First\nSecond\nThird", "First\nSecond")]
    [TestCase("First\n", "First\n")]
    [TestCase("", "")]
    [TestCase(null, "")]
    public void TheSecondLineIsCutAfterTenCharactersAndLaterLinesAreDropped(string description, string shown)
    {
        Assert.AreEqual(shown, PropListItem.CutDescription(description));
    }

    [Test]
    public void ARowWithoutItsWidgetsTakesAnyPropAndKeepsIt()
    {
        PropListItem row = new PropListItem();
        row.Init(null);
        Assert.IsNull(row.prop);
        Prop marked = PropManager.GetInstance().CreatePropBySidCount(3001, 2);
        row.Init(marked);
        Assert.AreSame(marked, row.prop, "a type-9 prop without a type mark is shown");
        Assert.AreEqual("Lights the way\nBurns for ...", PropListItem.CutDescription(marked.GetDescription()),
            "the table's tilde breaks the line");
    }
}
