using NUnit.Framework;

[TestFixture]
public class NoticeTabButtonTests
{
    private int now;
    private int secondOfDay;

    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        GameUtil.SetServerTime(1800000000L * 1000 + 1500, 0);
        now = GameUtil.GetServerTimeSeconds();
        secondOfDay = GameUtil.GetSecondOfDay();
    }

    private static NoticeTabButton TabOf(int kind)
    {
        const int sid = 987001;
        NoticeSample s = new NoticeSample { sid = sid, noticeType = kind, name = "Tab" };
        NoticeSampleManager.GetInstance().PutSample(sid, s);
        NoticeTabButton tab = new NoticeTabButton();
        tab.SetNotice(new Notice(sid));
        return tab;
    }

    private static NoticeTabButton.Mark MarkOf(NoticeTabButton tab)
    {
        int count;
        return tab.MarkOf(out count);
    }

    // The level reward's daily window: strict bounds on both sides and a
    // claim time already passed.
    [Test]
    public void TheLevelRewardMarkFollowsItsDailyWindow()
    {
        LevelInfoManager levels = LevelInfoManager.GetInstance();
        object[][] rows =
        {
            new object[] { secondOfDay - 1, secondOfDay + 1, now - 1, NoticeTabButton.Mark.Shown },
            new object[] { secondOfDay, secondOfDay + 1, now - 1, NoticeTabButton.Mark.Hidden },
            new object[] { secondOfDay - 1, secondOfDay, now - 1, NoticeTabButton.Mark.Hidden },
            new object[] { secondOfDay - 1, secondOfDay + 1, now, NoticeTabButton.Mark.Hidden },
        };
        foreach (object[] r in rows)
        {
            levels.windowStart = (int)r[0];
            levels.windowEnd = (int)r[1];
            levels.claimableAfter = (int)r[2];
            Assert.AreEqual(r[3], MarkOf(TabOf(12)), "window " + r[0] + ".." + r[1] + " after " + r[2]);
        }
    }

    [Test]
    public void TheAlchemyMarkShowsWhileNoneIsCounted()
    {
        NoticeManager.GetInstance().SetAlchemyCount(0);
        Assert.AreEqual(NoticeTabButton.Mark.Shown, MarkOf(TabOf(8)));
        NoticeManager.GetInstance().SetAlchemyCount(1);
        Assert.AreEqual(NoticeTabButton.Mark.Hidden, MarkOf(TabOf(8)));
    }

    // The growth-fund awards' tab has no notice; its count is the awards
    // the player's level reaches in a bought fund.
    [Test]
    public void TheGrowUpAwardsTabCountsTheClaimableAwards()
    {
        GrowUpAwardManager fund = GrowUpAwardManager.GetInstance();
        PlayerManager.GetInstance().player.level = 20;
        fund.availableAwards.Clear();
        fund.availableAwards.Add(new GrowupAwardSample { key = "10" });
        fund.availableAwards.Add(new GrowupAwardSample { key = "20" });
        fund.availableAwards.Add(new GrowupAwardSample { key = "30" });
        NoticeTabButton tab = new NoticeTabButton();
        tab.InitSpecial(10000, "Growth", 0);
        int count;
        fund.fundAmount = 0;
        Assert.AreEqual(NoticeTabButton.Mark.Hidden, tab.MarkOf(out count));
        fund.fundAmount = 1000;
        Assert.AreEqual(NoticeTabButton.Mark.Shown, tab.MarkOf(out count));
        Assert.AreEqual(2, count);
    }

    [Test]
    public void ATabWithoutANoticeOrWithAnUnknownKindLeavesItsMark()
    {
        NoticeTabButton special = new NoticeTabButton();
        special.InitSpecial(8, "Alchemy", 0);
        NoticeManager.GetInstance().SetAlchemyCount(0);
        Assert.AreEqual(NoticeTabButton.Mark.Unchanged, MarkOf(special));
        Assert.AreEqual(NoticeTabButton.Mark.Unchanged, MarkOf(TabOf(55)));
    }

    [Test]
    public void KindsWithoutAnIconOfTheirOwnShareTheDefault()
    {
        Assert.AreEqual(NoticeTabButton.GetIconName(15), NoticeTabButton.GetIconName(16));
        Assert.AreEqual(NoticeTabButton.GetIconName(55), NoticeTabButton.GetIconName(3));
        foreach (int k in new[] { 2, 7, 8, 10, 11, 12, 19, 30, 10000, 10001 })
            Assert.AreNotEqual(NoticeTabButton.GetIconName(55), NoticeTabButton.GetIconName(k), "kind " + k);
        Assert.AreEqual("vip_exchange", NoticeTabButton.GetIconName(11));
    }

    // Kind 7 marks a timed claim whose window runs (strictly) and is not
    // taken; kind 11 marks the VIP exchange's prizes while claimable.
    [Test]
    public void TheHappySundayAndVipExchangeMarksFollowTheirState()
    {
        NoticeManager notices = NoticeManager.GetInstance();
        object[][] sunday =
        {
            new object[] { new[] { 0, now - 1, now + 1, 0 }, NoticeTabButton.Mark.Shown },
            new object[] { new[] { 0, now, now + 1, 0 }, NoticeTabButton.Mark.Hidden },
            new object[] { new[] { 0, now - 1, now, 0 }, NoticeTabButton.Mark.Hidden },
            new object[] { new[] { 0, now - 1, now + 1, 1 }, NoticeTabButton.Mark.Hidden },
            new object[] { null, NoticeTabButton.Mark.Hidden },
        };
        foreach (object[] r in sunday)
        {
            notices.timedClaimTimes = (int[])r[0];
            Assert.AreEqual(r[1], MarkOf(TabOf(7)), r[0] == null ? "no times" : string.Join(",", (int[])r[0]));
        }
        notices.switchOn = true;
        Assert.AreEqual(NoticeTabButton.Mark.Shown, MarkOf(TabOf(11)));
        notices.switchOn = false;
        Assert.AreEqual(NoticeTabButton.Mark.Hidden, MarkOf(TabOf(11)));
    }

    // The level reward also needs the level its notice names.
    [Test]
    public void TheLevelRewardMarkNeedsTheNoticesLevel()
    {
        LevelInfoManager levels = LevelInfoManager.GetInstance();
        levels.windowStart = secondOfDay - 1;
        levels.windowEnd = secondOfDay + 1;
        levels.claimableAfter = now - 1;
        NoticeTabButton tab = TabOf(12);
        tab.sample.number5 = 8;
        PlayerManager.GetInstance().player.level = 7;
        Assert.AreEqual(NoticeTabButton.Mark.Hidden, MarkOf(tab));
        PlayerManager.GetInstance().player.level = 8;
        Assert.AreEqual(NoticeTabButton.Mark.Shown, MarkOf(tab));
    }

    // The weekday gifts count nothing (and ask nothing) before their state
    // came; a daily pack with no pack chosen has nothing to claim.
    [Test]
    public void ThePendingAndDailyPackMarksHideWithoutTheirState()
    {
        WeekdayRewardManager.GetInstance().takenIds = null;
        int count;
        Assert.AreEqual(NoticeTabButton.Mark.Hidden, TabOf(19).MarkOf(out count));
        Assert.AreEqual(0, count);
        Assert.IsNull(WeekdayRewardManager.GetInstance().onRefreshed);
        const int sid = 987002;
        NoticeSampleManager.GetInstance().PutSample(sid, new NoticeSample { sid = sid, noticeType = 31, name = "Pack" });
        NoticeTabButton pack = new NoticeTabButton();
        pack.SetNotice(new DailyPackNotice(sid) { usesTable = true });
        Assert.AreEqual(NoticeTabButton.Mark.Hidden, pack.MarkOf(out count));
    }
}
