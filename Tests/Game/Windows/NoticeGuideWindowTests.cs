// The notice guides: a server record read into the guide's fields (and a
// record whose guide level does not read refused whole), the go buttons'
// level check, jump table and function link, and the server guide taking
// only a notice the server defines.
using System;
using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class NoticeGuideWindowTests
{
    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        RecordingMaskWindow.Install();
        PlayerManager.GetInstance().player = new Player { uid = "p1", level = 10 };
    }

    [TearDown]
    public void TearDown() { NoticeManager.GetInstance().serverNotices.Clear(); }

    private static ErlTerm P(string key, ErlTerm value) { return A(new ErlAtom(key), value); }

    // A record of the server's form: content, title, low-level text, level,
    // function and awards at their pairs.
    private static ErlTerm Record(ErlTerm level, ErlTerm awards)
    {
        return L(P("content", S("Defend the gate.")), P("title", S("Siege")), P("body", S("")), P("too_low", S("Reach level 20 first.")),
                 P("pairs", new ErlNil()), P("level", level), P("name", S("Siege week")), P("function", N(1004)), P("sid", N(77)),
                 P("condition", A(new ErlAtom("c"), N(0), A())), P("awards", awards));
    }

    private static InfoServerNotice Read(ErlTerm record)
    {
        NoticeRecordPort.ReadRecord(record)();
        return (InfoServerNotice)NoticeManager.GetInstance().serverNotices.Find(n => n.sid == 77);
    }

    [Test]
    public void AServerRecordGivesTheGuideItsTextsLevelFunctionAndAwards()
    {
        InfoServerNotice n = Read(Record(N(20), L(A(new ErlAtom(ProtocolLiterals.AwardMoneyName), S("500")))));
        Assert.AreEqual(new object[] { "Siege week", "Defend the gate.", 601, "Reach level 20 first.", 20, 1004 },
                        new object[] { n.GetSample().name, n.GetSample().text3, n.GetNoticeType(), n.tooLowText, n.requiredLevel, n.functionId });
        Assert.AreEqual(1, n.awards.Length);
        Assert.AreEqual(new[] { 1, 500 }, new[] { n.awards[0].type, n.awards[0].num });
    }

    [Test]
    public void ARecordWhoseLevelDoesNotReadIsRefusedAndListsNothing()
    {
        Assert.Throws<ReplyFormatException>(delegate { NoticeRecordPort.ReadRecord(Record(A(N(1)), new ErlNil())); });
        Assert.AreEqual(0, NoticeManager.GetInstance().serverNotices.Count);
    }

    [Test]
    public void TheServerGuidesGoAsksForTheLevelThenOpensItsFunctionOnceClosed()
    {
        InfoServerNotice n = Read(Record(N(20), new ErlNil()));
        TextSeverNoticeGuideWindow w = TestWorld.Open<TextSeverNoticeGuideWindow>();
        w.SetNotice(n);
        w.ButtonClicked(NoticeGuide.GoName);
        Assert.IsFalse(w.isDestroyed, "too low a level keeps the guide");
        Assert.AreEqual("Reach level 20 first.", TestWorld.Popup<MessageWindow>().text);
        PlayerManager.GetInstance().player.level = 20;
        w.ButtonClicked(NoticeGuide.GoName);
        Assert.IsTrue(w.isDestroyed);
        Assert.IsNotNull(TestWorld.Popup<MailWindow>(), "function 1004 opens the mail once the guide closed");
    }

    [Test]
    public void TheServerGuideTakesOnlyANoticeTheServerDefines()
    {
        TextSeverNoticeGuideWindow w = TestWorld.Open<TextSeverNoticeGuideWindow>();
        w.SetNotice(new Notice(5));
        Assert.IsNull(w.notice);
        TestWorld.Mask.locked = true;
        w.ButtonClicked(NoticeGuide.GoName);
        Assert.IsFalse(w.isDestroyed);
        Assert.IsFalse(TestWorld.Mask.locked, "the tap only frees the screen");
    }

    private static Notice Configured(string guide)
    {
        ServerNotice n = new ServerNotice(88);
        n.GetSample().noticeType = 600;
        BulletinContent c = new BulletinContent();
        c.Parse(guide);
        n.GetSample().content = c;
        return n;
    }

    // jump kind, chapter kind gone to (0: the guide stays)
    [TestCase(1, 1)]
    [TestCase(2, 502)]
    [TestCase(3, 65535)]
    [TestCase(4, 501)]
    [TestCase(5, 101)]
    [TestCase(6, 0)]
    public void TheConfiguredGuidesJumpKindGoesToItsChapterKind(int jump, int chapterKind)
    {
        TextNoticeGuideWindow w = TestWorld.Open<TextNoticeGuideWindow>();
        w.SetNotice(Configured("Spring#Plant the seeds.#Go now#1#" + jump + "#Reach level 5.#5"));
        w.ButtonClicked(NoticeGuide.GoName);
        Assert.AreEqual(new object[] { chapterKind, chapterKind != 0 }, new object[] { w.wentToKind, w.isDestroyed });
    }

    [Test]
    public void TheConfiguredGuideTooLowShowsItsMessageAndAGuideWithoutARecordIsEmpty()
    {
        TextNoticeGuideWindow w = TestWorld.Open<TextNoticeGuideWindow>();
        w.SetNotice(Configured("Spring#Plant the seeds.#Go now#1#2#Reach level 30.#30"));
        Assert.AreEqual(new object[] { "Spring", "Go now", 1 }, new object[] { w.guideRecord.title, w.guideRecord.caption, w.guideRecord.pictureId });
        w.ButtonClicked(NoticeGuide.GoName);
        Assert.AreEqual(new object[] { false, 0, "Reach level 30." }, new object[] { w.isDestroyed, w.wentToKind, TestWorld.Popup<MessageWindow>().text });

        TextNoticeGuideWindow empty = TestWorld.Open<TextNoticeGuideWindow>();
        empty.SetNotice(Configured("too#short"));
        Assert.IsNull(empty.guideRecord);
        empty.ButtonClicked(NoticeGuide.GoName);
        Assert.IsFalse(empty.isDestroyed);
    }

    // The discount detail's jump: a server link notice leads to its own
    // link (friends, 1021) once the popup closed; a table notice links
    // nowhere; a link the game has no feature for is refused in words.
    [Test]
    public void TheDiscountDetailJumpsByTheNoticesOwnLinkAndRefusesOneTheGameDoesNotKnow()
    {
        DiscountSeverNoticeGuideWindow plain = TestWorld.Open<DiscountSeverNoticeGuideWindow>();
        plain.ShowNoticeA(new Notice(5));
        Assert.AreEqual(0, plain.linkId);

        DiscountSeverNoticeGuideWindow w = TestWorld.Open<DiscountSeverNoticeGuideWindow>();
        w.ShowNoticeA(new LinkServerNotice(9702));
        Assert.AreEqual(1021, w.linkId);
        w.ButtonClicked(DiscountSeverNoticeGuideWindow.JumpName);
        Assert.IsTrue(w.isDestroyed);
        Assert.IsNotNull(TestWorld.Popup<PlatformFriendWindow>(), "link 1021 opens the platform friends once the detail closed");

        TextTableManager.GetInstance().SetText(DiscountSeverNoticeGuideWindow.UnknownLinkKey, "leads nowhere");
        DiscountSeverNoticeGuideWindow odd = TestWorld.Open<DiscountSeverNoticeGuideWindow>();
        odd.ShowNoticeB(new LinkServerNotice(9703) { linkId = 999 });
        TestWorld.Mask.locked = true;
        odd.ButtonClicked(DiscountSeverNoticeGuideWindow.JumpName);
        Assert.AreEqual(new object[] { false, false, "leads nowhere" },
                        new object[] { odd.isDestroyed, TestWorld.Mask.locked, TestWorld.Popup<MessageWindow>().text });
    }

    // The jump says where it leads when the game has words for the link;
    // a link without words keeps the plain word.
    [Test]
    public void TheDiscountDetailsJumpNamesWhereItLeads()
    {
        TextTableManager.GetInstance().SetText(TextSeverNoticeGuideWindow.GoTextKeyPrefix + "1021", "Go to platform friends");
        foreach (int link in new[] { 1021, 1005 })
        {
            DiscountSeverNoticeGuideWindow w = TestWorld.Open<DiscountSeverNoticeGuideWindow>();
            UITextLabel go = new UITextLabel();
            go.text = "Go";
            w.goLabel = go;
            w.ShowNoticeB(new LinkServerNotice(9702) { linkId = link });
            Assert.AreEqual(link == 1021 ? "Go to platform friends" : "Go", go.text, "link " + link);
        }
    }
}
