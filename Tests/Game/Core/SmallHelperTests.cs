// The joined text lists and the lucky-draw entry icons.
using System;
using System.Collections.Generic;
using NUnit.Framework;

[TestFixture]
public class SmallHelperTests
{
    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        string[] rows = new string[5];
        for (int kind = 1; kind <= 5; kind++)
            rows[kind - 1] = Rows.Make(PropOfKind(kind), 12, new Dictionary<int, string> { { 1, "p" + kind }, { 8, kind.ToString() } });
        ConfigFixture.Write(PropSampleManager.TableName, string.Join("\n", rows));
    }

    [TearDown]
    public void TearDown()
    {
        ConfigFixture.Cleanup();
    }

    [TestCase(new string[0], "")]
    [TestCase(new[] { "a" }, "a")]
    [TestCase(new[] { "a", "b", "c" }, "a,b,c")]
    public void TheSecondTextListJoinsItsTextsWithCommas(string[] texts, string expected)
    {
        TextJoinListB list = new TextJoinListB();
        foreach (string t in texts) list.Add(t);
        Assert.AreEqual(expected, list.ToString());
    }

    [Test]
    public void TheFirstTextListNumbersItsEntries()
    {
        TextJoinListA list = new TextJoinListA();
        Assert.AreEqual("", list.ToString());
        list.AddNumber(3);
        list.AddNumber(12);
        Assert.AreEqual(TextJoinListA.NumberPrefix + "3" + TextJoinListA.Separator + TextJoinListA.NumberPrefix + "12", list.ToString());
    }

    private static int PropOfKind(int kind) { return 70000 + kind; }

    [Test]
    public void ItemKindsTwoAndFourLookAlikeAndOtherEntriesHaveNone()
    {
        int two = PropOfKind(2), four = PropOfKind(4), one = PropOfKind(1);
        Assert.AreEqual(DrawEntryIcons.GetLabelKey(3, two), DrawEntryIcons.GetLabelKey(3, four));
        Assert.AreEqual(DrawEntryIcons.GetSpriteName(3, two), DrawEntryIcons.GetSpriteName(3, four));
        Assert.AreNotEqual(DrawEntryIcons.GetLabelKey(3, two), DrawEntryIcons.GetLabelKey(3, one));
        Assert.AreNotEqual(DrawEntryIcons.GetLabelKey(1, 0), DrawEntryIcons.GetLabelKey(2, 0));
        foreach (int kind in new[] { 0, 4, 9 }) Assert.IsNull(DrawEntryIcons.GetLabelKey(kind, one), "kind " + kind);
        UIAtlasSprite sprite = new UIAtlasSprite();
        sprite.spriteName = "before";
        DrawEntryIcons.SetIcon(sprite, 7, one);
        Assert.AreEqual("before", sprite.spriteName, "an unknown entry leaves the sprite");
        DrawEntryIcons.SetIcon(sprite, 3, four);
        Assert.AreEqual(DrawEntryIcons.GetSpriteName(3, two), sprite.spriteName);
    }
}
