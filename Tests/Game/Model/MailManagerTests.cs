using System.Collections.Generic;
using NUnit.Framework;

[TestFixture]
public class MailManagerTests
{
    private MailManager m;
    private Player player;

    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        NoticeManagerTests.Clock(1700000000);
        m = MailManager.GetInstance();
        player = PlayerManager.GetInstance().player;
    }

    private static string Text(string id) { return TextTableManager.GetInstance().GetText(id); }

    // One award record with one filled slot.
    private static PortRecordA[] Part(int slot, int type, int sid, int num)
    {
        PortRecordA r = new PortRecordA();
        r.prizes[slot] = PrizeSample.ConstructFromValues(type, sid, num);
        return new[] { r };
    }

    private static string Ids(List<Mail> list) { return string.Join(",", list.ConvertAll(x => x.id).ToArray()); }

    [Test]
    public void MailboxStatesOrderAndRemovals()
    {
        PortRecordA[] gift = Part(2, 1, 0, 5);
        int before = GameUtil.GetServerTimeSeconds();
        m.AddMail("a", 1, 2, 5, 60, "A", "a text", null, Mail.Unread);
        int after = GameUtil.GetServerTimeSeconds();
        m.AddMail("b", 0, 0, 9, 0, "B", "", gift, Mail.Done);
        m.AddMail("c", 0, 0, 5, 0, "C", "", null, Mail.Read);
        m.AddMail("d", 0, 0, 7, 0, "D", "", null, Mail.Unread);
        Assert.That(m.FindMail("a").expiryTime, Is.InRange(before + 60, after + 60), "a minute from the clock as it came");
        Assert.AreEqual("b,d,a,c", Ids(m.SortBySendTime()), "newest first, equal times in their order");
        Assert.AreEqual(2, m.CountUnread());
        Assert.IsTrue(m.HasAttachments("b"));
        Assert.IsFalse(m.HasAttachments("a"));
        Assert.IsFalse(m.HasAttachments("zz"));
        Assert.IsNull(m.FindMail("zz"));

        m.MarkMailRead(m.FindMail("b"));
        Assert.AreEqual(Mail.Read, m.FindMail("b").state, "a done mail opened again reads as read");
        m.MarkDone("a");
        m.MarkRead("d");
        Assert.AreEqual(0, m.CountUnread());

        m.QueueRemoval("d");
        m.QueueRemoval("zz");
        m.ApplyPendingRemovals();
        Assert.AreEqual("b,a,c", Ids(m.GetMails()));
        m.ClearPendingRemovals();
        Assert.IsEmpty(m.removals);
        m.RemoveMails(new[] { "c", "zz" });
        Assert.AreEqual("b,a", Ids(m.GetMails()));
    }

    [Test]
    public void CleanUpDropsHandledMails()
    {
        m.AddMail("kept", 0, 0, 1, 0, "", "", Part(0, 7, 0, 1), Mail.Read);
        m.AddMail("finished", 0, 0, 1, 0, "", "", null, Mail.Read);
        m.AddMail("claimed", 0, 0, 1, 0, "", "", Part(0, 7, 0, 1), Mail.Done);
        m.AddMail("open", 0, 0, 1, 0, "", "", null, Mail.Unread);
        m.FindMail("kept").done = true;
        m.FindMail("finished").done = true;
        m.CleanUp(false);
        Assert.AreEqual("kept,open", Ids(m.GetMails()));
        m.CleanUp(true);
        Assert.IsEmpty(m.GetMails());
    }

    // slot, type, amount, what the player holds -> fits.
    [TestCase(2, 1, 10, 2099999990L, true)]
    [TestCase(2, 1, 11, 2099999990L, false)]
    [TestCase(1, 2, 500000000, 2000000000L, false)]
    [TestCase(0, 7, 500000000, 2000000000L, false)]
    [TestCase(0, 7, 100000000, 2000000000L, true)]
    [TestCase(3, 9, 5, 95L, true)]
    [TestCase(3, 9, 6, 95L, false)]
    [TestCase(4, 8, 1, 100L, false)]
    public void CapsAreSummedWithoutWrapping(int slot, int type, int amount, long held, bool fits)
    {
        player.currency1 = (int)held;
        player.currency2 = (int)held;
        player.exp = held;
        player.stamina = (int)held;
        player.staminaMax = 100;
        player.SetStaminaNextIn(60000);
        player.resource2 = (int)held;
        player.resource2Max = 100;
        m.AddMail("m", 0, 0, 1, 0, "", "", Part(slot, type, 0, amount), Mail.Read);
        string before = m.GetLastError();
        Assert.AreEqual(fits, m.CheckAttachmentsFit(m.FindMail("m")));
        Assert.AreEqual(fits, before == m.GetLastError(), "only a failure explains itself");
    }

    // Stamina is checked as it stands now: a point regenerated since the
    // last server value counts against the cap.
    [TestCase(60000, 6, true)]
    [TestCase(-1, 6, false)]
    [TestCase(-1, 5, true)]
    public void StaminaCountsItsRegeneration(int nextPointInMs, int amount, bool fits)
    {
        player.stamina = 94;
        player.staminaMax = 100;
        player.SetStaminaNextIn(nextPointInMs);
        m.AddMail("m", 0, 0, 1, 0, "", "", Part(3, 9, 0, amount), Mail.Read);
        Assert.AreEqual(fits, m.CheckAttachmentsFit(m.FindMail("m")));
    }

    [Test]
    public void ItemsNeedRoomInTheirStorage()
    {
        StorageManager s = StorageManager.GetInstance();
        s.props.capacity = 1;
        s.props.Hold(new Prop(71001, 3));
        s.cards.capacity = 3;
        s.cards.Hold(new Card { uid = "c1", sid = 101 });

        Mail plain = new Mail("p", 0, 0, 0, 0, "", "", null, 0);
        string before = m.GetLastError();
        Assert.IsTrue(m.CheckAttachmentsFit(plain));
        Assert.AreEqual(before, m.GetLastError());

        Assert.IsTrue(m.CheckAttachmentsFit(new Mail("x", 0, 0, 0, 0, "", "", Part(5, PrizeSample.TypeItem, 71001, 50), 0)), "a held prop stacks");
        Assert.IsFalse(m.CheckAttachmentsFit(new Mail("y", 0, 0, 0, 0, "", "", Part(5, PrizeSample.TypeItem, 71002, 1), 0)));
        Assert.AreEqual(TextTableManager.GetInstance().GetTextWithOneArg(ModelTexts.MailStorageFullTextId, Text(ModelTexts.PropStorageNameTextId)),
            m.GetLastError());
        Assert.IsTrue(m.CheckAttachmentsFit(new Mail("z", 0, 0, 0, 0, "", "", Part(5, PrizeSample.TypeCard, 101, 2), 0)));
        Assert.IsFalse(m.CheckAttachmentsFit(new Mail("w", 0, 0, 0, 0, "", "", Part(5, PrizeSample.TypeCard, 101, 3), 0)));
        Assert.IsTrue(m.CheckAttachmentsFit(new Mail("v", 0, 0, 0, 0, "", "", Part(5, 15, 1, 999), 0)), "other kinds pass");
    }

    [Test]
    public void ClaimableMailsAndTheirItems()
    {
        Assert.IsFalse(m.CheckFirstClaimableFits());
        Assert.IsFalse(m.HasUnexpiredClaimable());
        m.AddMail("expired", 0, 0, 1, -1, "", "", Part(5, PrizeSample.TypeItem, 71001, 1), Mail.Read);
        m.AddMail("claimed", 0, 0, 1, 100, "", "", Part(5, PrizeSample.TypeItem, 71002, 1), Mail.Done);
        Assert.IsFalse(m.HasUnexpiredClaimable());
        Assert.IsFalse(m.HasClaimableItemOfSid(71001));
        m.AddMail("open", 0, 0, 1, 100, "", "", Part(2, 1, 0, 1), Mail.Unread);
        Assert.IsTrue(m.HasUnexpiredClaimable());
        Assert.IsTrue(m.HasClaimableItemOfSid(71001), "any unclaimed mail, once one is unexpired");
        Assert.IsFalse(m.HasClaimableItemOfSid(71002));
        StorageManager.GetInstance().props.capacity = 0;
        Assert.IsFalse(m.CheckFirstClaimableFits(), "the first claimable is the expired prop mail");
        m.RemoveMail("expired");
        Assert.IsTrue(m.CheckFirstClaimableFits());
    }
}
