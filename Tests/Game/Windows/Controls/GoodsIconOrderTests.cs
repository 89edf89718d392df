using System;
using NUnit.Framework;

// The goods icons' order: quality high to low, then kind code high to low.
[TestFixture]
public class GoodsIconOrderTests
{
    // Kind codes: 0 prop, 1 card, 2 equipment, 3 star soul.
    [TestCase(4, 2, 4, 0, -1, TestName = "EquipmentBeforeAPropOfTheSameQuality")]
    [TestCase(4, 0, 4, 2, 1, TestName = "APropAfterEquipmentOfTheSameQuality")]
    [TestCase(4, 3, 4, 3, 0, TestName = "SameQualityAndKindAreEqual")]
    [TestCase(5, 0, 4, 3, -1, TestName = "HigherQualityFirstWhateverTheKind")]
    [TestCase(1, 3, 6, 0, 1, TestName = "LowerQualityAfter")]
    public void IconsSortByQualityThenKind(int qa, int ka, int qb, int kb, int expected)
    {
        Assert.AreEqual(expected, GoodsIconOrder.CompareValues(qa, ka, qb, kb));
    }

    [Test]
    public void NullsGoLastAndOtherObjectsAreEqual()
    {
        GoodsIconOrder order = new GoodsIconOrder();
        Assert.AreEqual(1, order.Compare(null, "x"));
        Assert.AreEqual(-1, order.Compare("x", null));
        Assert.AreEqual(0, order.Compare("x", 3));
    }
}
