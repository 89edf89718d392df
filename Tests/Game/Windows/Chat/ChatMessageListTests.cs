using NUnit.Framework;

// The chat column keeps its newest message in view and scrolls by whole
// lines: the line it scrolls to takes the first line's place, 20 below the
// column's top, and the newest ends within the 500 below that which the
// clip holds above the input bar.
[TestFixture]
public class ChatMessageListTests
{
    // Tops of the lines below the column's top, the column's total, the
    // line at the top of the view and how far the column rises.
    [TestCase(new float[0], 0f, 0, 0f)]
    [TestCase(new[] { 20f, 120f, 220f }, 320f, 0, 0f)]
    [TestCase(new[] { 20f, 270f }, 520f, 0, 0f)]
    // 540 passes the view by 20: the first line goes out whole, the second
    // comes to the top.
    [TestCase(new[] { 20f, 270f, 290f }, 540f, 1, 250f)]
    // Seven lines of 90: five stand whole in view, the first two go out
    // and no part of the second stays at the top.
    [TestCase(new[] { 20f, 110f, 200f, 290f, 380f, 470f, 560f }, 650f, 2, 180f)]
    // A newest line taller than the view shows from its top.
    [TestCase(new[] { 20f, 60f }, 660f, 1, 40f)]
    public void TheColumnRisesByWholeLinesToShowTheNewest(float[] tops, float total, int first, float overflow)
    {
        Assert.AreEqual(first, ChatMessageList.FirstInView(tops, total));
        Assert.AreEqual(overflow, ChatMessageList.Overflow(tops, first));
    }
}
