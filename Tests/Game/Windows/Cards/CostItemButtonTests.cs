using NUnit.Framework;

// A price's colour and whether it can be paid: the player holds 1000
// money, 20 gems and two breakthrough stones.
[TestFixture]
public class CostItemButtonTests
{
    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        ConfigFixture.CopyGenerated(PropSampleManager.TableName);
        Player p = PlayerManager.GetInstance().player;
        p.currency1 = 1000;
        p.currency2 = 20;
        StorageManager.GetInstance().props.Hold(new Prop(71150, 2));
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    [TestCase(1, 0, 1000, true, "[ffffff]1000")]
    [TestCase(1, 0, 1001, false, "[ff7070]1001")]
    [TestCase(2, 0, 21, false, "[ff7070]21")]
    [TestCase(3, 71150, 2, true, "[ffffff]2/2")]
    [TestCase(3, 71150, 3, false, "[ff7070]2/3")]
    [TestCase(3, 71151, 1, false, "[ff7070]0/1")]
    public void APriceIsDrawnInTheColourOfWhetherItCanBePaid(int kind, int sid, int amount, bool affordable, string text)
    {
        CostItemButton b = new CostItemButton { amountLabel = new UITextLabel() };
        b.SetFromRecord(new CardRuleMaterial(kind + "," + sid + "," + amount));
        Assert.AreEqual(affordable, b.CanAfford());
        Assert.AreEqual(text, b.amountLabel.text);
    }
}
