// The login ladder's notice takes its card from the entry at the ladder's
// count: the first prize of entry n - 1, when it is a card the card table
// knows; otherwise no picture.
using NUnit.Framework;

[TestFixture]
public class TimeActivityTipTests
{
    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        ConfigFixture.Write(CardSampleManager.TableName, ModelWorld.CardRow(12, 0, null));
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private static TimeActivityRecord Entry(params PrizeSample[] prizes) { return new TimeActivityRecord { prizes = prizes }; }

    [TestCase(2, 12, TestName = "the count's entry gives its first prize's card")]
    [TestCase(1, 0, TestName = "an item first gives no picture")]
    [TestCase(3, 0, TestName = "an entry without prizes gives no picture")]
    [TestCase(4, 0, TestName = "a card the card table lacks gives no picture")]
    [TestCase(0, 0, TestName = "a count of 0 has no entry")]
    [TestCase(5, 0, TestName = "a count past the entries has none")]
    public void TheCardOfTheEntryAtTheCount(int n, int sid)
    {
        TimeActivityRecord[] entries =
        {
            Entry(PrizeSample.ConstructFromValues(PrizeSample.TypeItem, 12, 1)),
            Entry(PrizeSample.ConstructFromValues(PrizeSample.TypeCard, 12, 1), PrizeSample.ConstructFromValues(PrizeSample.TypeItem, 71150, 1)),
            Entry(),
            Entry(PrizeSample.ConstructFromValues(PrizeSample.TypeCard, 99, 1)),
        };
        Assert.AreEqual(sid, TimeActivityTipWindow.CardSidAt(entries, n));
    }

    // The login's notice comes when the ladder's entry at the count is
    // there and not yet claimed.
    [TestCase(1, true, TestName = "the count's entry waits")]
    [TestCase(2, false, TestName = "a claimed entry does not")]
    [TestCase(0, false, TestName = "no sign-in has no entry")]
    [TestCase(3, false, TestName = "an entry the count has not reached does not")]
    [TestCase(4, false, TestName = "a count past the ladder has none")]
    public void TheNoticeComesWhenTheEntryAtTheCountWaits(int n, bool shown)
    {
        // Stages asking for 1, 2 and 5 sign-ins.
        TimeActivityRecord[] ladder =
        {
            new TimeActivityRecord { numberC = 1, status = TimeActivityManager.StatusClaimable },
            new TimeActivityRecord { numberC = 2, status = TimeActivityManager.StatusClaimed },
            new TimeActivityRecord { numberC = 5, status = TimeActivityManager.StatusNone },
        };
        Assert.AreEqual(shown, TimeActivityTipWindow.WaitsAtCount(ladder, n));
    }

    // A first prize that is not a card is pictured by its own icon, with
    // its name and amount; a card has its picture and no such line.
    [TestCase(2, 10, "icon_gem", "Gems x10", TestName = "gems show the gems' icon and amount")]
    [TestCase(PrizeSample.TypeCard, 12, null, "", TestName = "a card shows its picture alone")]
    public void TheEntrysFirstPrizeIsPictured(int type, int sidOrAmount, string iconPath, string line)
    {
        TextTableManager.GetInstance().SetText(PrizeSample.Name2TextKey, "Gems");
        TimeActivityManager activities = TimeActivityManager.GetInstance();
        activities.entries.Clear();
        PrizeSample prize = type == 2 ? PrizeSample.ConstructFromValues(2, 0, sidOrAmount) : PrizeSample.ConstructFromValues(type, sidOrAmount, 1);
        activities.entries.Add(new TimeActivityRecord { numberC = 1, prizes = new[] { prize } });
        activities.counter = 1;
        TimeActivityTipWindow w = new TimeActivityTipWindow { textLabel = new UITextLabel(), prizeLabel = new UITextLabel() };
        w.OnBegin();
        Assert.AreEqual(iconPath, w.shownIconPath);
        Assert.AreEqual(line, w.prizeLabel.text);
        Assert.AreEqual(type == 2 ? 0 : 12, w.shownCardSid);
    }
}
