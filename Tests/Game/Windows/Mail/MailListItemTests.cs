using NUnit.Framework;

// A mail row's time left in its largest unit and its age, its read mark for
// a mail opened here, and the row whose time runs out: queued once. That
// the mailbox's list moves every row on each second is the mail
// scenario's.
[TestFixture]
public class MailListItemTests
{
    private const int Now = 1700000000;

    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        ConfigFixture.Reset();
        NoticeManagerTests.Clock(Now);
        MailManager.GetInstance().ClearMails();
        MailManager.GetInstance().ClearPendingRemovals();
        TextTableManager t = TextTableManager.GetInstance();
        t.SetText(TempItemRow.ExpiredTextKey, "Expired");
        t.SetText(TempItemRow.TimeTextKey, "%1");
        t.SetText(TempItemRow.DayUnitKey, " days");
        t.SetText(TempItemRow.HourUnitKey, " hours");
        t.SetText(TempItemRow.MinuteUnitKey, " minutes");
        t.SetText(TempItemRow.SecondUnitKey, " seconds");
        t.SetText(MailListItem.AgeTextKey, "%1 %2 ago");
        t.SetText(MailListItem.AgeMinutesKey, "min");
        t.SetText(MailListItem.AgeHoursKey, "h");
        t.SetText(MailListItem.AgeDaysKey, "d");
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    [TestCase(86400, "1 days", TestName = "ExactlyADayLeftShowsOneDay")]
    [TestCase(86340, "23 hours", TestName = "TwentyThreeHoursFiftyNineShowsTwentyThreeHours")]
    [TestCase(19200, "5 hours", TestName = "FiveHoursTwentyShowsFiveHours")]
    [TestCase(30, "30 seconds", TestName = "HalfAMinuteShowsSeconds")]
    [TestCase(0, "Expired", TestName = "NoTimeLeftIsExpired")]
    [TestCase(-5, "Expired", TestName = "TimePastTheExpiryIsExpired")]
    public void TheTimeLeftShowsItsLargestUnit(int left, string shown)
    {
        Assert.AreEqual(shown, MailListItem.ExpiryText(left));
    }

    [TestCase(59, "0 min ago")]
    [TestCase(3599, "59 min ago")]
    [TestCase(3600, "1 h ago")]
    [TestCase(86399, "23 h ago")]
    [TestCase(172800, "2 d ago")]
    [TestCase(-30, "0 min ago")]
    public void TheAgeIsInMinutesThenHoursThenDays(long seconds, string shown)
    {
        Assert.AreEqual(shown, MailListItem.AgeText(seconds));
    }

    [Test]
    public void AnUnreadMailOpenedHereShowsAsRead()
    {
        Mail m = new Mail("m1", 0, 0, Now, 60, "Hi", "", null, Mail.Unread);
        Assert.AreEqual(MailListItem.UnreadSpriteName, MailListItem.StateSprite(m));
        m.done = true;
        Assert.AreEqual(MailListItem.ReadSpriteName, MailListItem.StateSprite(m));
    }

    // A mail with five hours twenty left: a row that had no tick of its own
    // for that minute part still moves on with the list's countdown, and
    // once the time is gone it shows so and is queued for removal once.
    [Test]
    public void AMailsRowMovesOnUntilItsTimeRunsOutAndIsThenQueuedOnce()
    {
        MailManager mails = MailManager.GetInstance();
        mails.AddMail("m1", 0, 0, Now - 3600, 19200, "Gift", "", new PortRecordA[0], Mail.Unread);
        MailWindow box = TestWorld.Open<MailWindow>();
        MailListItem row = new MailListItem { timeLabel = new UITextLabel(), ageLabel = new UITextLabel(), senderLabel = new UITextLabel() };
        row.SetOwnerWindow(box);
        row.Init(mails.FindMail("m1"));
        Assert.AreEqual("5 hours", row.timeLabel.text);
        Assert.AreEqual("1 h ago", row.ageLabel.text);
        Assert.AreSame(box, row.mailWindow);

        NoticeManagerTests.Clock(Now + 20 * 60 + 1);
        row.ShowTimeLeft();
        Assert.AreEqual("4 hours", row.timeLabel.text, "twenty minutes on, the hours went down");

        NoticeManagerTests.Clock(Now + 19200);
        row.ShowTimeLeft();
        row.ShowTimeLeft();
        Assert.AreEqual("Expired", row.timeLabel.text);
        Assert.AreEqual(new[] { "m1" }, mails.removals.ToArray(), "queued once");
    }
}
