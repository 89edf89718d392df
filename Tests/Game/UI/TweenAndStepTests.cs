using System;
using NUnit.Framework;

[TestFixture]
public class TweenAndStepTests
{
    private static NumberTween Number(string shown, int to)
    {
        NumberTween t = new NumberTween { label = new UITextLabel { text = shown } };
        t.Retarget(to);
        return t;
    }

    [TestCase("100", 200, 0.5f, "150")]
    [TestCase("100", 200, 0.999f, "199")]
    [TestCase("100", 200, 1f, "200")]
    [TestCase("", 10, 0.5f, "5")]
    [TestCase("10", 0, 0.05f, "9")]
    [TestCase("10", 0, 0.15f, "8")]
    [TestCase("10", 0, 2f, "0")]
    // A label that shows a word in place of a number counts from 0.
    [TestCase("Max", 10, 0.5f, "5", TestName = "AWordShownCountsFromZero")]
    public void NumberTweensTruncateTowardZero(string shown, int to, float factor, string expected)
    {
        NumberTween t = Number(shown, to);
        t.SampleAt(factor, factor >= 1f);
        Assert.AreEqual(expected, t.label.text);
    }

    [Test]
    public void FloatTweensInterpolateAndTheMeterClamps()
    {
        FloatTween t = new FloatTween { meter = new UIProgressMeter { value = 0.2f } };
        t.Retarget(0.6f);
        t.SampleAt(0.5f, false);
        Assert.AreEqual(0.4f, t.meter.value, 1e-6);
        t.Retarget(3f);
        t.SampleAt(1f, true);
        Assert.AreEqual(1f, t.meter.value);
    }

    [TestCase(0, 0)]
    [TestCase(1, 1)]
    [TestCase(4, 4)]
    [TestCase(6, 4)]
    [TestCase(-1, 0)]
    public void StepIndicatorShowsTheLastStepsReached(int level, int reached)
    {
        StepIndicator steps = new StepIndicator();
        steps.sprites = new[] { new UIAtlasSprite(), new UIAtlasSprite(), new UIAtlasSprite(), new UIAtlasSprite() };
        steps.SetLevel(level);
        for (int i = 0; i < 4; i++)
            Assert.AreEqual(i >= 4 - reached ? StepIndicator.ReachedSprite : StepIndicator.EmptySprite, steps.sprites[i].spriteName, "sprite " + i);
        new StepIndicator().SetLevel(2);
    }

    [Test]
    public void ASpriteNameChangeMarksTheWidgetAndAnEmptyNameIsStoredEmpty()
    {
        UIAtlasSprite sprite = new UIAtlasSprite();
        sprite.changed = false;
        sprite.spriteName = null;
        Assert.AreEqual(new object[] { "", false }, new object[] { sprite.spriteName, sprite.IsChanged });
        sprite.spriteName = "a";
        Assert.AreEqual(new object[] { "a", true }, new object[] { sprite.spriteName, sprite.IsChanged });
    }
}
