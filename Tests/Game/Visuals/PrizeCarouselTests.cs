using NUnit.Framework;

[TestFixture]
public class PrizeCarouselTests
{
    [TestCase(0f, 1f)]
    [TestCase(450f, 0.5f)]
    [TestCase(-450f, 0.5f)]
    [TestCase(900f, 0f)]
    [TestCase(-1200f, 0f)]
    public void ASlotShrinksWithItsDistanceFromTheMiddle(float x, float scale)
    {
        Assert.AreEqual(scale, PrizeCarousel.ScaleAt(x), 1e-6);
    }

    // The right slot starts on the third prize; each wrap shows the next,
    // round to the first.
    [TestCase(3, new[] { 0, 1, 2, 0, 1, 2 })]
    [TestCase(10, new[] { 3, 4, 5, 6, 7, 8, 9, 0, 1, 2 })]
    public void TheWrapsRunThroughThePrizesInOrder(int count, int[] shown)
    {
        int index = 2;
        foreach (int expected in shown)
        {
            index = PrizeCarousel.NextIndex(index, count);
            Assert.AreEqual(expected, index);
        }
    }
}
