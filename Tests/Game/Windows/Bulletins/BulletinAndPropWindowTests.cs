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
            shown.Add(BulletinItemButton.RowText(new Bulletin(1, 1, kind, "Title", "text", "")));
        Assert.AreEqual("Title", shown[0]);
        Assert.AreEqual("Title", shown[4]);
        for (int kind = 1; kind <= 3; kind++)
            Assert.IsTrue(shown[kind].EndsWith(" Title") && shown[kind].Length > "Title".Length + 1, "kind " + kind + ": " + shown[kind]);
        Assert.AreEqual(3, new HashSet<string>(shown.GetRange(1, 3)).Count, "three different tags");
    }

    [Test]
    public void AllBulletinsAreTheBoardsTextsThenTheActivityOnesThenTheNewOnesAndNeverNull()
    {
        BulletinManager board = BulletinManager.GetInstance();
        Assert.AreEqual(0, board.GetAllBulletins().Count);
        Assert.AreEqual(0, board.GetPopupBulletins().Count);
        Assert.IsNull(board.get_NewBulletins());
        NewBulletin important = new NewBulletin(7, 1, 0, "Maintenance", "Tonight.", "", 1);
        board.newBulletins = new List<NewBulletin> { important };
        board.activityBulletins = new List<Bulletin> { new Bulletin(2, 0, 1, "Races", "Sunday.", "") };
        board.bulletins = new List<string> { "Sale\\nAll week.\\nHurry.", "One line" };
        List<Bulletin> all = board.GetAllBulletins();
        Assert.AreEqual(new[] { "Sale", "One line", "Races", "Maintenance" }, all.ConvertAll(b => b.title).ToArray());
        Assert.AreEqual(new[] { "All week.\\nHurry.", "One line", "Sunday.", "Tonight." }, all.ConvertAll(b => b.content).ToArray());
        Assert.AreSame(important, all[3], "the new bulletin is the stored record, not a copy");
    }

    private static ErlArray Prop(string key, ErlTerm value) { return new ErlArray(new[] { new ErlAtom(key), value }); }

    private static ErlArray NewEntry(int id, params ErlArray[] props)
    {
        ErlTerm holder = new ErlArray(new ErlTerm[] { new ErlInt(0), new ErlList(props) });
        return new ErlArray(new ErlTerm[] { new ErlInt(0), new ErlInt(0), new ErlInt(0), holder, new ErlString(id.ToString()) });
    }

    [Test]
    public void NewBulletinsAreSortedByIdCarryAMissingPropertyOverAndSkipABadEntry()
    {
        BulletinManager board = BulletinManager.GetInstance();
        board.ParseNewBulletins(new ErlArray(new ErlTerm[]
        {
            NewEntry(7, Prop("unread", new ErlInt(1)), Prop("kind", new ErlInt(2)), Prop("title", new ErlString("Sale")),
                Prop("text", new ErlString("All week.")), Prop("text_extra", new ErlString("Hurry.")), Prop("important", new ErlInt(0))),
            new ErlAtom("broken"),
            new ErlArray(new ErlTerm[] { new ErlInt(1), new ErlInt(2), new ErlInt(3) }),
            NewEntry(3, Prop("unread", new ErlInt(0)), Prop("important", new ErlInt(1)), Prop("other", new ErlString("x"))),
            NewEntry(5, Prop("unread", new ErlInt(1)), Prop("title", new ErlString("Maintenance")), Prop("title", new ErlString("Servers down"))),
        }));
        List<NewBulletin> stored = board.get_NewBulletins();
        Assert.AreEqual(new[] { 3, 5, 7 }, stored.ConvertAll(b => b.id).ToArray());
        Assert.AreEqual(new[] { "Sale", "Servers down", "Sale" }, stored.ConvertAll(b => b.title).ToArray(), "a lacking title keeps the one before; a repeated key the later");
        Assert.AreEqual(new object[] { "All week.", "Hurry.", 2 }, new object[] { stored[0].content, stored[0].extraContent, stored[0].kind });
        // 7: unread but not important; 3: important but read; 5: both.
        Assert.AreEqual(new[] { 5 }, board.GetPopupBulletins().ConvertAll(b => b.id).ToArray());
        Assert.AreEqual(3, board.GetAllBulletins().Count);

        board.newBulletins.Add(new NewBulletin(5, 1, 0, "again", "", "", 1));
        board.MarkRead(5);
        Assert.AreEqual(new[] { 0, 0 }, board.newBulletins.FindAll(b => b.id == 5).ConvertAll(b => b.unread).ToArray(), "both records of the id are read");
        Assert.AreEqual(0, board.GetPopupBulletins().Count);
    }

    [Test]
    public void ARepliesWithoutItsListKeepOrEmptyTheirBulletinsAsEachListRequires()
    {
        BulletinManager board = BulletinManager.GetInstance();
        ErlKVMessage activity = new ErlKVMessage("reply");
        activity.Put("bulletins", new ErlList(new ErlTerm[]
        {
            new ErlList(new ErlTerm[] { Prop("id", new ErlString("9")), Prop("title", new ErlString("Races")), Prop("content", new ErlString("Sunday.")) }),
            new ErlInt(4),
            new ErlList(new ErlTerm[] { Prop("id", new ErlString("2")), Prop("kind", new ErlString("3")), Prop("content_extra", new ErlString("Prizes.")) }),
        }));
        board.ParseActivityBulletins(activity);
        Assert.AreEqual(new[] { 2, 9 }, board.activityBulletins.ConvertAll(b => b.id).ToArray());
        Assert.AreEqual(new object[] { "Races", "Sunday.", "Prizes.", 3 },
            new object[] { board.activityBulletins[0].title, board.activityBulletins[0].content, board.activityBulletins[0].extraContent, board.activityBulletins[0].kind },
            "the second carries the first's title and text");

        List<Bulletin> kept = board.activityBulletins;
        // A kind that reads as no number refuses the reply whole.
        ErlKVMessage unreadKind = new ErlKVMessage("reply");
        unreadKind.Put("bulletins", new ErlList(new ErlTerm[] { new ErlList(new ErlTerm[] { Prop("id", new ErlString("4")), Prop("kind", new ErlString("x")) }) }));
        Assert.Throws<ReplyFormatException>(delegate { board.ParseActivityBulletins(unreadKind); });
        Assert.AreSame(kept, board.activityBulletins);
        ErlKVMessage notAList = new ErlKVMessage("reply");
        notAList.Put("bulletins", new ErlInt(1));
        board.ParseActivityBulletins(notAList);
        board.ParseActivityBulletins(new ErlKVMessage("reply"));
        Assert.AreSame(kept, board.activityBulletins);

        // The new-bulletin reply empties the list before it reads the tuple.
        board.newBulletins = new List<NewBulletin>();
        board.ParseBulletinReply(new ErlKVMessage("reply"));
        Assert.AreEqual(0, board.get_NewBulletins().Count);
        Assert.AreSame(kept, board.activityBulletins);
    }

    [Test]
    public void AFestivalBoardWithoutBulletinsOnlyFreesTheLockAndItsDetailBreaksEveryEscapedLine()
    {
        var w = new DoubleSeventhBulletinWindow();
        MaskWindow.Lock();
        w.Init();
        Assert.IsFalse(mask.IsLocked, "no bulletin: the lock is free");
        Assert.IsNull(w.shown);

        w.ShowBulletin(new Bulletin(1, 1, 0, "A\\nB", "one\\ntwo", "three"));
        Assert.AreEqual(new[] { "A\nB", "one\ntwo\nthree" }, new[] { w.shownTitle, w.shownText });
    }

    [Test]
    public void ARowTappedInAnotherWindowShowsNothingAndFreesTheLock()
    {
        var row = new BulletinItemButton();
        row.SetBulletin(new Bulletin(1, 1, 0, "t", "x", ""));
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
