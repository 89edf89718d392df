// The small item buttons: an award's icon and count by its type and the
// lock after its tap, a full-size prize slot's icon by its prize, the
// prop-by-id button's detail, a beast icon's tint and a title row's grade.
using System.Collections.Generic;
using NUnit.Framework;
using NuvraEngine;
using static ModelWorld;

[TestFixture]
public class SmallItemButtonsTests
{
    private const int Lantern = 3001;

    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        ConfigFixture.Reset();
        RecordingMaskWindow.Install();
        Write(new[] { CardRow(9, 0, null) }, new[] { EquipRow(601, 1, null, null, null) }, null, null);
        ConfigFixture.Write(PropSampleManager.TableName, Rows.Make(Lantern, Rows.PropFields, F(1, "Lantern", 2, 44, 3, "Lights the way", 4, 3)));
        TextTableManager.GetInstance().SetText(PrizeSampleButton.SecondCurrencyCountKey, "Gems x");
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private static PrizeSampleButton Award()
    {
        return new PrizeSampleButton { qualityFrame = new UIAtlasSprite(), countLabel = new UITextLabel { text = "old" } };
    }

    // Type, icon bundle asked for (none: nothing loaded), count text.
    [TestCase(1, 0, 250, "icon_money", "250")]
    [TestCase(2, 0, 30, "icon_gem", "Gems x30")]
    [TestCase(PrizeSample.TypeItem, Lantern, 4, "icon/44", "4")]
    [TestCase(PrizeSample.TypeEquip, 601, 1, null, "old")]
    [TestCase(9, 0, 7, null, "old")]
    public void AnAwardShowsItsIconAndCountByItsType(int type, int sid, int num, string icon, string count)
    {
        PrizeSampleButton b = Award();
        PrizeSample prize = PrizeSample.ConstructFromValues(type, sid, num);
        b.SetPrize(prize);
        Assert.AreSame(prize, b.GetPrize());
        Assert.AreEqual(icon, b.loadedIcon);
        Assert.AreEqual(count, b.countLabel.text);
        if (type != PrizeSample.TypeEquip)
            Assert.AreEqual(QualityManager.GetQualityFrameSprite(prize.GetQuality()), b.qualityFrame.spriteName);
    }

    // A full-size prize slot by its prize's type: the icon asked for, its
    // width and whether there is a detail to open (a currency has none).
    [TestCase(PrizeSample.TypeCard, 9, "icon/", 276, true)]
    [TestCase(PrizeSample.TypeEquip, 601, "icon/", 160, true)]
    [TestCase(PrizeSample.TypeItem, Lantern, "icon/44", 160, true)]
    [TestCase(1, 0, "icon_money", 160, false)]
    [TestCase(2, 0, "icon_gem", 160, false)]
    public void AFullSizePrizeSlotShowsItsPrizeByItsType(int type, int sid, string icon, int width, bool detail)
    {
        PrizeSlotButton slot = new PrizeSlotButton { iconWidget = new UITextureImage(), frame = new UIAtlasSprite() };
        slot.Show(PrizeSample.ConstructFromValues(type, sid, 1));
        StringAssert.StartsWith(icon, slot.iconPath);
        Assert.AreEqual(width, (int)slot.shownSize.x);
        Assert.AreEqual(detail, slot.shownItem != null);
        slot.Clear();
        Assert.IsNull(slot.shownItem);
    }

    [Test]
    public void ANullAwardChangesNothingAndClearEmptiesTheExtraLine()
    {
        PrizeSampleButton b = Award();
        b.SetPrize(PrizeSample.ConstructFromValues(1, 0, 5));
        b.ShowPrize(null);
        Assert.AreEqual("5", b.countLabel.text);
        b.extraLabel = new UITextLabel { text = "bonus" };
        b.slotValue = 3;
        b.Clear();
        Assert.AreEqual("", b.extraLabel.text);
        Assert.AreEqual(0, b.slotValue);
    }

    // Every award's tap frees the screen, and only after the click
    // callback; a prop's also opens its detail.
    [TestCase(1, 0, false)]
    [TestCase(2, 0, false)]
    [TestCase(PrizeSample.TypeItem, Lantern, true)]
    public void AnAwardsTapFreesTheScreenAfterTheCallback(int type, int sid, bool detail)
    {
        PrizeSampleButton b = Award();
        b.SetPrize(PrizeSample.ConstructFromValues(type, sid, 1));
        bool lockedInCallback = false;
        b.clickCallback = delegate { lockedInCallback = TestWorld.Mask.locked; };
        TestWorld.Mask.locked = true;
        b.DoClickCallback();
        Assert.IsTrue(lockedInCallback, "the callback ran before the unlock");
        Assert.IsFalse(TestWorld.Mask.locked);
        List<string> opened = RecordingWindowLoader.Current.Names();
        Assert.AreEqual(detail ? new List<string> { "PropAttrWindow" } : new List<string>(), opened);
        if (detail) Assert.AreEqual(Lantern, ((PropAttrWindow)RecordingWindowLoader.Current.made[0]).prop.sid);
    }

    // The prop by id opens its detail without the base step: its click
    // callback is not run, and the detail frees the screen.
    [Test]
    public void APropByIdOpensItsDetailWithoutTheBaseCallback()
    {
        bool called = false;
        PropSidButton b = new PropSidButton { propSid = Lantern, clickCallback = delegate { called = true; } };
        b.DoClickCallback();
        Assert.IsFalse(called);
        Assert.AreEqual(new List<string> { "PropAttrWindow" }, RecordingWindowLoader.Current.Names());
        Assert.AreEqual(Lantern, ((PropAttrWindow)RecordingWindowLoader.Current.made[0]).prop.sid);
    }

    [Test]
    public void ABeastIconIsGreyedForADisplayCardAndWhiteForAnOwnedOne()
    {
        Assert.AreEqual(new Color(0f, 0f, 1f, 1f), BeastIconButton.TintOf(new Card { uid = "", sid = 9 }));
        Assert.AreEqual(new Color(1f, 1f, 1f, 1f), BeastIconButton.TintOf(new Card { uid = "c9", sid = 9 }));
    }

    // Five grades: a title of level 4 or more shows the fifth.
    [TestCase(0, "ladder_grade_1")]
    [TestCase(3, "ladder_grade_4")]
    [TestCase(4, "ladder_grade_5")]
    [TestCase(9, "ladder_grade_5")]
    public void ATitlesGradeIsItsLevelPlusOneUpToFive(int level, string sprite)
    {
        Assert.AreEqual(sprite, TitleRankItem.GradeSpriteName(level));
    }
}
