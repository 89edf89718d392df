using NUnit.Framework;

[TestFixture]
public class GameUtilTests
{
    [SetUp]
    public void SetUp() { TestWorld.Reset(); }

    [TestCase(" 42 ", 42)]
    [TestCase("-7", -7)]
    [TestCase("+3", 3)]
    [TestCase("2147483648", 0)]
    [TestCase("1.5", 0)]
    [TestCase("0x10", 0)]
    [TestCase("", 0)]
    [TestCase(null, 0)]
    public void ParsesAreLenient(string text, int value)
    {
        Assert.AreEqual(value, GameUtil.ParseInt(text));
    }

    [Test]
    public void SplitsAndJoins()
    {
        Assert.AreEqual(new[] { 1, 0, 3 }, GameUtil.SplitToInts(",1,,x,3,", ','));
        Assert.AreEqual(new[] { "a", "", "b", "c" }, GameUtil.SplitText("a,|b|c", null));
        Assert.AreEqual(new[] { "a,b" }, GameUtil.SplitText("a,b", new[] { ';' }));
        Assert.IsNull(GameUtil.SplitText(null, null));
        Assert.AreEqual("1|x|2", GameUtil.JoinText(new object[] { 1, "x", 2 }, '|'));
        Assert.AreEqual("", GameUtil.JoinText(new object[0], '|'));
        Assert.IsNull(GameUtil.JoinText(null, '|'));
        Assert.AreEqual("07", GameUtil.FormatNumber(7));
    }

    [TestCase(999, "999")]
    [TestCase(1000, "1K")]
    [TestCase(12346, "12.35K")]
    [TestCase(2500000, "2.5M")]
    [TestCase(1000000000, "1B")]
    public void AbbreviatedNumbers(int value, string text)
    {
        Assert.AreEqual(text, GameUtil.FormatAbbreviated(value));
    }

    [TestCase("1+2*3", 7.0)]
    [TestCase("(1+2)*3", 9.0)]
    [TestCase("10 - 4 - 3", 3.0)]
    [TestCase("8/4/2", 1.0)]
    [TestCase("2.5*4", 10.0)]
    public void Expressions(string text, double value)
    {
        Assert.AreEqual(value, GameUtil.EvaluateExpression(text), 1e-12);
    }

    [Test]
    public void PostfixSeparatesNumbers()
    {
        Assert.AreEqual("1 2 3*+", GameUtil.ToPostfix("1+2*3"));
        Assert.AreEqual("1 2+ 3*", GameUtil.ToPostfix("(1+2)*3"));
    }

    // Zone 1, server 23, serial 456: the display is the server and the
    // serial of the given id; the parse puts the own zone and server back.
    [Test]
    public void PlayerIdsShowServerAndSerial()
    {
        long own = (1L << 48) | (23L << 32) | 99;
        PlayerManager.GetInstance().player.uid = own.ToString();
        long other = (1L << 48) | (23L << 32) | 456;
        Assert.AreEqual("23456", GameUtil.FormatPlayerUid(other.ToString()));
        Assert.AreEqual("23456", GameUtil.FormatPlayerUid("p456"), "a role keyed by a text: its trailing digits are the serial");
        Assert.AreEqual("230", GameUtil.FormatPlayerUid("p99999999999"), "trailing digits past 32 bits read as serial 0");
        Assert.AreEqual(other.ToString(), GameUtil.ParsePlayerUid("23456"));
        Assert.AreEqual("error", GameUtil.ParsePlayerUid("23"), "not longer than the server part");
        Assert.AreEqual("error", GameUtil.ParsePlayerUid("-5"));
        Assert.AreEqual(((1L << 48) | (23L << 32)).ToString(), GameUtil.ParsePlayerUid("23abc"), "a tail that is no number reads as serial 0");
        Assert.AreEqual(((1L << 48) | (23L << 32)).ToString(), GameUtil.ParsePlayerUid("2399999999999999999999"), "a tail past 64 bits reads as serial 0");
    }

    // A zone with its top bit set (the id's sign bit): the shifts keep the
    // zone apart from the server, whether the own id is written unsigned or
    // as the signed text of the same bits.
    [TestCase(true)]
    [TestCase(false)]
    public void AZoneWithItsTopBitSetKeepsTheServerApart(bool unsignedText)
    {
        ulong own = (0x8001UL << 48) | (23UL << 32) | 99;
        PlayerManager.GetInstance().player.uid = unsignedText ? own.ToString() : unchecked((long)own).ToString();
        ulong other = (0x8001UL << 48) | (23UL << 32) | 456;
        Assert.AreEqual("23456", GameUtil.FormatPlayerUid(other.ToString()));
        Assert.AreEqual(other.ToString(), GameUtil.ParsePlayerUid("23456"));
    }

    [TestCase("AB12cd34", true)]
    [TestCase("AB12cd3", false)]
    [TestCase("AB12cd34x", false)]
    public void InvitationCodes(string code, bool ok)
    {
        Assert.AreEqual(ok, GameUtil.MatchesPattern(code));
    }
}

[TestFixture]
public class GameUtilServerClockTests
{
    [SetUp]
    public void SetUp() { TestWorld.Reset(); }

    // 2024-12-31 16:30:00 UTC, the half hour after midnight at UTC+8: the
    // clock reads one second less at once, and runs on with the game clock.
    [TestCase(1735662600000L, "2025-01-01 00:29:59", 1)]
    [TestCase(1735659000000L, "2024-12-31 23:29:59", 366)]
    public void TheServerClockStartsOneSecondBeforeTheReplysTime(long serverMs, string date, int dayOfYear)
    {
        GameUtil.SetServerTime(serverMs, 0);
        Assert.AreEqual(serverMs - 1000, GameUtil.GetServerBaseMs());
        Assert.AreEqual(serverMs - 1000, GameUtil.GetServerTimeMs());
        Assert.AreEqual(date, GameUtil.GetServerDateTime().ToString("yyyy-MM-dd HH:mm:ss", System.Globalization.CultureInfo.InvariantCulture));
        Assert.AreEqual(dayOfYear, GameUtil.GetServerDayOfYear());
        TestWorld.now += 2500;
        Assert.AreEqual(serverMs + 1500, GameUtil.GetServerTimeMs());
        Assert.AreEqual(serverMs - 1000, GameUtil.GetServerBaseMs());
    }

    // A clock source far from zero (a process up for hours, a clock of
    // the machine's own) still moves the server clock by each millisecond:
    // the bundle loader's 3000 ms expiry is decided on one millisecond.
    [TestCase(4800123L)]
    [TestCase(86400000L * 3 + 17)]
    [TestCase(1735662600000L)]
    public void TheServerClockKeepsEveryMillisecondOfAFarClockSource(long start)
    {
        long clock = start;
        TimeKit.SetSource(delegate { return clock; });
        GameUtil.SetServerTime(1735662600000L, 0);
        long at = GameUtil.GetServerTimeMs();
        for (int step = 1; step <= 7; step++)
        {
            clock += 1;
            Assert.AreEqual(at + step, GameUtil.GetServerTimeMs(), "step " + step);
        }
        clock += 2999;
        Assert.AreEqual(at + 3006, GameUtil.GetServerTimeMs());
    }

    // The snapshot's moment on the real-time clock is the caller's: 2.5 s
    // before the clock's reading now, so the server clock is 2.5 s past the
    // reply's time (less the second), and runs on with the time kit's clock.
    [Test]
    public void TheServerClockRunsOnTheRealTimeClockFromTheSnapshotsMoment()
    {
        double before = TimeKit.RealtimeSinceStartup;
        TestWorld.now += 12500;
        Assert.AreEqual(12.5, TimeKit.RealtimeSinceStartup - before, 0.001);
        GameUtil.SetServerTime(1735662600000L, TimeKit.RealtimeSinceStartup - 2.5f, 1735600000);
        Assert.AreEqual(1735662600000L - 1000 + 2500, GameUtil.GetServerTimeMs(), 1);
        Assert.AreEqual(1735662601, GameUtil.GetServerTimeSeconds());
        Assert.AreEqual(1735600000L, GameUtil.serverBaseTime);
        TestWorld.now += 700;
        Assert.AreEqual(1735662600000L - 1000 + 3200, GameUtil.GetServerTimeMs(), 1);
        // Without a clock source, outside the engine, the monotonic counter
        // stands in and the clock still runs forward.
        TimeKit.SetSource(null);
        GameUtil.SetServerTime(1735662600000L, 0);
        long first = GameUtil.GetServerTimeMs();
        Assert.That(first, Is.InRange(1735662600000L - 1000, 1735662600000L));
        Assert.That(GameUtil.GetServerTimeMs(), Is.GreaterThanOrEqualTo(first));
    }

    [Test]
    public void Utf8BytesTurnIntoTextOrNothing()
    {
        byte[] text = System.Text.Encoding.UTF8.GetBytes("h\u00e9 \u4e2d");
        Assert.AreEqual("h\u00e9 \u4e2d", GameUtil.Utf8BytesToText(text));
        Assert.IsNull(GameUtil.Utf8BytesToText(new byte[] { 0x68, 0xc3 }), "a cut sequence");
        Assert.IsNull(GameUtil.Utf8BytesToText(null));
        Assert.AreEqual(System.Text.Encoding.Default.GetBytes("h\u00e9"), GameUtil.Utf8ToDefaultBytes(System.Text.Encoding.UTF8.GetBytes("h\u00e9")));
        Assert.IsNull(GameUtil.Utf8ToDefaultBytes(new byte[] { 0xff }));
    }
}
