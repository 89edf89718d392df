using System.Collections.Generic;
using NUnit.Framework;

// The turning card ring's slot queries, shade and depth, and the EXP its
// cards give.
[TestFixture]
public class RingCardTests
{
    private static RingCardGroup Ring(params Card[] shown)
    {
        RingCardGroup ring = new RingCardGroup();
        ring.slots = new RingCardButton[shown.Length];
        for (int i = 0; i < shown.Length; i++) ring.slots[i] = new RingCardButton { card = shown[i] };
        return ring;
    }

    private static Card Card(string uid, long exp = 0, long skillExp = 0)
    {
        Card c = new Card { uid = uid, exp = exp };
        if (skillExp > 0) c.skills1 = new[] { new Skill { exp = skillExp } };
        return c;
    }

    [Test]
    public void TheRingFillsInPlainOrderAndFindsTheSlotHoldingACard()
    {
        Card a = Card("a"), b = Card("b");
        RingCardGroup ring = Ring(a, b, null, null);
        Assert.AreSame(ring.slots[2], ring.GetFreeSlot());
        Assert.AreSame(ring.slots[1], ring.FindSlotByCard(b));
        // Another object of the same uid is not the shown card.
        Assert.IsNull(ring.FindSlotByCard(Card("b")));
        Assert.AreSame(ring.slots[2], ring.FindSlotHolding(null));
        Assert.IsFalse(ring.IsFull());
        Assert.IsFalse(ring.IsEmpty());
        Assert.AreEqual("a,b", ring.GetMaterialUidText());

        RingCardGroup full = Ring(a, b);
        Assert.IsNull(full.GetFreeSlot());
        Assert.IsTrue(full.IsFull());
        RingCardGroup none = Ring();
        Assert.IsTrue(none.IsFull() && none.IsEmpty());
    }

    // Nearer slots (more negative local z) sort above and shade lighter:
    // 0.7 at the back, white at the front.
    [TestCase(0f, 0, 0.7f)]
    [TestCase(-118.5f, 118, 0.8494f)]
    [TestCase(-237f, 237, 1f)]
    public void ASlotsDepthAndShadeFollowItsPlaceOnTheRing(float localZ, int depth, float shade)
    {
        Assert.AreEqual(depth, RingCardGroup.DepthOf(localZ));
        Assert.AreEqual(shade, RingCardButton.ShadeFor(depth), 1e-4f);
    }

    [Test]
    public void MaterialExpIsTheBasePlusATenthOfTheSkillsTimesTheVipRate()
    {
        List<Card> one = new List<Card> { Card("a", 0, 50) };
        Assert.AreEqual(105, RingCardGroup.MaterialExp(one, 0, level => 2000));
        // VIP level 1 with a 20 % card-EXP bonus.
        Assert.AreEqual(126, RingCardGroup.MaterialExp(one, 1, level => 2000));
    }

    [Test]
    public void InheritedExpTruncatesEachCardsShareOnItsOwn()
    {
        // 12345 at a rate of 5000 gives 6172, twice over 12344 and not 12345.
        Assert.AreEqual(6172, RingCardGroup.InheritedExp(new List<Card> { Card("a", 12345) }));
        Assert.AreEqual(12344, RingCardGroup.InheritedExp(new List<Card> { Card("a", 12345), Card("b", 12345) }));
    }
}
