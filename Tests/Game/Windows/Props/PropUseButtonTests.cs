using System.Collections.Generic;
using NUnit.Framework;
using static ModelWorld;

// The bag's use button: what a tap does by
// the prop's kind, the count held and the player's level, and the bag's
// room for a box's contents. The box opened in the running store is
// driven by the menu walk; the server's rules by the serve tests.
[TestFixture]
public class PropUseButtonTests
{
    private const int Chest = 3001;
    private const int Key = 3002;
    private const int Box = 3003;
    private const int Stamina = 71001;
    private const int Stone = 3004;

    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        ConfigFixture.Write(PropSampleManager.TableName, string.Join("\n", new[]
        {
            // A chest that needs the key, a key, a box without a key needing
            // level 20, the stamina prop and a material.
            Rows.Make(Chest, Rows.PropFields, F(1, "Chest", 8, 2, 12, Key)),
            Rows.Make(Key, Rows.PropFields, F(1, "Key", 8, 1)),
            Rows.Make(Box, Rows.PropFields, F(1, "Box", 5, 20, 8, 2)),
            Rows.Make(Stamina, Rows.PropFields, F(1, "Draught", 8, 1)),
            Rows.Make(Stone, Rows.PropFields, F(1, "Stone", 8, 3)),
        }));
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    [TestCase(Chest, 1, 1, PropUseButton.Use.KeyBox)]
    // A key box goes to its window whatever the level: the window tells.
    [TestCase(Chest, 3, 1, PropUseButton.Use.KeyBox)]
    [TestCase(Box, 1, 19, PropUseButton.Use.LevelTooLow)]
    [TestCase(Box, 1, 20, PropUseButton.Use.OpenBox)]
    [TestCase(Box, 3, 20, PropUseButton.Use.CountBoxes)]
    [TestCase(Stamina, 1, 1, PropUseButton.Use.Stamina)]
    [TestCase(Stamina, 2, 1, PropUseButton.Use.CountStamina)]
    [TestCase(Stone, 1, 1, PropUseButton.Use.Nothing)]
    [TestCase(Key, 4, 50, PropUseButton.Use.Nothing)]
    public void ATapChoosesByTheKindTheCountHeldAndTheLevel(int sid, int held, int level, PropUseButton.Use use)
    {
        Assert.AreEqual(use, PropUseButton.Choose(new Prop(sid, held), held, level));
    }

    // The bag has room for what boxes hold while a place is free, or when
    // the boxes opened are the whole stack, whose place they leave.
    [TestCase(3, 2, 1, false)]
    [TestCase(2, 2, 1, true)]
    [TestCase(2, 2, 2, false)]
    [TestCase(1, 1, 1, false)]
    public void TheBagsRoomForABoxsContents(int capacity, int held, int opened, bool overflows)
    {
        StorageManager m = StorageManager.GetInstance();
        List<Prop> props = new List<Prop> { new Prop(Box, held) };
        if (capacity > 1) props.Add(new Prop(Key, 1));
        m.props.Init(capacity, props);
        Assert.AreEqual(overflows, m.BoxWouldOverflow(m.GetProp(Box), opened));
    }
}
