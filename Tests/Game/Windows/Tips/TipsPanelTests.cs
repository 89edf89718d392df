// The tips panels' sizing and placing: the width limit on a text counted as
// squares of its font size, the moves from an anchor by their kinds, the
// left edge at a touch kept on the screen, the place against a held control
// clear of its window's words, the background around the labels and the
// panel that goes when its press has ended before it opened.
using NUnit.Framework;
using NuvraEngine;

[TestFixture]
public class TipsPanelTests
{
    [SetUp]
    public void SetUp() { TestWorld.Reset(); }

    private static UITextLabel Label(int fontSize, int width, int height)
    {
        UITextLabel l = new UITextLabel();
        l.overflowMode = UITextLabel.Overflow.Shrink;
        l.fontSize = fontSize;
        l.width = width;
        l.height = height;
        return l;
    }

    // Twelve characters at 20 are counted 240 wide.
    [TestCase(200, true, UITextLabel.Overflow.GrowHeight, 200)]
    [TestCase(240, false, UITextLabel.Overflow.Shrink, 100)]
    [TestCase(239, true, UITextLabel.Overflow.GrowHeight, 239)]
    public void ATextPastItsLimitWrapsAtTheLimit(int limit, bool wraps, UITextLabel.Overflow mode, int width)
    {
        UITextLabel l = Label(20, 100, 30);
        Assert.AreEqual(wraps, NormalTips.ApplyWidthLimit(l, "twelve chars", 20, limit));
        Assert.AreEqual(new object[] { mode, width }, new object[] { l.overflowMode, l.width });
    }

    [TestCase(0, 0, 0, 0, -100, 40)]
    [TestCase(1, 1, 5, -5, -196, 76)]
    [TestCase(2, 2, 7, 9, 7, 9)]
    [TestCase(3, -1, 7, 9, 0, 0)]
    public void APanelMovesFromItsAnchorByItsKinds(int h, int v, int ox, int oy, float x, float y)
    {
        Vector2 move = NormalTips.AnchorOffset(h, v, 201, 81, ox, oy);
        Assert.AreEqual(new[] { x, y }, new[] { move.x, move.y });
    }

    // A 300-wide panel: at the right edge its left side is 320 - 300; at
    // the left edge the screen's edge; in the middle centred on the touch.
    [TestCase(300f, 20f)]
    [TestCase(-300f, -320f)]
    [TestCase(10f, -140f)]
    public void APanelAtATouchStaysOnTheScreen(float touchX, float left)
    {
        Assert.AreEqual(left, NormalTips.TouchLeft(touchX, 300));
    }

    // An 80-high panel against a held control: above it by 20 where the
    // screen's top leaves room, below it by 20 near the top, and for a
    // control as tall as the screen its bottom on the screen's bottom; a
    // touch alone (no height) rises 20 above the finger.
    [TestCase(-100f, -40f, 60f)]
    [TestCase(380f, 440f, 360f)]
    [TestCase(0f, 0f, 100f)]
    [TestCase(470f, 470f, 450f)]
    [TestCase(-470f, 470f, -400f)]
    public void APanelAgainstAHeldControlClearsItAndStaysOnTheScreen(float bottom, float top, float panelTop)
    {
        Assert.AreEqual(panelTop, NormalTips.TipsTop(bottom, top, 80));
    }

    // An 80-high panel 100 wide at x 0 held against a control from -40 to
    // 0, among its window's words: a caption over the control, a title over
    // the caption, words beside the panel, words filling the space up to
    // the screen's top, and words below the control as well.
    private static readonly Rect Caption = new Rect(10, 30, 60, 20);
    private static readonly Rect Title = new Rect(0, 120, 100, 30);
    private static readonly Rect Beside = new Rect(120, 20, 80, 60);
    private static readonly Rect UpToTheTop = new Rect(-50, 10, 200, 470);
    private static readonly Rect Below = new Rect(0, -150, 100, 40);
    private static readonly object[] WordsAroundTheControl =
    {
        new object[] { new Rect[0], 100f },
        new object[] { new[] { Beside }, 100f },
        new object[] { new[] { Caption }, 136f },
        new object[] { new[] { Caption, Title }, 236f },
        new object[] { new[] { UpToTheTop }, -60f },
        new object[] { new[] { UpToTheTop, Below }, -156f },
        new object[] { new[] { UpToTheTop, new Rect(0, -480, 100, 400) }, 100f },
    };

    [TestCaseSource("WordsAroundTheControl")]
    public void APanelAgainstAHeldControlStandsClearOfItsWindowsWords(Rect[] words, float top)
    {
        Assert.AreEqual(top, NormalTips.ClearTop(0f, 100, 80, -40f, 0f, words));
    }

    [Test]
    public void TheBackgroundsAreSizedAroundTheirLabels()
    {
        NormalTips plain = new NormalTips { background = Label(10, 1, 1), textLabel = Label(20, 100, 30) };
        plain.SetText("twelve chars", 200);
        Assert.AreEqual(new object[] { "twelve chars", 220, 50 }, new object[] { plain.textLabel.text, plain.background.width, plain.background.height },
            "the wrapped label's 200 and the margins of 10");

        PassiveSkillTips passive = new PassiveSkillTips
        {
            background = Label(10, 1, 1), textLabel = Label(20, 80, 20), sideLabel = Label(20, 40, 20), bodyLabel = Label(20, 100, 60),
        };
        passive.SetUp(new[] { "Guard", "Lv.2" });
        Assert.AreEqual(new object[] { "Guard", "Lv.2", "", 120, 60 },
            new object[] { passive.textLabel.text, passive.sideLabel.text, passive.bodyLabel.text, passive.background.width, passive.background.height },
            "a short array leaves the body empty; the side stands under the name, as wide as the widest row, and the panel ends under it");
        passive.SetUp(new[] { "Guard", "Lv.2", "Blocks a blow" });
        Assert.AreEqual(120, passive.background.height, "a body adds its height under the side row");

        TitledTips titled = new TitledTips { background = Label(10, 1, 1), textLabel = Label(20, 60, 20), bodyLabel = Label(20, 90, 40) };
        titled.bodyLabel.text = "old";
        titled.SetUp(new[] { "Title", "" });
        Assert.AreEqual(new object[] { "", UITextLabel.Overflow.Shrink, 90, 110, 80 },
            new object[] { titled.bodyLabel.text, titled.bodyLabel.overflowMode, titled.bodyLabel.width, titled.background.width, titled.background.height },
            "an empty body keeps the body's settings and clears its text");
        titled.SetUp(new[] { "Title", "a body longer than ten squares" });
        Assert.AreEqual(new object[] { UITextLabel.Overflow.GrowHeight, 200 }, new object[] { titled.bodyLabel.overflowMode, titled.bodyLabel.width },
            "a long body wraps at the panel's width, measured by the title's font");
    }

    // The beast panel's body: 23 below the title's bottom without the bar,
    // 50 below the bar with it; its height runs from the title to the
    // body's bottom, truncated.
    [TestCase(false, 0f, 40f, 20, -3f, 83)]
    [TestCase(true, -10.5f, 40f, 20, -60.5f, 140)]
    public void TheBeastPanelsBodySitsBelowTheTitleOrTheBar(bool bar, float barY, float titleY, int titleHeight, float bodyY, int height)
    {
        float y = BeastSkillTips.BodyY(bar, barY, titleY, titleHeight);
        Assert.AreEqual(bodyY, y);
        Assert.AreEqual(height, BeastSkillTips.BackgroundHeight(titleY, y, 20, 10));
    }

    [Test]
    public void APanelOpenedAfterItsPressEndedGoesAtOnce()
    {
        NormalTips kept = TestWorld.Open<NormalTips>();
        NormalTips held = null;
        kept.KeepOrClose(true, delegate(NormalTips t) { held = t; });
        Assert.AreSame(kept, held);
        Assert.IsFalse(kept.isDestroyed);
        NormalTips late = TestWorld.Open<NormalTips>();
        late.KeepOrClose(false, delegate { Assert.Fail("a released press keeps nothing"); });
        Assert.IsTrue(late.isDestroyed);
    }
}
