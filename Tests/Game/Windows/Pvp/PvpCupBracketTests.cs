using NUnit.Framework;

// The bracket's connector lines by phase and advancing entries.
[TestFixture]
public class PvpCupBracketTests
{
    private const string A = PvpCupWindow.ConnectorA, B = PvpCupWindow.ConnectorB;

    // Phase, advancing entries -> upper, lower, the two final connectors
    // (null: left as it was).
    [TestCase(1, new int[0], A, A, A, A)]
    [TestCase(2, new[] { 0, 3, 5, 7 }, B, A, A, A)]
    [TestCase(2, new[] { 0, 2, 5, 6 }, A, B, A, A)]
    [TestCase(2, new[] { 1, 3, 4, 7 }, A, B, A, A)]
    [TestCase(2, new[] { 3, 4 }, null, A, A, A)]
    [TestCase(3, new[] { 2, 7 }, B, B, B, B)]
    [TestCase(3, new[] { 1, 4 }, A, A, B, B)]
    [TestCase(4, new[] { 0, 1 }, null, null, null, null)]
    public void TheConnectorsFollowThePhaseAndTheAdvancingEntries(int phase, int[] advancing, string upper, string lower, string first, string second)
    {
        Assert.AreEqual(new[] { upper, lower, first, second }, PvpCupWindow.ConnectorSprites(phase, advancing));
    }

    [Test]
    public void TheAdvancingEntriesAreTakenInListOrder()
    {
        PvpOppInfo[] entries = new PvpOppInfo[8];
        int[] flags = { 0, 1, 0, 0, 1, 0, 0, 1 };
        for (int i = 0; i < 8; i++)
        {
            entries[i] = PvpOppInfo.Contestant("u" + i, "", "n", 0, 0, 0, flags[i], 0, 0, 0, "", null, 0, 0, 0);
        }
        entries[2] = null;
        Assert.AreEqual(new[] { 1, 4, 7 }, PvpCupWindow.AdvancingEntries(entries));
    }
}
