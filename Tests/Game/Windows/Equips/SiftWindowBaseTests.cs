using NUnit.Framework;

// When a filter's confirm counts as a change of the stored conditions:
// nothing is checked on the filters here, so only what is stored decides.
[TestFixture]
public class SiftWindowBaseTests
{
    private static SortCondition Stored(params Condition[] sift)
    {
        return new SortCondition { siftConditions = sift, sortCondition = new Condition(Condition.SortType) };
    }

    private static Condition Empty(int type) { return new Condition(type); }

    private static readonly Condition Missing = null;

    [Test]
    public void TheStoredSiftConditionsDecideWhetherTheFilterChanged()
    {
        SiftCardWindow card = new SiftCardWindow { conditions = Stored(Empty(SiftCardWindow.TypeType), Empty(SiftCardWindow.QualityType)) };
        Assert.IsFalse(card.HasSiftChanged());
        Assert.IsFalse(card.HasSortChanged());

        // A stored value no toggle holds any more, a type the filter has no
        // group for, and nothing stored at all are each a change.
        card.conditions = Stored(new Condition(SiftCardWindow.QualityType, new[] { 3 }));
        Assert.IsTrue(card.HasSiftChanged());
        card.conditions = Stored(Empty(SiftPropWindow.UseType));
        Assert.IsTrue(card.HasSiftChanged());
        card.conditions = Stored();
        Assert.IsTrue(card.HasSiftChanged());
        card.conditions = new SortCondition { sortCondition = new Condition(Condition.SortType, new[] { 2 }) };
        Assert.IsTrue(card.HasSortChanged());
    }

    // A stored condition that is missing is a change for the card and the
    // equipment filters; the prop filter passes over it.
    [Test]
    public void AMissingStoredConditionIsAChangeButForTheProps()
    {
        SiftCardWindow card = new SiftCardWindow { conditions = Stored(Missing, Empty(SiftCardWindow.QualityType)) };
        SiftEquipWindow equip = new SiftEquipWindow { conditions = Stored(Missing, Empty(SiftEquipWindow.KindType)) };
        SiftPropWindow prop = new SiftPropWindow { conditions = Stored(Missing, Empty(SiftPropWindow.UseType)) };
        Assert.IsTrue(card.HasSiftChanged());
        Assert.IsTrue(equip.HasSiftChanged());
        Assert.IsFalse(prop.HasSiftChanged());
    }

    [Test]
    public void EachFilterBuildsOneConditionPerGroupInItsOwnOrder()
    {
        Assert.AreEqual(new[] { SiftCardWindow.TypeType, SiftCardWindow.QualityType }, Types(new SiftCardWindow().BuildSiftConditions()));
        Assert.AreEqual(new[] { SiftEquipWindow.KindType, SiftEquipWindow.QualityType, SiftEquipWindow.PartType },
                        Types(new SiftEquipWindow().BuildSiftConditions()));
        Assert.AreEqual(new[] { SiftPropWindow.UseType, SiftPropWindow.QualityType }, Types(new SiftPropWindow().BuildSiftConditions()));
        Assert.IsNull(new SiftPropWindow().BuildConditionOfType(SiftEquipWindow.PartType));
    }

    private static int[] Types(Condition[] built)
    {
        int[] types = new int[built.Length];
        for (int i = 0; i < built.Length; i++) types[i] = built[i].conditionType;
        return types;
    }
}
