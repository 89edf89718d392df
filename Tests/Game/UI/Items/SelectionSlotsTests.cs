using NUnit.Framework;
using static ModelWorld;

// The picking cells of the sell, break-down and dismantling screens: a tap
// adds the cell's card or piece to its window's selection and a second tap
// takes it out; the sell screen keeps cards and pieces in one selection,
// where a piece never stands for a card; a shown cell mirrors its window's
// selection. The long presses and the dismantling cells' picks run in the
// sell screen's roads.
[TestFixture]
public class SelectionSlotsTests
{
    private Card card;
    private Equip piece;

    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        RecordingMaskWindow.Install();
        ConfigFixture.Reset();
        Write(new[] { CardRow(9, 0, null) }, new[] { EquipRow(601, 1, new[] { 0, 30, 0, 0, 0 }, null, F(20, "0")) }, null, null);
        card = new Card { uid = "c9", sid = 9 };
        piece = new Equip("e1", 601, 0, 0, 0);
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    [Test]
    public void ACardCellsTapsPickAndLetGoInTheBreakDownAndSellScreens()
    {
        ResolveWindow resolve = new ResolveWindow();
        ResolveCardSlot resolveCell = new ResolveCardSlot { ownerWindow = resolve };
        resolveCell.Bind(card);
        SellWindow sell = new SellWindow();
        SellCardSlot sellCell = new SellCardSlot { ownerWindow = sell };
        sellCell.Bind(card);
        var cases = new[]
        {
            new { cell = (CardSelectionSlot)resolveCell, holds = (System.Func<bool>)(() => resolve.IsSelected(card)) },
            new { cell = (CardSelectionSlot)sellCell, holds = (System.Func<bool>)(() => sell.IsSelected(card)) },
        };
        foreach (var c in cases)
        {
            Assert.IsFalse(c.cell.isSelected, c.cell.GetType().Name);
            c.cell.DoClickCallback();
            Assert.AreEqual(new[] { true, true }, new[] { c.cell.isSelected, c.holds() }, c.cell.GetType().Name + " picked");
            c.cell.DoClickCallback();
            Assert.AreEqual(new[] { false, false }, new[] { c.cell.isSelected, c.holds() }, c.cell.GetType().Name + " let go");
        }
        // A cell shown again mirrors the selection it finds.
        resolve.AddSelected(card);
        resolveCell.Bind(card);
        Assert.IsTrue(resolveCell.isSelected);
        resolveCell.Show(null);
        Assert.IsFalse(resolveCell.isSelected);
    }

    [Test]
    public void TheSellScreensPieceAndCardCellsKeepOneSelectionWithoutStandingForEachOther()
    {
        SellWindow sell = new SellWindow();
        SellEquipSlot pieceCell = new SellEquipSlot { ownerWindow = sell };
        pieceCell.Bind(piece);
        SellCardSlot cardCell = new SellCardSlot { ownerWindow = sell };
        cardCell.Bind(card);
        pieceCell.DoClickCallback();
        cardCell.Bind(card);
        Assert.AreEqual(new[] { true, true, false }, new[] { pieceCell.isSelected, sell.IsSelected(piece), cardCell.isSelected });
        cardCell.DoClickCallback();
        pieceCell.DoClickCallback();
        Assert.AreEqual(new[] { false, true }, new[] { sell.IsSelected(piece), sell.IsSelected(card) });
    }

    // A piece to sell says its level as the dismantling screen says it.
    [Test]
    public void ASellingCellCaptionsItsPiecesLevelAndEmptiesForNone()
    {
        SellEquipSlot cell = new SellEquipSlot { ownerWindow = new SellWindow(), levelLabel = new UITextLabel() };
        cell.Bind(piece);
        Assert.AreEqual("Lv." + piece.level, cell.levelLabel.text);
        cell.Show(null);
        Assert.AreEqual("", cell.levelLabel.text);
    }

    [Test]
    public void ADismantlingCellShowsTheWindowsPickAndEmptiesForNone()
    {
        EquipResolveWindow window = new EquipResolveWindow();
        ResolveEquipSlot cell = new ResolveEquipSlot { ownerWindow = window, levelLabel = new UITextLabel() };
        cell.Bind(piece);
        Assert.AreEqual(new object[] { false, "Lv." + piece.level }, new object[] { cell.isSelected, cell.levelLabel.text });
        window.Select(piece);
        cell.Bind(piece);
        Assert.AreEqual(new object[] { true, piece }, new object[] { cell.isSelected, cell.equip });
        cell.Show(null);
        Assert.AreEqual(new object[] { false, null, "" }, new object[] { cell.isSelected, cell.equip, cell.levelLabel.text });
    }
}
