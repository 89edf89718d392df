using NUnit.Framework;

// The bracket's connector lines by phase and advancing entries.
[TestFixture]
public class PvpCupBracketTests
{
    private const string A = PvpCupBracketWindow.ConnectorA, B = PvpCupBracketWindow.ConnectorB;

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
        Assert.AreEqual(new[] { upper, lower, first, second }, PvpCupBracketWindow.ConnectorSprites(phase, advancing));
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
        Assert.AreEqual(new[] { 1, 4, 7 }, PvpCupBracketWindow.AdvancingEntries(entries));
    }
}

// The bracket's places and its fight button.
[TestFixture]
public class PvpCupBracketSlotTests
{
    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        PvpInfoManager.GetInstance().Reset();
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private static PvpCupBracketWindow Bracket()
    {
        PvpCupBracketWindow w = new PvpCupBracketWindow { slots = new PvpCupPlayerSlot[8] };
        for (int i = 0; i < 8; i++) w.slots[i] = new PvpCupPlayerSlot();
        return w;
    }

    [Test]
    public void ACupOfThreeFillsTheFirstThreePlacesAndLeavesTheRest()
    {
        PvpOppInfo[] three = new PvpOppInfo[3];
        for (int i = 0; i < 3; i++) three[i] = PvpOppInfo.Contestant("u" + i, "", "n" + i, 0, 0, 0, 0, 0, 0, 0, "", null, 0, 0, 0);
        PvpInfoManager.GetInstance().SetCupInfo(1, ProtocolLiterals.PvpKnockoutState, 1, three);
        PvpCupBracketWindow w = Bracket();
        w.FillPlayerSlots();
        string[] held = System.Array.ConvertAll(w.slots, s => s.occupied == null ? null : s.occupied.uid);
        Assert.AreEqual(new[] { "u0", "u1", "u2", null, null, null, null, null }, held);
    }

    // The player's own place says it is his, by his id; another player of
    // the same name, or an entry without an id, is not marked.
    [Test]
    public void ThePlayersOwnPlaceSaysItIsHis()
    {
        TextTableManager.GetInstance().SetText(PvpCupPlayerSlot.OwnNameTextKey, "%1 (you)");
        PlayerManager.GetInstance().player.uid = "me";
        PlayerManager.GetInstance().player.name = "Ann";
        PvpOppInfo[] entries =
        {
            PvpOppInfo.Contestant("u1", "", "Brannoc", 0, 0, 0, 0, 0, 0, 0, "", null, 0, 0, 0),
            PvpOppInfo.Contestant("me", "", "Ann", 0, 0, 0, 0, 0, 0, 0, "", null, 0, 0, 0),
            PvpOppInfo.Contestant("u2", "", "Ann", 0, 0, 0, 0, 0, 0, 0, "", null, 0, 0, 0),
            PvpOppInfo.Contestant("", "", "Ann", 0, 0, 0, 0, 0, 0, 0, "", null, 0, 0, 0),
        };
        PvpInfoManager.GetInstance().SetCupInfo(1, ProtocolLiterals.PvpKnockoutState, 1, entries);
        PvpCupBracketWindow w = Bracket();
        foreach (PvpCupPlayerSlot slot in w.slots) slot.nameLabel = new UITextLabel();
        w.FillPlayerSlots();
        Assert.AreEqual(new[] { "Brannoc", "Ann (you)", "Ann", "Ann" }, System.Array.ConvertAll(new[] { 0, 1, 2, 3 }, i => w.slots[i].nameLabel.text));
    }

    [Test]
    public void AFightWithNoOneDrawnOpensNothing()
    {
        PvpInfoManager.GetInstance().SetCupInfo(1, ProtocolLiterals.PvpKnockoutState, 1, new PvpOppInfo[1]);
        PvpCupBracketWindow w = Bracket();
        w.ButtonClicked(PvpCupBracketWindow.FightName);
        Assert.AreEqual(0, PortSession.Windows().Count);
        StringAssert.Contains("no current opponent", TestWorld.stdout.ToString());
    }
}
