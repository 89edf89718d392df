using NUnit.Framework;

[TestFixture]
public class TalkManagerTests
{
    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        ConfigFixture.Write(TalkSampleManager.TableName, "1|11,12,13\n2|\n3|21,22,23,24");
        ConfigFixture.Write(TalkLineSampleManager.TableName, "11|A|a1\n12|B|b1\n13|A|a2\n21|C|c1\n22|C|c2\n23|C|c3\n24|C|c4");
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private static string Next(TalkManager m)
    {
        TalkLineSample line = m.Next();
        return line == null ? null : line.text;
    }

    [Test]
    public void ATalkPlaysItsLinesInOrderThenGoesIdle()
    {
        TalkManager m = TalkManager.GetInstance();
        Assert.IsNull(Next(m));
        Assert.AreEqual(-1, m.position, "an idle manager does not move");
        m.Start(1, null);
        Assert.AreEqual(new[] { "a1", "b1", "a2", null, null }, new[] { Next(m), Next(m), Next(m), Next(m), Next(m) });
        Assert.AreEqual(new object[] { null, 0, -1 }, new object[] { m.lines, m.talkId, m.position });
    }

    [Test]
    public void AnEmptyTalkEndsAtOnce()
    {
        TalkManager m = TalkManager.GetInstance();
        m.Start(2, null);
        Assert.IsNull(Next(m));
        Assert.IsNull(m.lines);
    }

    [Test]
    public void ASecondStartKeepsThePosition()
    {
        TalkManager m = TalkManager.GetInstance();
        m.Start(1, null);
        Next(m);
        Next(m);
        m.Start(3, null);
        Assert.AreEqual(new object[] { 3, "c3" }, new object[] { m.talkId, Next(m) });
    }
}
