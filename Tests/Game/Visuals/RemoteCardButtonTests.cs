// Another player's card made from the server's summary of it.
using NUnit.Framework;

[TestFixture]
public class RemoteCardButtonTests
{
    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        ConfigFixture.Reset();
        // Curve 2: level 1 from 0, 2 from 100, 3 from 300.
        ConfigFixture.Write(CardSampleManager.TableName,
            ModelWorld.CardRow(101, 1, ModelWorld.F(1, "Archer", 4, 2, 32, 3)) + "\n" + ModelWorld.CardRow(102, 2, ModelWorld.F(1, "Mage", 4, 2, 32, 5)));
        ConfigFixture.Write(LevelExpSampleManager.TableName, "2|0,100,300");
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private static RemoteCardButton Button()
    {
        return new RemoteCardButton { nameLabel = new UITextLabel(), levelLabel = new UITextLabel() };
    }

    // An unknown sample is outside data: no card, no throw, empty texts,
    // and a tap then asks for nothing.
    [Test]
    public void ASummaryOfAnUnknownCardLeavesThePlainFrame()
    {
        RemoteCardButton b = Button();
        b.SetCardInfo(new PvpOppInfoEntry(101, 150, 0, "c1", 0, 0));
        b.SetCardInfo(new PvpOppInfoEntry(987654, 0, 1, "c2", 0, 0));
        Assert.IsNull(b.card);
        Assert.AreEqual("", b.nameLabel.text);
        Assert.AreEqual("", b.levelLabel.text);
        Assert.IsFalse(RemoteCardButton.AsksDetails(false, b.card));
    }

    // A second summary replaces the card and every text; the level comes
    // from the summary's experience on the sample's curve.
    [Test]
    public void ASecondSummaryRepaintsTheButton()
    {
        RemoteCardButton b = Button();
        b.SetCardInfo(new PvpOppInfoEntry(101, 150, 0, "c1", 0, 0));
        Assert.AreEqual(101, b.card.sid);
        Assert.AreEqual("Archer", b.nameLabel.text);
        Assert.AreEqual("Lv.2", b.levelLabel.text);
        b.SetCardInfo(new PvpOppInfoEntry(102, 300, 0, "c2", 0, 0));
        Assert.AreEqual(102, b.card.sid);
        Assert.AreEqual("Mage", b.nameLabel.text);
        Assert.AreEqual("Lv.3", b.levelLabel.text);
    }

    // The early tutorial, or no card shown, sends nothing.
    [TestCase(true, true, false)]
    [TestCase(false, false, false)]
    [TestCase(false, true, true)]
    public void ATapAsksForTheDetailsOnlyPastTheTutorialsStepWithACard(bool beforeStep, bool withCard, bool asks)
    {
        Assert.AreEqual(asks, RemoteCardButton.AsksDetails(beforeStep, withCard ? new Card() : null));
    }
}
