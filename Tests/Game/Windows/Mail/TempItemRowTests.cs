using NUnit.Framework;

// A storage row's time left in its largest unit, its clock and buttons at
// the expiry and after the row is gone, a star soul's tap, and whether the
// storage an item goes to has room for it. Taking and discarding against the server are
// the serve tests' and the mailbox road's.
[TestFixture]
public class TempItemRowTests
{
    private const long Now = 1704100000;

    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        NoticeManagerTests.Clock(Now);
        TextTableManager t = TextTableManager.GetInstance();
        t.SetText(TempItemRow.ExpiredTextKey, "Expired");
        t.SetText(TempItemRow.TimeTextKey, "%1");
        t.SetText(TempItemRow.DayUnitKey, " days");
        t.SetText(TempItemRow.HourUnitKey, " hours");
        t.SetText(TempItemRow.MinuteUnitKey, " minutes");
        t.SetText(TempItemRow.SecondUnitKey, " seconds");
    }

    [TearDown]
    public void TearDown()
    {
        ConfigFixture.Cleanup();
        TimerManager.SetInstance(null);
    }

    [TestCase(90061, "1 days", TestName = "ADayAndMoreShowsOnlyTheDays")]
    [TestCase(86400, "1 days", TestName = "TwentyFourHoursAreADay")]
    [TestCase(86399, "23 hours", TestName = "JustUnderADayShowsHours")]
    [TestCase(3600, "1 hours", TestName = "AnHourShowsTheHour")]
    [TestCase(3599, "59 minutes", TestName = "JustUnderAnHourShowsMinutes")]
    [TestCase(60, "1 minutes", TestName = "AMinuteShowsTheMinute")]
    [TestCase(59, "59 seconds", TestName = "UnderAMinuteShowsSeconds")]
    [TestCase(0.5, "0 seconds", TestName = "APartOfASecondShowsNoSeconds")]
    public void TheTimeLeftShowsItsLargestUnitOnly(double remaining, string shown)
    {
        Assert.AreEqual(shown, TempItemRow.RemainingText(remaining));
    }

    private static TempItemRow Row(TimedItem item)
    {
        TempItemRow row = new TempItemRow();
        row.takeButton = new TempItemActionButton();
        row.discardButton = new TempItemActionButton();
        row.timeLabel = new UITextLabel();
        row.Init(item);
        return row;
    }

    [Test]
    public void ARowCountsDownUntilItsExpiryThenStopsAndSwitchesItsButtonsOff()
    {
        TimerManager timers = new TimerManager();
        TimerManager.SetInstance(timers);
        int expiry = GameUtil.GetServerTimeSeconds() + 61;
        TempItemRow row = Row(new TimedItem { entryId = "t1", kind = TimedItemKinds.PropKind, sid = 71001, count = 1, expireTime = expiry });
        Assert.AreEqual("1 minutes", row.timeLabel.text);
        Assert.IsTrue(row.timer != null && timers.Holds(row.timer) && row.timer.IsRunning, "a second's clock ticks");
        Assert.IsFalse(row.takeButton.disabled || row.discardButton.disabled);

        // At the expiry itself the item counts as gone.
        NoticeManagerTests.Clock(Now + 61);
        Assert.AreEqual(expiry, GameUtil.GetServerTimeSeconds());
        Timer clock = row.timer;
        row.UpdateTime();
        Assert.AreEqual("Expired", row.timeLabel.text);
        Assert.IsNull(row.timer);
        Assert.IsFalse(timers.Holds(clock) || clock.IsRunning, "the clock stopped");
        Assert.IsTrue(row.takeButton.disabled && row.discardButton.disabled, "neither button takes a tap");
        Assert.AreSame(row.item, row.takeButton.item, "the row stays until the tab is built again");
    }

    [Test]
    public void ARowFilledAgainOrDestroyedLeavesNoClockRunning()
    {
        TimerManager timers = new TimerManager();
        TimerManager.SetInstance(timers);
        TimedItem item = new TimedItem { entryId = "t1", kind = TimedItemKinds.CardKind, sid = 101, count = 1, expireTime = (int)Now + 7200 };
        TempItemRow row = Row(item);
        row.Init(item);
        Assert.AreEqual(1, timers.Count, "filled anew, one clock for the row");
        row.OnDestroyHook();
        Assert.AreEqual(0, timers.Count, "a destroyed row leaves none");
    }

    // A star soul has no detail window here: its row's tap frees the
    // screen rather than leaving it locked.
    [Test]
    public void AStarSoulsRowTapOpensNothingAndFreesTheScreen()
    {
        TestWorld.Reset();
        ConfigFixture.Reset();
        RecordingMaskWindow mask = RecordingMaskWindow.Install();
        TempItemRow row = new TempItemRow { item = new TimedItem { entryId = "t9", kind = ProtocolLiterals.TimedStarSoulKind, sid = 1, count = 1 } };
        mask.locked = true;
        row.DoClickCallback();
        Assert.IsFalse(mask.locked);
        Assert.AreEqual(0, TestWorld.Windows.Count);
    }

    private static void Fill(Storage s, int count, int capacity)
    {
        s.SetCapacity(capacity);
        for (int i = 0; i < count; i++) s.AddUnmerged(s.CreateItem());
    }

    // By kind the storage looked at: beasts the second card storage, cards,
    // equipment, props; star souls and unknown kinds have none to fill.
    [TestCase("role", 4, 5, 1, false)]
    [TestCase("role", 5, 5, 1, true)]
    [TestCase("card", 4, 5, 2, true)]
    [TestCase("card", 3, 5, 2, false)]
    [TestCase("equip", 5, 5, 1, true)]
    [TestCase("prop", 9, 10, 1, false)]
    [TestCase("prop", 10, 10, 1, true)]
    [TestCase("star_soul", 5, 5, 1, false)]
    [TestCase("spell", 5, 5, 1, false)]
    public void TakingOutNeedsRoomForTheItemsCount(string kind, int held, int capacity, int count, bool full)
    {
        StorageManager s = StorageManager.GetInstance();
        Storage target = kind == "role" ? (Storage)s.beasts : kind == "card" ? (Storage)s.cards : kind == "equip" ? (Storage)s.equips : s.props;
        Fill(target, held, capacity);
        Assert.AreEqual(full, TempItemActionButton.IsStorageFull(new TimedItem { kind = kind, count = count }));
    }

    [TestCase("card", TempItemActionButton.CardsFullTextKey)]
    [TestCase("equip", TempItemActionButton.EquipsFullTextKey)]
    [TestCase("prop", TempItemActionButton.OtherFullTextKey)]
    [TestCase("role", TempItemActionButton.OtherFullTextKey)]
    public void AFullStorageIsNamedByTheItemsKind(string kind, string key)
    {
        Assert.AreEqual(key, TempItemActionButton.GetFullText(kind));
    }
}
