using NUnit.Framework;

// The function-open notice's title by its notice's kind, and the entries it
// takes from the function-open table: only its notice's, tiers first.
[TestFixture]
public class FunctionOpenNoticeViewTests
{
    private static string Row(int id, int type) { return id + "|N" + id + "|0|t|0|0|1|" + type + "||0"; }

    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        ConfigFixture.Write(NoticeSampleManager.TableName, Row(7, 40) + "\n" + Row(8, 41));
        ConfigFixture.Write(FunctionOpenManager.TableName,
            "2|7|1|0|1,0,500\n1|7|10|Ten wins|1,0,1000\n1|8|30|Other|1,0,3000\n5|3");
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    [TestCase(7, FunctionOpenNoticeView.FunctionTitleTextKey, TestName = "ANoticeOfKind40HasTheFunctionTitle")]
    [TestCase(8, FunctionOpenNoticeView.OtherTitleTextKey, TestName = "AnotherKindHasTheOtherTitle")]
    [TestCase(99, FunctionOpenNoticeView.OtherTitleTextKey, TestName = "AMissingNoticeHasTheOtherTitle")]
    public void TheTitleFollowsTheNoticesKind(int sid, string key)
    {
        Assert.AreEqual(key, FunctionOpenNoticeView.TitleKey(sid));
    }

    [Test]
    public void OnlyTheNoticesEntriesAreListed()
    {
        ActivityAwardEntry[] e = FunctionOpenNoticeView.EntriesOf(7);
        Assert.AreEqual(new[] { ActivityAwardEntry.TierKind, ActivityAwardEntry.ClaimKind }, new[] { e[0].kind, e[1].kind });
        Assert.AreEqual(new[] { 1000, 500 }, new[] { e[0].prizes[0].num, e[1].prizes[0].num });
        Assert.AreEqual(2, e.Length);
        Assert.AreEqual(0, FunctionOpenNoticeView.EntriesOf(99).Length);
    }

    // A tier is listed under its own text; a numbered award, which has no
    // text, under the place its number names, so no row of prizes stands
    // without a word of what earns it.
    [Test]
    public void EachEntryIsTitledByWhatEarnsIt()
    {
        ConfigFixture.CopyGenerated(TextTableManager.TableName);
        ActivityAwardEntry[] e = FunctionOpenNoticeView.EntriesOf(7);
        Assert.AreEqual(new[] { "Ten wins", "Rank 1" }, new[] { FunctionOpenItemView.TitleOf(e[0]), FunctionOpenItemView.TitleOf(e[1]) });
        Assert.AreEqual("Rank 1", FunctionOpenItemView.RecordOf(e[1]).text, "the award row's own line reads the same title");
        Assert.AreEqual("", FunctionOpenItemView.TitleOf(null));
    }
}
