using System.Collections.Generic;
using NUnit.Framework;

// The bulletin boards' rows and detail view, the prop detail popup's
// count line and growth, and the equipment detail's action groups; the
// boards and the two details in the running game are
// driven by the menu and window scenarios.
[TestFixture]
public class BulletinAndPropWindowTests
{
    private RecordingMaskWindow mask;

    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        mask = RecordingMaskWindow.Install();
    }

    [Test]
    public void OnlyKindsOneToThreeTagTheTitleEachWithItsOwnTag()
    {
        var shown = new List<string>();
        for (int kind = 0; kind <= 4; kind++)
            shown.Add(BulletinItemButton.RowText(new Bulletin(1, "Title", "text") { kind = kind }));
        Assert.AreEqual("Title", shown[0]);
        Assert.AreEqual("Title", shown[4]);
        for (int kind = 1; kind <= 3; kind++)
            Assert.IsTrue(shown[kind].EndsWith(" Title") && shown[kind].Length > "Title".Length + 1, "kind " + kind + ": " + shown[kind]);
        Assert.AreEqual(3, new HashSet<string>(shown.GetRange(1, 3)).Count, "three different tags");
    }

    [Test]
    public void AllBulletinsAreTheBoardsTextsThenTheImportantOnesAndNeverNull()
    {
        BulletinManager board = BulletinManager.GetInstance();
        Assert.AreEqual(0, board.GetAllBulletins().Count);
        Bulletin important = new Bulletin(7, "Maintenance", "Tonight.");
        board.importantBulletins = new List<Bulletin> { important };
        board.bulletins = new List<string> { "Sale\\nAll week.\\nHurry.", "One line" };
        List<Bulletin> all = board.GetAllBulletins();
        Assert.AreEqual(new[] { "Sale", "One line", "Maintenance" }, all.ConvertAll(b => b.title).ToArray());
        Assert.AreEqual(new[] { "All week.\\nHurry.", "One line", "Tonight." }, all.ConvertAll(b => b.text).ToArray());
        Assert.AreSame(important, all[2], "the important bulletin is the stored record, not a copy");
    }

    [Test]
    public void AFestivalBoardWithoutBulletinsOnlyFreesTheLockAndItsDetailBreaksEveryEscapedLine()
    {
        var w = new DoubleSeventhBulletinWindow();
        MaskWindow.Lock();
        w.Init();
        Assert.IsFalse(mask.IsLocked, "no bulletin: the lock is free");
        Assert.IsNull(w.shown);

        w.ShowBulletin(new Bulletin(1, "A\\nB", "one\\ntwo\\nthree"));
        Assert.AreEqual(new[] { "A\nB", "one\ntwo\nthree" }, new[] { w.shownTitle, w.shownText });
    }

    [Test]
    public void ARowTappedInAnotherWindowShowsNothingAndFreesTheLock()
    {
        var row = new BulletinItemButton();
        row.SetBulletin(new Bulletin(1, "t", "x"));
        MaskWindow.Lock();
        row.DoClickCallback();
        Assert.IsFalse(mask.IsLocked);
    }

    [TestCase(60, 0)]
    [TestCase(88, 0)]
    [TestCase(89, 0)]
    [TestCase(116, 30)]
    [TestCase(144, 60)]
    public void ThePropPanelGrowsByWholeLinesPastItsBaseHeight(int textHeight, int extra)
    {
        Assert.AreEqual(extra, PropAttrWindow.ExtraHeight(textHeight));
    }

    [Test]
    public void ThePropCountIsItsOwnElseTheStoredElseZero()
    {
        string caption = WindowManager.Text(PropAttrWindow.OwnedCaptionKey);
        Assert.AreEqual("x4", PropAttrWindow.CountText(new Prop(71001, 4)));
        Assert.AreEqual(caption + " 0", PropAttrWindow.CountText(new Prop(71001, 0)), "neither held nor stored");
        StorageManager.GetInstance().props.Hold(new Prop(71001, 7));
        Assert.AreEqual(caption + " 7", PropAttrWindow.CountText(new Prop(71001, 0)));
    }

    // Mode, at the maximum level, state word, slot worn -> the action group
    // shown (-1: none).
    [TestCase(1, false, 0, false, 0)]
    [TestCase(1, true, 0, false, -1)]
    [TestCase(2, false, 0, true, 1)]
    [TestCase(2, true, 1, true, 3)]
    [TestCase(2, false, 1, true, 4)]
    [TestCase(2, false, 0, false, 1)]
    [TestCase(2, true, 1, false, 1)]
    [TestCase(2, false, 1, false, 2)]
    [TestCase(3, false, 0, false, -1)]
    [TestCase(100, false, 0, true, -1)]
    public void TheEquipmentDetailOffersTheGroupOfItsMode(int mode, bool atMax, int state, bool worn, int group)
    {
        Assert.AreEqual(group, EquipAttrWindow.ActionGroupFor(mode, atMax, state, worn));
    }
}
