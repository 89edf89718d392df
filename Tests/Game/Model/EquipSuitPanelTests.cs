using NUnit.Framework;

[TestFixture]
public class EquipSuitPanelTests
{
    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        ConfigFixture.UseGeneratedTables();
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    [TestCase(10000999, 2, 1, false)]
    [TestCase(10000999, 2, 2, true)]
    [TestCase(10001000, 2, 4, false)]
    [TestCase(10001000, 4, 5, true)]
    public void OrdinarySuitsLightLinePerLineAndWholeSuitsAllOrNothing(int suit, int pieces, int worn, bool active)
    {
        Assert.AreEqual(active, EquipSuitPanel.IsLineActive(suit, pieces, worn));
    }

    [Test]
    public void ASuitShowsItsPiecesAndItsBonusesLitWithoutAWearer()
    {
        EquipSetSample suit = EquipSetSampleManager.GetInstance().GetSample(1);
        Equip e = new Equip { uid = "e1", sid = suit.pieces[0] };
        EquipSuitPanel panel = new EquipSuitPanel();
        panel.SetEquip(e, suit);
        Assert.IsTrue(panel.suitPanelShown && !panel.specialPanelShown);
        StringAssert.Contains(suit.name, panel.title);
        Assert.AreEqual(EquipSampleManager.GetInstance().GetSample(suit.pieces[1]).name, panel.pieceNames[1]);
        Assert.IsNull(panel.pieceNames[suit.pieces.Length], "positions past the suit stay empty");
        Assert.IsTrue(panel.bonusLines[0].active, "without a wearer every line is lit");
        StringAssert.Contains(TextTableManager.GetInstance().GetText(EquipSuitPanel.PieceCountKeyPrefix + 2), panel.bonusLines[0].text);
        Assert.AreEqual("", panel.bonusLines[1].text, "a suit with one bonus fills one line");
    }
}
