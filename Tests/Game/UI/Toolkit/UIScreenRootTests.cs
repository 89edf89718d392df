using NUnit.Framework;

[TestFixture]
public class UIScreenRootTests
{
    // Screen sizes with the default screen-height style (320..1536): the
    // effective height and the pixel-size adjustment.
    [TestCase(480, 320, 320, 1f)]
    [TestCase(2048, 1536, 1536, 1f)]
    [TestCase(2048, 1600, 1536, 0.96f)]
    [TestCase(960, 240, 320, 320f / 240f)]
    [TestCase(640, 1, 320, 160f)]
    public void ScreenHeightStyle(int w, int h, int height, float adjustment)
    {
        UIScreenRoot root = new UIScreenRoot();
        Assert.AreEqual(height, root.EffectiveHeightFor(w, h));
        Assert.AreEqual(adjustment, root.ScaleForScreenHeight(h), 1e-6f);
    }

    [TestCase(UIScreenScaling.FixedHeight, 1536, 720f / 1536f)]
    [TestCase(UIScreenScaling.FixedHeightAlt, 480, 1.5f)]
    [TestCase(UIScreenScaling.FixedHeight, 1, 360f)]
    public void FixedStylesAlwaysUseTheFixedHeight(UIScreenScaling style, int h, float adjustment)
    {
        UIScreenRoot root = new UIScreenRoot { scaleMode = style };
        Assert.AreEqual(720, root.EffectiveHeightFor(2048, h));
        Assert.AreEqual(adjustment, root.ScaleForScreenHeight(h), 1e-6f);
    }

    [Test]
    public void PortraitShrinkComesAfterTheClamp()
    {
        UIScreenRoot root = new UIScreenRoot { portraitShrink = true };
        Assert.AreEqual(720, root.EffectiveHeightFor(320, 480));
        Assert.AreEqual(3072, root.EffectiveHeightFor(1024, 2048), "clamped to 1536, then doubled: past the maximum");
        Assert.AreEqual(480, root.EffectiveHeightFor(640, 480), "a landscape screen is not shrunk");
        Assert.AreEqual(1f, root.ScaleForScreenHeight(480), "the adjustment ignores the portrait option");
    }

    [TestCase(0f, 1f, 768, 1f, 384f)]
    [TestCase(0f, 0.5f, 768, 1f, 192f)]
    [TestCase(0.25f, 0.5f, 768, 0.5f, 96f)]
    public void PixelSizerSizesTheViewportInPixels(float y, float height, int screenH, float scaleY, float size)
    {
        Assert.AreEqual(size, UICameraPixelSizer.SizeFor(y, height, screenH, scaleY), 1e-4f);
    }
}
