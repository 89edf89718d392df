using System.Collections.Generic;
using NuvraEngine;
using NUnit.Framework;

// A sprite widget with its size, type and flip set as loaded data would, and
// a texture size of its own.
public class FixedSprite : UIAtlasSprite
{
    public Vector2 texture = new Vector2(66f, 42f);

    public FixedSprite(int w, int h, Type t)
    {
        mWidth = w;
        mHeight = h;
        mType = t;
    }

    public Flip Flipped { set { mFlip = value; } }
    protected override Vector2 textureSize { get { return texture; } }
}

[TestFixture]
public class UIAtlasSpriteTests
{
    private static UISpriteData Sprite(string name, int w, int h)
    {
        UISpriteData sd = new UISpriteData { name = name };
        sd.SetRect(0, 0, w, h);
        return sd;
    }

    private static UISpriteSheet Sheet(params UISpriteData[] sprites)
    {
        UISpriteSheet sheet = new UISpriteSheet();
        sheet.sprites = new List<UISpriteData>(sprites);
        return sheet;
    }

    [Test]
    public void AnUnnamedSpriteTakesTheSheetsFirstSpriteAndItsName()
    {
        FixedSprite sprite = new FixedSprite(10, 10, UIImageBase.Type.Simple);
        sprite.sheet = Sheet(Sprite("a", 4, 4), Sprite("b", 4, 4));
        Assert.AreEqual("a", sprite.spriteData.name);
        Assert.AreEqual("a", sprite.spriteName);
        sprite.spriteName = "b";
        Assert.AreEqual("b", sprite.spriteData.name);
        sprite.spriteName = "missing";
        Assert.IsNull(sprite.spriteData);
        Assert.IsFalse(sprite.isValid);
    }

    [Test]
    public void SettingTheSameNameTwiceMarksTheWidgetOnce()
    {
        FixedSprite sprite = new FixedSprite(10, 10, UIImageBase.Type.Simple);
        sprite.spriteName = "a";
        sprite.changed = false;
        sprite.spriteName = "a";
        Assert.IsFalse(sprite.changed);
        sprite.spriteName = "";
        Assert.AreEqual(new object[] { "", true }, new object[] { sprite.spriteName, sprite.changed });
        sprite.changed = false;
        sprite.spriteName = null;
        Assert.IsFalse(sprite.changed, "an empty name set on an empty name does nothing");
    }

    [Test]
    public void ANewSheetWithTheSameNameGivesItsOwnRecord()
    {
        UISpriteData first = Sprite("a", 4, 4);
        UISpriteData second = Sprite("a", 8, 8);
        FixedSprite sprite = new FixedSprite(10, 10, UIImageBase.Type.Simple);
        sprite.sheet = Sheet(first);
        sprite.spriteName = "a";
        Assert.AreSame(first, sprite.spriteData);
        sprite.sheet = Sheet(second);
        Assert.AreEqual("a", sprite.spriteName);
        Assert.AreSame(second, sprite.spriteData);
    }

    // 30 x 20 with paddings left 1, right 2, top 0, bottom 1: W 33 and H 21
    // are odd, so right counts 3 and top 1; drawn 66 x 42 about the centre.
    [TestCase(UIImageBase.Flip.None, -31f, -19f, 27f, 19f)]
    [TestCase(UIImageBase.Flip.Horizontal, -27f, -19f, 31f, 19f)]
    [TestCase(UIImageBase.Flip.Vertical, -31f, -19f, 27f, 19f)]
    public void PaddingIsCutScaledFromASimpleSprite(UIImageBase.Flip flip, float x0, float y0, float x1, float y1)
    {
        UISpriteData sd = Sprite("p", 30, 20);
        sd.SetPadding(1, 1, 2, 0);
        FixedSprite sprite = new FixedSprite(66, 42, UIImageBase.Type.Simple) { Flipped = flip };
        sprite.sheet = Sheet(sd);
        Vector4 d = sprite.drawingDimensions;
        Assert.AreEqual(new[] { x0, y0, x1, y1 }, new[] { d.x, d.y, d.z, d.w });
    }

    [Test]
    public void ATiledSpriteIgnoresPadding()
    {
        UISpriteData sd = Sprite("p", 30, 20);
        sd.SetPadding(1, 1, 2, 0);
        FixedSprite sprite = new FixedSprite(66, 42, UIImageBase.Type.Tiled);
        sprite.sheet = Sheet(sd);
        Assert.AreEqual(new Vector4(-33f, -21f, 33f, 21f), sprite.drawingDimensions);
    }

    [TestCase(5, 6, 1, 0, 12)]
    [TestCase(5, 5, 0, 0, 10)]
    [TestCase(5, 4, 1, 1, 12)]
    public void MinimumSizeOfASlicedSpriteAddsThePadding(int near, int far, int padNear, int padFar, int expected)
    {
        // Across from the left and right edges, and up from the bottom and
        // top ones, the same numbers.
        UISpriteData sd = Sprite("s", 32, 32);
        sd.SetBorder(near, near, far, far);
        sd.SetPadding(padNear, padNear, padFar, padFar);
        FixedSprite sprite = new FixedSprite(100, 100, UIImageBase.Type.Sliced);
        sprite.sheet = Sheet(sd);
        Assert.AreEqual(new[] { expected, expected }, new[] { sprite.minWidth, sprite.minHeight });
    }

    [Test]
    public void TheFillUsesTheSpriteRectangleWithVFlipped()
    {
        // A 16 x 8 sprite at (8, 4) in a 64 x 32 texture, no border.
        UISpriteData sd = Sprite("r", 16, 8);
        sd.SetRect(8, 4, 16, 8);
        FixedSprite sprite = new FixedSprite(16, 8, UIImageBase.Type.Simple) { texture = new Vector2(64f, 32f) };
        sprite.sheet = Sheet(sd);
        UIBufferList<Vector3> v = new UIBufferList<Vector3>();
        UIBufferList<Vector2> u = new UIBufferList<Vector2>();
        UIBufferList<Color32> c = new UIBufferList<Color32>();
        sprite.OnFill(v, u, c);
        Assert.AreEqual(4, v.size);
        Assert.AreEqual(new[] { 0.125f, 0.625f, 0.375f, 0.875f }, new[] { u[0].x, u[0].y, u[2].x, u[2].y });
    }
}

[TestFixture]
public class UISpriteSheetTests
{
    private static UISpriteSheet Sheet(params string[] names)
    {
        UISpriteSheet sheet = new UISpriteSheet();
        foreach (string n in names) sheet.sprites.Add(new UISpriteData { name = n });
        return sheet;
    }

    [Test]
    public void LookUpIsExactAndTheFirstOfTwoEqualNamesWins()
    {
        UISpriteSheet sheet = Sheet("btn_normal", "Btn_Normal", "btn_normal");
        Assert.AreSame(sheet.sprites[0], sheet.GetSprite("btn_normal"));
        Assert.AreSame(sheet.sprites[1], sheet.GetSprite("Btn_Normal"));
        Assert.IsNull(sheet.GetSprite(""));
        Assert.IsNull(sheet.GetSprite(null));
        Assert.IsNull(sheet.GetSprite("btn"));
    }

    [TestCase("BTN_BLUE_NORMAL", new[] { "btn_blue_normal" })]
    [TestCase("blue btn", new[] { "btn_blue_normal", "btn_blue_hover" })]
    [TestCase("   ", new[] { "btn_blue_normal", "btn_blue_hover", "bar_hp", "Icon" })]
    [TestCase("ICON", new[] { "Icon" })]
    [TestCase("i", new[] { "Icon" })]
    [TestCase("hp zz", new string[0])]
    public void FindSpriteNames(string match, string[] expected)
    {
        UISpriteSheet sheet = Sheet("btn_blue_normal", "btn_blue_hover", "", "bar_hp", "Icon");
        Assert.AreEqual(expected, sheet.FindSpriteNames(match).ToArray());
    }

    [Test]
    public void TurkishCultureDoesNotChangeTheSearch()
    {
        System.Globalization.CultureInfo saved = System.Threading.Thread.CurrentThread.CurrentCulture;
        try
        {
            System.Threading.Thread.CurrentThread.CurrentCulture = new System.Globalization.CultureInfo("tr-TR");
            Assert.AreEqual(new[] { "ICON" }, Sheet("ICON", "bar").FindSpriteNames("con i").ToArray());
        }
        finally
        {
            System.Threading.Thread.CurrentThread.CurrentCulture = saved;
        }
    }

    [Test]
    public void ASheetForwardsToTheLastOfItsChain()
    {
        UISpriteSheet a = Sheet("a");
        UISpriteSheet b = Sheet("b");
        UISpriteSheet c = Sheet("c");
        ToolkitFixture.SetStored(a, "mReplacement", b);
        ToolkitFixture.SetStored(b, "mReplacement", c);
        Assert.AreEqual("c", a.GetSprite("c").name);
        Assert.IsNull(a.GetSprite("a"));
        Assert.AreEqual(new[] { "c" }, a.GetSpriteNames().ToArray());
        Assert.IsTrue(a.References(c));
        Assert.IsFalse(c.References(a));
        Assert.IsTrue(UISpriteSheet.CheckIfRelated(c, a));
    }

    [Test]
    public void StoredChainsThatLoopStillAnswer()
    {
        UISpriteSheet a = Sheet("a");
        UISpriteSheet b = Sheet("b");
        UISpriteSheet c = Sheet("c");
        ToolkitFixture.SetStored(a, "mReplacement", b);
        ToolkitFixture.SetStored(b, "mReplacement", c);
        ToolkitFixture.SetStored(c, "mReplacement", a);
        Assert.IsNotNull(a.GetSpriteNames());
        Assert.IsFalse(a.References(Sheet("d")));
        Assert.IsTrue(UISpriteSheet.CheckIfRelated(a, c));
    }

    [Test]
    public void ASheetIsNeverItsOwnReplacement()
    {
        UISpriteSheet a = Sheet("a");
        a.replacement = a;
        Assert.IsNull(a.replacement);
    }
}
