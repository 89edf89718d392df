using NUnit.Framework;

// The chat column keeps its newest message in view and scrolls by whole
// lines: the line at the clip's top starts there and the newest ends above
// the clip's bottom. The clip holds 500 from the first line's top, 20 below
// the column's top.
[TestFixture]
public class ChatMessageListTests
{
    // Tops of the lines below the column's top, and the column's total.
    [TestCase(new float[0], 0f, 0f)]
    [TestCase(new[] { 20f, 120f, 220f }, 320f, 0f)]
    [TestCase(new[] { 20f, 270f }, 520f, 0f)]
    // 540 passes the view by 20: the first line goes out whole, the second
    // comes to the top.
    [TestCase(new[] { 20f, 270f, 290f }, 540f, 250f)]
    // Seven lines of 90: five stand whole in view, the first two go out
    // (their 180) and no part of the second stays at the top.
    [TestCase(new[] { 20f, 110f, 200f, 290f, 380f, 470f, 560f }, 650f, 180f)]
    // A newest line taller than the view shows from its top.
    [TestCase(new[] { 20f, 60f }, 660f, 40f)]
    public void TheColumnRisesByWholeLinesToShowTheNewest(float[] tops, float total, float overflow)
    {
        float got = ChatMessageList.Overflow(tops, total);
        Assert.AreEqual(overflow, got);
    }
}
