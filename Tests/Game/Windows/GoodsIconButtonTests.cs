using NUnit.Framework;

// The goods icon's rules: the count text and its size where the icon is
// drawn small, which content a redraw draws first, when the count shows,
// the card picture's size and the glow for a quality.
[TestFixture]
public class GoodsIconButtonTests
{
    [TestCase(999999, "x999999")]
    [TestCase(1000000, "x1M")]
    [TestCase(1234567, "x1.23M")]
    [TestCase(10000000, "x10M")]
    [TestCase(2147483647, "x2.15B")]
    [TestCase(15, "x15")]
    [TestCase(0, "x0")]
    [TestCase(-5, "x-5")]
    [TestCase(-2000000, "x-2000000")]
    public void TheCountIsWrittenInFullBelowAMillionAndShortenedFromIt(int count, string text)
    {
        Assert.AreEqual(text, GoodsIconButton.CountText(count));
    }

    // Equipment, star soul, prop, prize, icon path, card, card sample: the
    // first one set is drawn.
    [TestCase(true, true, true, true, true, true, true, GoodsIconButton.Content.Equip)]
    [TestCase(false, true, true, true, true, true, true, GoodsIconButton.Content.StarSoul)]
    [TestCase(false, false, true, true, true, true, true, GoodsIconButton.Content.Prop)]
    [TestCase(false, false, false, true, true, true, true, GoodsIconButton.Content.Prize)]
    [TestCase(false, false, false, false, true, true, true, GoodsIconButton.Content.IconPath)]
    [TestCase(false, false, false, false, false, true, true, GoodsIconButton.Content.Card)]
    [TestCase(false, false, false, false, false, false, true, GoodsIconButton.Content.CardSample)]
    [TestCase(false, false, false, false, false, false, false, GoodsIconButton.Content.None)]
    public void ARedrawDrawsTheFirstContentInItsOrder(bool equip, bool soul, bool prop, bool prize, bool path, bool card, bool sample, GoodsIconButton.Content drawn)
    {
        Assert.AreEqual(drawn, GoodsIconButton.FirstContent(equip, soul, prop, prize, path, card, sample));
    }

    [Test]
    public void SettersKeepTheOtherContentUntilReset()
    {
        GoodsIconButton b = new GoodsIconButton();
        b.SetIcon("icon/1", 3);
        Assert.AreEqual(GoodsIconButton.Content.IconPath, b.Shown());
        b.Reset();
        Assert.AreEqual(GoodsIconButton.Content.None, b.Shown());
        Assert.AreEqual(GoodsIconButton.DefaultQuality, b.GetQuality());
    }

    [TestCase(GoodsIconButton.LabelName, 0, true, true)]
    [TestCase(GoodsIconButton.LabelName, 0, false, false)]
    [TestCase(GoodsIconButton.LabelName, 2, false, true)]
    [TestCase(GoodsIconButton.LabelHidden, 5, false, false)]
    [TestCase(GoodsIconButton.LabelHidden, 5, true, false)]
    public void TheCountShowsAboveZeroOrInTheStrengtheningWindow(int mode, int count, bool inStrengthening, bool shown)
    {
        Assert.AreEqual(shown, GoodsIconButton.CountShown(mode, count, inStrengthening));
    }

    [TestCase(false, false, 11429, 80)]
    [TestCase(false, false, 11430, 80)]
    [TestCase(false, false, 101, 100)]
    [TestCase(true, true, 11429, 68)]
    [TestCase(true, false, 11429, 80)]
    [TestCase(true, false, 101, 80)]
    public void ACardsPictureIsSizedByItsWindow(bool owner, bool vip, int sid, int size)
    {
        Assert.AreEqual(size, GoodsIconButton.CardIconSize(owner, vip, sid));
    }

    // An icon drawn small writes its count at 12 px or more on the screen,
    // in less than half its frame's height; at full size or larger the
    // prefab's count stays.
    [TestCase(0.4f)]
    [TestCase(0.55f)]
    [TestCase(0.6f)]
    [TestCase(0.82f)]
    public void ACountDrawnSmallStillReads(float scale)
    {
        int font = GoodsIconButton.CountFontFor(16, scale, 100);
        Assert.GreaterOrEqual(font * scale, 12f - 0.001f);
        Assert.Less(font, 50);
    }

    [TestCase(1f)]
    [TestCase(1.4f)]
    [TestCase(0f)]
    public void ACountAtFullSizeKeepsItsFont(float scale)
    {
        Assert.AreEqual(16, GoodsIconButton.CountFontFor(16, scale, 100));
    }

    [TestCase(2, 4, -1)]
    [TestCase(3, 4, 0)]
    [TestCase(6, 4, 3)]
    [TestCase(7, 4, -1)]
    [TestCase(5, 1, -1)]
    public void AQualityFromThreeHasTheGlowOfItsPlace(int quality, int prefabs, int index)
    {
        Assert.AreEqual(index, GoodsIconButton.EffectIndex(quality, prefabs));
    }
}
