using NUnit.Framework;

// The rules the typed lists share: rows named by their one-based place and
// read back from the name, the shop list's modes, the mission rows' looks
// by state, and where a mission award list starts.
[TestFixture]
public class TypedListViewTests
{
    // A row's name is the number of its place as the container base names
    // the rows it recycles, so the two agree on every row.
    [TestCase(0)]
    [TestCase(9)]
    [TestCase(122)]
    public void RowsAreNamedByTheirPlaceAndReadBack(int index)
    {
        string name = TypedListView.RowName(index);
        Assert.AreEqual(GameUtil.FormatNumber(index + 1), name);
        Assert.AreEqual(index, TypedListView.RowIndex(name));
    }

    [TestCase("")]
    [TestCase(null)]
    [TestCase("Close")]
    [TestCase("000")]
    public void ANameThatIsNoRowGivesNoIndex(string name)
    {
        Assert.AreEqual(-1, TypedListView.RowIndex(name));
    }

    [TestCase(1, "ShopWindow")]
    [TestCase(3, "GuildShopWindow")]
    [TestCase(4, "MeritShopWindow")]
    [TestCase(5, "StarSoulWindow")]
    [TestCase(6, "ShopWindow")]
    [TestCase(0, null)]
    [TestCase(2, null)]
    [TestCase(7, null)]
    public void TheShopListAddsRowsOnlyInItsModes(int mode, string owner)
    {
        Assert.AreEqual(owner, ShopItemListView.OwnerClassOfMode(mode));
    }

    [Test]
    public void EntriesOutsideTheCollectionAreNone()
    {
        object[] entries = { "a", "b" };
        Assert.AreEqual("b", TypedListView.EntryAt(entries, 1));
        Assert.IsNull(TypedListView.EntryAt(entries, 2));
        Assert.IsNull(TypedListView.EntryAt(entries, -1));
        Assert.IsNull(TypedListView.EntryAt(null, 0));
        Assert.AreEqual(0, TypedListView.CountOf(null));
    }

    // The open mission shows its mark and is the current one; a completed
    // one shows its mark only; one whose level is not reached shows the
    // lock and no mark.
    [TestCase(Mission.AvailableText, true, true, false)]
    [TestCase(Mission.CompletedText, true, false, false)]
    [TestCase(Mission.NotOpenText, false, false, true)]
    [TestCase(Mission.LockedText, false, false, false)]
    public void AMissionRowShowsItsState(string state, bool mark, bool current, bool locked)
    {
        Assert.AreEqual(mark, MissionRowItem.ShowsStateMark(state));
        Assert.AreEqual(current, MissionRowItem.IsCurrent(state));
        Assert.AreEqual(locked, MissionRowItem.ShowsLock(state));
    }

    [Test]
    public void TheLockTextNamesTheRequiredLevel()
    {
        Assert.AreEqual(MissionRowItem.LockPrefix + "25 needed", MissionRowItem.LockText(25, " needed"));
    }

    [Test]
    public void TheAwardListCountsTheMissionsDoneFromItsStart()
    {
        Assert.AreEqual(2, MissionAwardListView.CountLeadingDone(new[] { Mission.CompletedText, Mission.CompletedText, Mission.AvailableText, Mission.CompletedText }));
        // A mission whose level the player lacks is not done.
        Assert.AreEqual(1, MissionAwardListView.CountLeadingDone(new[] { Mission.CompletedText, Mission.NotOpenText, Mission.CompletedText }));
        Assert.AreEqual(0, MissionAwardListView.CountLeadingDone(new[] { Mission.AvailableText }));
        Assert.AreEqual(0, MissionAwardListView.CountLeadingDone(new string[0]));
    }
}
