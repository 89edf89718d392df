using System;
using System.Collections.Generic;
using NUnit.Framework;

// The mailbox and the reading window: the storage room rules, the reading
// window's layout by the mail's state, and a mail read, taken and deleted
// against the loopback game server.
[TestFixture]
public class MailWindowTests
{
    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        NoticeManagerTests.Clock(1700000000);
        MailManager.MailListChanged = false;
        // Card 3005 opens group 9, whose road has two missions.
        ModelWorld.Write(new[] { ModelWorld.CardRow(3005, 1, ModelWorld.F(31, 9)), ModelWorld.CardRow(3006, 1, ModelWorld.F(31, 0)) },
            null, null, null);
        ConfigFixture.Write(IntPairSampleManager.TableName, "9|90|1");
        ConfigFixture.Write(StageSampleManager.TableName, "90|a|b|1|0|0|21,22|-|0|0");
        SetTexts();
    }

    // Again after a login, which starts the texts afresh.
    private static void SetTexts()
    {
        TextTableManager t = TextTableManager.GetInstance();
        t.SetText(MailInfoWindow.HeadingTextKey, "Re: %1");
        t.SetText(MailInfoWindow.AttachmentsTakenTextKey, "taken");
        t.SetText(MailInfoWindow.HeroRoadTextKey, "road %1");
        t.SetText(MailInfoWindow.AlreadyTakenTextKey, "already taken");
        t.SetText(MailInfoWindow.MailExpiredTextKey, "expired now");
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private static PortRecordA Bundle(int slot, int type, int sid, int num)
    {
        PortRecordA r = new PortRecordA();
        r.prizes[slot] = PrizeSample.ConstructFromValues(type, sid, num);
        return r;
    }

    private static void Temp(string kind, int count)
    {
        TempItem(new TimedItem { kind = kind, count = count, expireTime = int.MaxValue });
    }

    // Each temporary item in a place of its own, as the server lists them.
    private static void TempItem(TimedItem item)
    {
        StorageManager.GetInstance().tempItems.SetCapacity(64);
        StorageManager.GetInstance().tempItems.AddUnmerged(item);
    }

    private static void Fill(Storage s, int count, int capacity)
    {
        s.SetCapacity(capacity);
        for (int i = 0; i < count; i++) s.AddUnmerged(s.CreateItem());
    }

    // Temporary items per kind, whether each target storage is full, and
    // what the take-all decides. Only the kinds held are looked at.
    [TestCase("equip", false, false, null)]
    [TestCase("equip", true, false, MailWindow.EquipStorageFullTextKey)]
    [TestCase("equip,card", true, false, null)]
    [TestCase("equip,card", true, true, MailWindow.BothStoragesFullTextKey)]
    [TestCase("card", false, true, MailWindow.CardStorageFullTextKey)]
    [TestCase("card,role", false, false, null)]
    [TestCase("role", false, false, "blocked silently")]
    [TestCase("prop", false, false, "blocked silently")]
    [TestCase("prop", true, true, "blocked silently")]
    public void TakingTheTemporaryStorageNeedsRoomWhereItsItemsGo(string kinds, bool equipsFull, bool cardsFull, string outcome)
    {
        StorageManager s = StorageManager.GetInstance();
        foreach (string kind in kinds.Split(',')) Temp(kind, 2);
        Fill(s.equips, equipsFull ? 5 : 4, 5);
        Fill(s.cards, cardsFull ? 5 : 4, 5);
        // The second card and prop storages are full throughout.
        Fill(s.beasts, 3, 3);
        Fill(s.props, 3, 3);
        MailWindow w = TestWorld.Open<MailWindow>();
        bool blocked = w.IsTempStorageBlocked();
        List<string> boxes = PortSession.Windows().FindAll(x => x != "MailWindow");
        Assert.AreEqual(outcome != null, blocked);
        if (outcome == null || outcome == "blocked silently") Assert.IsEmpty(boxes);
        else Assert.AreEqual(new[] { TextTableManager.GetInstance().GetText(outcome) }, boxes.ToArray());
    }

    [Test]
    public void TemporaryItemsAreListedUnexpiredAndSoonestFirst()
    {
        int now = GameUtil.GetServerTimeSeconds();
        StorageManager s = StorageManager.GetInstance();
        string[] uids = { "late", "gone", "soonA", "soonB" };
        int[] expiry = { now + 90, now, now + 10, now + 10 };
        for (int i = 0; i < uids.Length; i++) TempItem(new TimedItem { uid = uids[i], kind = "prop", expireTime = expiry[i] });
        MailWindow w = TestWorld.Open<MailWindow>();
        w.ShowTab(MailWindow.StorageTab);
        Assert.AreEqual(new[] { "soonA", "soonB", "late" }, w.shownTemp.ConvertAll(t => t.uid).ToArray());
        Assert.IsFalse(w.mailTabActive);
    }

    // The first present slot in the fixed order: money, then an item, then
    // stamina, then gems; an empty bundle shows nothing.
    [TestCase(new[] { 1, 5, 2 }, 2)]
    [TestCase(new[] { 1, 3, 5 }, 5)]
    [TestCase(new[] { 9, 6 }, 6)]
    [TestCase(new int[0], -1)]
    public void AnAttachmentShowsItsFirstPrizeInSlotOrder(int[] slots, int shown)
    {
        PortRecordA bundle = new PortRecordA();
        foreach (int slot in slots) bundle.prizes[slot] = PrizeSample.ConstructFromValues(1, slot, 1);
        PrizeSample first = MailInfoWindow.GetFirstPrize(bundle);
        Assert.AreEqual(shown, first == null ? -1 : first.sid);
    }

    // The paged awards of a mail: a bundle without a prize takes no slot, and
    // a detail that took the screen brings the reading window back on the
    // same mail, with the expiry it was opened with.
    [Test]
    public void TheMailsAwardPagesSkipEmptyBundlesAndTheirDetailReturnsToTheMail()
    {
        Mail open = new Mail("p", 0, 0, 1, 100, "pack", "b",
            new[] { Bundle(2, 1, 0, 10), new PortRecordA(), Bundle(5, 5, 3005, 1), Bundle(0, 3, 1, 2), Bundle(4, 2, 0, 7), Bundle(1, 1, 0, 1) },
            Mail.Unread);
        MailManager.GetInstance().mails.Add(open);
        MailAwardPageView view = new MailAwardPageView();
        view.Setup(null, open, 4242);
        Assert.AreEqual(new[] { 1, 5, 3, 2, 1 }, view.awards.ConvertAll(a => a.type).ToArray());
        Assert.AreEqual(1, MailAwardPageView.FirstHiddenSlot(view.awards.Count - 1), "the fifth award, alone on page 2, hides slots 1 to 3");

        view.OnAwardClicked();
        MailInfoWindow reading = TestWorld.Loader.Last<MailInfoWindow>();
        Assert.IsNotNull(reading, "the reading window opens again");
        Assert.AreSame(open, reading.mail);
        Assert.AreEqual(4242, reading.expireTime);
    }

    [Test]
    public void ATakenMailOpensWithTheLargeAreaNoIconsAndRefusesASecondTake()
    {
        Mail taken = new Mail("t", 0, 0, 1, 100, "done", "b", new[] { Bundle(2, 1, 0, 10) }, Mail.Done);
        MailInfoWindow w = TestWorld.Open<MailInfoWindow>();
        w.Init(taken, taken.expiryTime);
        Assert.AreEqual(MailInfoWindow.FullClip, w.clipRegion);
        Assert.IsEmpty(w.shownPrizes);
        w.ButtonClicked(MailInfoWindow.TakeName);
        CollectionAssert.Contains(PortSession.Windows(), "already taken");

        Mail open = new Mail("o", 0, 0, 1, 100, "new", "b", new[] { Bundle(2, 1, 0, 10), new PortRecordA(), Bundle(5, 5, 3005, 1) }, Mail.Unread);
        MailManager.GetInstance().mails.Add(open);
        MailInfoWindow v = TestWorld.Open<MailInfoWindow>();
        v.Init(open, open.expiryTime);
        Assert.AreEqual(MailInfoWindow.AttachmentClip, v.clipRegion);
        Assert.AreEqual(new[] { 1, 5 }, v.shownPrizes.ConvertAll(p => p.type).ToArray(), "a bundle without a prize adds no icon");
        Assert.AreEqual(Mail.Read, open.state, "opening marks it read");
    }

    [Test]
    public void TheExpiryTickActsOnlyForALiveWindowWhoseMailRanOut()
    {
        Mail m = new Mail("e", 0, 0, 1, 5, "t", "b", null, Mail.Read);
        MailInfoWindow w = TestWorld.Open<MailInfoWindow>();
        w.Init(m, m.expiryTime);
        w.OnExpiryTick();
        CollectionAssert.DoesNotContain(PortSession.Windows(), "expired now");
        NoticeManagerTests.Clock(1700000000 + 5);
        w.closeRequested = true;
        w.OnExpiryTick();
        CollectionAssert.DoesNotContain(PortSession.Windows(), "expired now", "a closed window's tick does nothing");
        w.closeRequested = false;
        w.OnExpiryTick();
        MessageWindow box = RecordingWindowLoader.Current.Last<MessageWindow>();
        Assert.AreEqual("expired now", box.text);
        TestWorld.Press(box, 0);
        Assert.IsTrue(MailManager.MailListChanged);
    }

    private static string MailTerm(string id, string attachments, int state)
    {
        return "[{k0, \"" + id + "\"}, {k1, 1}, {k2, 2}, {k3, 5}, {k4, 3600}, {k5, \"Hello\"}, {k6, \"Body\"}, {k7, " + attachments + "}, {k8, " + state + "}]";
    }

    // A card attachment of three: the road of its group has two missions,
    // so two units give notices.
    [Test]
    public void AMailIsReadTakenAndAnotherDeletedOverTheServer()
    {
        string card = "{{'$atom', 'AwardProp2Name'}, {\"card\", 3005, 3}}";
        string steps =
            "{request, 'MailListCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', {" + MailTerm("m1", "[" + card + "]", 0) + ", " + MailTerm("m2", "none", 1) + "}}]}.\n" +
            "{expect, 'GuideStepCommand', []}.\n" +
            "{request, 'MailReadCommand', [\"m1\"]}.\n" +
            "{reply, [{'CommonReplyKey', \"ok\"}]}.\n" +
            "{request, 'MailTakeCommand', [\"m1\"]}.\n" +
            "{reply, [{'CommonReplyKey', {'$atom', 'SuccessStatus'}}]}.\n" +
            "{expect, 'GuideStepCommand', []}.\n" +
            "{request, 'MailDeleteCommand', [\"m2\"]}.\n" +
            "{reply, [{'CommonReplyKey', {'$atom', 'SuccessStatus'}}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            SetTexts();
            StorageManager.GetInstance().cards.SetCapacity(10);
            bool listed = false;
            PortRegistry.get_Instance().GetPort<MailListPort>().Access(delegate { listed = true; });
            Assert.IsTrue(net.PumpUntil(delegate { return listed; }), "mail list reply");
            MailWindow box = TestWorld.Open<MailWindow>();
            box.ShowTab(MailWindow.MailTab);
            Assert.AreEqual(new[] { "m1", "m2" }, box.shown.ConvertAll(x => x.id).ToArray());
            Assert.IsNull(box.shown[1].attachments);

            MailListItem row = new MailListItem();
            row.SetOwnerWindow(box);
            row.Init(box.shown[0]);
            row.Open();
            Assert.IsTrue(net.PumpUntil(delegate { return RecordingWindowLoader.Current.Last<MailInfoWindow>() != null; }), "read reply");
            MailInfoWindow reading = RecordingWindowLoader.Current.Last<MailInfoWindow>();
            Assert.AreEqual(new object[] { "Re: Hello", Mail.Read, row }, new object[] { reading.headingText, box.shown[0].state, reading.listItem });

            reading.ButtonClicked(MailInfoWindow.TakeName);
            Assert.IsTrue(net.PumpUntil(delegate { return reading.closeRequested; }), "take reply");
            Assert.AreEqual(Mail.Done, MailManager.GetInstance().FindMail("m1").state);
            Assert.IsTrue(box.shown[0].done && row.mail.state == Mail.Done, "the row shows the mail taken");
            Assert.IsFalse(MailManager.MailListChanged, "the mailbox came back and rebuilt both tabs");
            Assert.IsTrue(box.mailTabActive);
            string name = CardManager.GetInstance().CreateCardBySid(3005).GetName();
            Assert.AreEqual(new[] { "taken", "road " + name, "road " + name },
                RecordingWindowLoader.Current.Shown().FindAll(x => x == "taken" || x.StartsWith("road")).ToArray());

            WindowManager.get_Instance().OpenWindowHidePrevious<MailInfoWindow>();
            MailInfoWindow second = RecordingWindowLoader.Current.Last<MailInfoWindow>();
            second.Init(MailManager.GetInstance().FindMail("m2"), 0);
            second.ButtonClicked(MailInfoWindow.DeleteName);
            TestWorld.Press(RecordingWindowLoader.Current.Last<MessageWindow>(), 0);
            Assert.IsFalse(second.deletePending, "result 0 sends nothing");
            second.ButtonClicked(MailInfoWindow.DeleteName);
            TestWorld.Press(RecordingWindowLoader.Current.Last<MessageWindow>(), 1);
            Assert.IsTrue(net.PumpUntil(delegate { return second.closeRequested; }), "delete reply");
            Assert.AreEqual(new[] { "m1" }, box.shown.ConvertAll(x => x.id).ToArray(), "the open mailbox is refilled");
        });
    }

    // Take-all marks the listed mails taken and tells so, the tab's unread
    // count going with the mail it took; clear-all asks
    // first, sends nothing on result 0, and drops the handled mails on the
    // server's answer.
    [Test]
    public void TakeAllAndClearAllGoThroughTheServer()
    {
        string steps =
            "{request, 'MailListCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', {" + MailTerm("m1", "[{{'$atom', 'AwardMoneyName'}, 300}]", 0) + ", " + MailTerm("m2", "[]", 1) + "}}]}.\n" +
            "{expect, 'GuideStepCommand', []}.\n" +
            "{request, 'MailTakeAllCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', {\"m1\"}}]}.\n" +
            "{request, 'MailDeleteAllCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', {'$atom', 'SuccessStatus'}}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            TextTableManager.GetInstance().SetText(MailWindow.AllTakenTextKey, "all taken");
            bool listed = false;
            PortRegistry.get_Instance().GetPort<MailListPort>().Access(delegate { listed = true; });
            Assert.IsTrue(net.PumpUntil(delegate { return listed; }), "mail list reply");
            MailWindow box = TestWorld.Open<MailWindow>();
            box.ShowTab(MailWindow.MailTab);
            Assert.AreEqual(1, box.shownUnread, "the unread mail counted");
            box.ButtonClicked(MailWindow.TakeAllName);
            Assert.IsTrue(net.PumpUntil(delegate { return RecordingWindowLoader.Current.Last<MessageWindow>() != null; }), "take-all reply");
            MessageWindow told = RecordingWindowLoader.Current.Last<MessageWindow>();
            Assert.AreEqual("all taken", told.text);
            TestWorld.Press(told, 0);
            Assert.AreEqual(global::Mail.Done, MailManager.GetInstance().FindMail("m1").state);
            Assert.AreEqual(0, box.shownUnread, "the count went with the mail taken, the box still open");

            box.ButtonClicked(MailWindow.ClearAllName);
            MessageWindow ask = RecordingWindowLoader.Current.Last<MessageWindow>();
            Assert.AreEqual(box.confirmText, ask.text);
            TestWorld.Press(ask, 0);
            net.PumpUntil(delegate { return false; }, 200);
            Assert.AreEqual(2, MailManager.GetInstance().GetMails().Count, "result 0 sends nothing");
            box.ButtonClicked(MailWindow.ClearAllName);
            TestWorld.Press(RecordingWindowLoader.Current.Last<MessageWindow>(), 1);
            Assert.IsTrue(net.PumpUntil(delegate { return MailManager.GetInstance().GetMails().Count == 1; }), "delete-all reply");
            Assert.AreEqual(new[] { "m2" }, box.shown.ConvertAll(x => x.id).ToArray(), "the taken mail went, the mail tab was rebuilt");
        });
    }
}
