// The truth check's reading of the server's role record and of a window's
// figures: a record as the server writes it gives the role's holdings, a bad
// one is refused with where it stops, and a label's figure is read past its
// captions and colour marks.
using NUnit.Framework;

[TestFixture]
public class TruthCheckTests
{
    // As the server's role keeper writes a record: a comment line, then the
    // term, binaries for texts, maps within lists.
    private const string Written =
        "%% The record of role p1001, written whole by the game server's serve mode.\n" +
        "{role_record,1,\n" +
        "    #{name => <<\"Ann\">>,money => 52000,gems => 730,exp => 19000,stamina_max => 60,card_places => 40,\n" +
        "      cards => [#{uid => <<\"1\">>,sid => 101},#{uid => <<\"2\">>,sid => 102},#{uid => <<\"3\">>,sid => 102}],\n" +
        "      friends => [<<\"p1002\">>,<<\"p1003\">>],beasts => [#{uid => <<\"b1\">>,sid => 801}],\n" +
        "      mails =>\n" +
        "          [#{id => <<\"m1\">>,state => 0,items => [{money,300}]},\n" +
        "           #{id => <<\"m2\">>,state => 1},\n" +
        "           #{id => <<\"m3\">>,title => \"Hello \\\"you\\\"\"}],\n" +
        "      rate => 0.25,guild => #{id => <<\"g1\">>,job => 1},tag => 'quoted atom'}}.\n";

    [TestCase(RoleRecord.Money, 52000)]
    [TestCase(RoleRecord.Gems, 730)]
    [TestCase(RoleRecord.Friends, 2)]
    [TestCase(RoleRecord.UnreadMails, 2)]
    [TestCase(RoleRecord.StaminaLimit, 60)]
    [TestCase(RoleRecord.CardsHeld, 3)]
    [TestCase(RoleRecord.CardPlaces, 40)]
    [TestCase(RoleRecord.BeastsSummoned, 1)]
    public void ARecordAsTheServerWritesItGivesTheRolesFacts(string fact, long expected)
    {
        string why;
        RoleRecord role = RoleRecord.FromText(Written, out why);
        Assert.IsNotNull(role, why);
        long value;
        Assert.IsTrue(role.TryGet(fact, out value));
        Assert.AreEqual(expected, value);
    }

    // The cross fight's sign-up and figures: none before the sign-up;
    // figures kept without their season stand for the season they are read
    // in; figures of a season long ended are no sign-up and start at 0.
    [TestCase("", 1L, 0L, 0L)]
    [TestCase("cross => #{zone => <<\"z1\">>, wins => 3, purchases => 2}", 0L, 3L, 2L)]
    [TestCase("cross => #{season => 1704067200, zone => <<\"z1\">>, wins => 3, purchases => 2}", 1L, 0L, 0L)]
    public void TheCrossFightsSignUpAndFiguresAreOfTheSeasonTheyWereKeptIn(string cross, long open, long wins, long bought)
    {
        string why;
        RoleRecord role = RoleRecord.FromText("{role_record, 1, #{name => <<\"Ann\">>" + (cross == "" ? "" : ", " + cross) + "}}.", out why);
        Assert.IsNotNull(role, why);
        long[] read = new long[3];
        Assert.IsTrue(role.TryGet(RoleRecord.CrossSignUpOpen, out read[0]));
        Assert.IsTrue(role.TryGet(RoleRecord.CrossWins, out read[1]));
        Assert.IsTrue(role.TryGet(RoleRecord.CrossLevelsBought, out read[2]));
        Assert.AreEqual(new[] { open, wins, bought }, read);
    }

    [Test]
    public void TheTermsReadAsTheirValues()
    {
        object[] record = (object[])TermText.Read(Written);
        object role = record[2];
        Assert.AreEqual("Ann", TermText.Field(role, "name"));
        Assert.AreEqual(0.25, TermText.Field(role, "rate"));
        Assert.AreEqual(new TermText.Atom("quoted atom"), TermText.Field(role, "tag"));
        Assert.AreEqual("g1", TermText.Field(TermText.Field(role, "guild"), "id"));
        object[] item = (object[])((System.Collections.Generic.List<object>)TermText.Field(((System.Collections.Generic.List<object>)TermText.Field(role, "mails"))[0], "items"))[0];
        Assert.AreEqual(new object[] { new TermText.Atom("money"), 300L }, item);
        Assert.AreEqual("Hello \"you\"", TermText.Field(((System.Collections.Generic.List<object>)TermText.Field(role, "mails"))[2], "title"));
        Assert.AreEqual("AB", TermText.Read("<<65,66>>."), "a byte binary reads as its bytes");
    }

    [TestCase("{role_record, 1, #{money => }}.", "no term starts with '}' at character 28")]
    [TestCase("{role_record, 1, #{money => ", "a term expected")]
    [TestCase("{role_record, 1, #{money => 5}.", "\"}\" expected")]
    [TestCase("{role_record, 1, #{name => <<\"Ann>>}}.", "an unclosed quote")]
    [TestCase("{other_record, 1, #{}}.", "not a role record")]
    [TestCase("{role_record, 1, [money]}.", "not a role record")]
    public void ABadRecordIsRefusedSayingWhy(string text, string reason)
    {
        string why;
        Assert.IsNull(RoleRecord.FromText(text, out why));
        StringAssert.Contains(reason, why);
    }

    [TestCase("Lv.20", 0, 20L)]
    [TestCase("3/30", 0, 3L)]
    [TestCase("3/30", 1, 30L)]
    [TestCase("[ff4040]120[-]", 0, 120L)]
    [TestCase("Members 1/20", 0, 1L)]
    public void AFigureIsReadPastItsCaptionAndMarks(string text, int place, long expected)
    {
        long value;
        Assert.IsTrue(TruthCheck.TryRead(text, place, out value));
        Assert.AreEqual(expected, value);
    }

    // A figure put back to another value keeps the label's other words and
    // numbers, its colour marks left out.
    [TestCase("Balance 1100", 0, 100L, "Balance 100")]
    [TestCase("3/30", 1, 40L, "3/40")]
    [TestCase("[ff4040]60[-] points", 0, 0L, "0 points")]
    [TestCase("none", 0, 5L, "none")]
    public void AFigureIsWrittenBackAtItsPlace(string text, int place, long value, string expected)
    {
        Assert.AreEqual(expected, TruthCheck.WithNumber(text, place, value));
    }

    [TestCase("none", 0)]
    [TestCase("3/30", 2)]
    public void ALabelWithoutTheFigureGivesNone(string text, int place)
    {
        long value;
        Assert.IsFalse(TruthCheck.TryRead(text, place, out value));
    }

    [Test]
    public void ADisagreementNamesTheWindowTheWidgetAndBothValues()
    {
        Assert.AreEqual("MainMenuWindow: Content/Top/Money: shows \"52001\" (52001), the role's record holds 52000 (money)",
            TruthCheck.Disagreement("MainMenuWindow", "Content/Top/Money", "52001", 52001, 52000, RoleRecord.Money));
    }
}
