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

    // Along the reading direction: the content's start and end, the view's
    // start and end, the margin past the end.
    [TestCase(0f, 1200f, 0f, 640f, 0f, false, true, TestName = "AtTheStartWithMoreAheadOnlyForward")]
    [TestCase(-560f, 640f, 0f, 640f, 0f, true, false, TestName = "AtTheFarEndOnlyBack")]
    [TestCase(-300f, 900f, 0f, 640f, 0f, true, true, TestName = "MidwayBoth")]
    [TestCase(0f, 600f, 0f, 640f, 0f, false, false, TestName = "ContentThatFitsNeither")]
    [TestCase(20f, 600f, 0f, 640f, 0f, false, false, TestName = "ContentStartingInsideTheViewHasNothingBefore")]
    [TestCase(0f, 660f, 0f, 640f, 24f, false, false, TestName = "AnOverhangWithinTheMarginIsNoMore")]
    [TestCase(0f, 700f, 0f, 640f, 24f, false, true, TestName = "AnOverhangPastTheMarginIsMore")]
    [TestCase(-20f, 600f, 0f, 640f, 24f, false, false, TestName = "AnOverhangBeforeTheStartWithinTheMarginIsNoMore")]
    [TestCase(-30f, 600f, 0f, 640f, 24f, true, false, TestName = "AnOverhangBeforeTheStartPastTheMarginIsMore")]
    public void TheArrowsShowWhatLiesBeyondTheView(float contentStart, float contentEnd, float viewStart, float viewEnd, float margin,
        bool back, bool forward)
    {
        float lastOffset = 10000000f, lastLength = -1f;
        bool b, f;
        Assert.AreEqual(ScrollHintArrows.Decision.Show,
            ScrollHintArrows.Decide(contentStart, contentEnd, viewStart, viewEnd, margin, ref lastOffset, ref lastLength, out b, out f));
        Assert.AreEqual(new[] { back, forward }, new[] { b, f });
    }

    [Test]
    public void TheArrowsIgnoreAnUnchangedViewButNotARebuiltList()
    {
        float lastOffset = 10000000f, lastLength = -1f;
        bool back, forward;
        ScrollHintArrows.Decide(0f, 1200f, 0f, 640f, 0f, ref lastOffset, ref lastLength, out back, out forward);
        Assert.AreEqual(ScrollHintArrows.Decision.Unchanged,
            ScrollHintArrows.Decide(0f, 1200f, 0f, 640f, 0f, ref lastOffset, ref lastLength, out back, out forward), "the same view and content");
        // Another group's shorter list, laid out from the same start.
        Assert.AreEqual(ScrollHintArrows.Decision.Show,
            ScrollHintArrows.Decide(0f, 500f, 0f, 640f, 0f, ref lastOffset, ref lastLength, out back, out forward));
        Assert.AreEqual(new[] { false, false }, new[] { back, forward }, "the shorter list fits");
    }
}
