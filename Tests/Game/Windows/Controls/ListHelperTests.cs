using NUnit.Framework;
using NuvraEngine;

// The rules of the helpers that sit beside the scrolling lists: the page
// stepper's wrap, the dial's lit pieces, face and colours, the sized
// layout's cells and the scroll arrows' polls.
[TestFixture]
public class ListHelperTests
{
    [TestCase(4, 5, false, 0, TestName = "ForwardFromTheLastChildWrapsToTheFirst")]
    [TestCase(0, 5, true, 4, TestName = "BackFromTheFirstChildWrapsToTheLast")]
    [TestCase(2, 5, false, 3, TestName = "ForwardFromAMiddleChild")]
    [TestCase(2, 5, true, 1, TestName = "BackFromAMiddleChild")]
    [TestCase(0, 1, false, 0, TestName = "ASingleChildStaysPut")]
    public void ThePageStepperWraps(int n, int count, bool back, int next)
    {
        Assert.AreEqual(next, PageStepper.StepIndex(n, count, back));
    }

    [TestCase(13, 3, 180f)]
    [TestCase(7, 7, 0f)]
    [TestCase(0, 0, 180f)]
    [TestCase(10, 0, 180f)]
    [TestCase(19, 9, 0f)]
    public void TheDialLightsValueModTenAndTurnsEveryFive(int value, int lit, float angle)
    {
        Assert.AreEqual(new object[] { lit, angle }, new object[] { StepDialView.LitPieces(value), StepDialView.FaceAngle(value) });
    }

    // The dial stands on a window's dark plate: its pieces not lit are blue
    // and read there as well as a caption does.
    [Test]
    public void TheDialsUnlitPiecesAreABlueThatReadsOnTheDarkPlate()
    {
        Color c = StepDialView.UnlitColor, plate = new Color(0.2f, 0.2f, 0.2f, 1f);
        Assert.That(c.b, Is.GreaterThan(c.r).And.GreaterThan(c.g), "blue");
        Assert.That(LegibilityCheck.Contrast(c, plate), Is.AtLeast(LegibilityCheck.LeastContrast));
    }

    private static Vector2[] Cells(int n, float w, float h)
    {
        Vector2[] s = new Vector2[n];
        for (int i = 0; i < n; i++) s[i] = new Vector2(w, h);
        return s;
    }

    [Test]
    public void AHorizontalLineOfThreeStartsTheFourthChildOneCellDown()
    {
        Vector2[] at = SizedChildLayout.Place(Cells(4, 100f, 50f), 0, 3, 0f, 0f);
        CollectionAssert.AreEqual(new[] { new Vector2(0f, 0f), new Vector2(100f, 0f), new Vector2(200f, 0f), new Vector2(0f, -50f) }, at);
    }

    [Test]
    public void GapsSeparateCellsAndLinesAndFollowEachChildsSize()
    {
        Vector2[] sizes = { new Vector2(100f, 40f), new Vector2(60f, 30f), new Vector2(80f, 20f) };
        CollectionAssert.AreEqual(new[] { new Vector2(0f, 0f), new Vector2(110f, 0f), new Vector2(0f, -35f) },
            SizedChildLayout.Place(sizes, 0, 2, 10f, 5f), "horizontal: a gap between cells, a line one height and one gap down");
        CollectionAssert.AreEqual(new[] { new Vector2(0f, -5f), new Vector2(0f, -50f), new Vector2(0f, -85f) },
            SizedChildLayout.Place(sizes, 1, 0, 10f, 5f), "vertical: the first child already one gap down");
    }

    [Test]
    public void TheArrowsFollowTheClipOffsetAndIgnoreAnUnchangedOne()
    {
        float last = 10000000f;
        bool back, forward;
        // The first poll always evaluates; at the start with more content
        // ahead only the forward arrow shows.
        Assert.AreEqual(ScrollHintArrows.Decision.Show, ScrollHintArrows.Decide(300f, 600f, 0f, 640f, 4f, 0f, ref last, out back, out forward));
        Assert.AreEqual(new[] { false, true }, new[] { back, forward });
        Assert.AreEqual(ScrollHintArrows.Decision.Unchanged, ScrollHintArrows.Decide(300f, 600f, 0f, 640f, 4f, 0f, ref last, out back, out forward));
        // Scrolled to the far edge: only the back arrow.
        Assert.AreEqual(ScrollHintArrows.Decision.Show, ScrollHintArrows.Decide(300f, 600f, 570f, 640f, 4f, 0f, ref last, out back, out forward));
        Assert.AreEqual(new[] { true, false, }, new[] { back, forward });
        Assert.AreEqual(570f, last);
        // Content that is not past the origin hides both, whatever the offset.
        Assert.AreEqual(ScrollHintArrows.Decision.HideBoth, ScrollHintArrows.Decide(0f, 600f, 10f, 640f, 4f, 0f, ref last, out back, out forward));
    }
}
