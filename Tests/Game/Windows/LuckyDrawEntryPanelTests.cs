using NUnit.Framework;

[TestFixture]
public class LuckyDrawEntryPanelTests
{
    [SetUp]
    public void SetUp() { TestWorld.Reset(); }

    // The start second and the end second are both inside the run; a
    // notice without dates (both 0) has ended.
    [Test]
    public void TheActivityRunsFromItsStartSecondToItsEndSecond()
    {
        object[][] rows =
        {
            new object[] { 1000, 2000, 999L, LuckyDrawEntryPanel.Phase.Before },
            new object[] { 1000, 2000, 1000L, LuckyDrawEntryPanel.Phase.Running },
            new object[] { 1000, 2000, 2000L, LuckyDrawEntryPanel.Phase.Running },
            new object[] { 1000, 2000, 2001L, LuckyDrawEntryPanel.Phase.Ended },
            new object[] { 0, 0, 1700000000L, LuckyDrawEntryPanel.Phase.Ended },
        };
        foreach (object[] r in rows)
            Assert.AreEqual(r[3], LuckyDrawEntryPanel.PhaseAt((int)r[0], (int)r[1], (long)r[2]), r[0] + ".." + r[1] + " at " + r[2]);
    }

    // A first counter of 0 is sold out even with an unlimited second.
    [Test]
    public void TheSecondCounterShowsSoldOutUnlimitedOrItsNumber()
    {
        TextTableManager.GetInstance().SetText(LuckyDrawEntryPanel.SoldOutKey, "Sold out");
        TextTableManager.GetInstance().SetText(LuckyDrawEntryPanel.UnlimitedKey, "No limit");
        Assert.AreEqual("Sold out", LuckyDrawEntryPanel.SecondCountText(0, -1));
        Assert.AreEqual("No limit", LuckyDrawEntryPanel.SecondCountText(5, -1));
        Assert.AreEqual("7", LuckyDrawEntryPanel.SecondCountText(5, 7));
    }
}
