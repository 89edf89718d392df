using System;
using NUnit.Framework;

[TestFixture]
public class LogTests
{
    [SetUp]
    public void SetUp() { TestWorld.Reset(); }

    [TestCase(15, true, 1, TestName = "DebugGoesToBoth")]
    [TestCase(7, true, 0, TestName = "MaskedDebugWritesNothing")]
    [TestCase(15, false, 0, TestName = "EngineLogOffLeavesStdoutOnly")]
    public void DebugLines(int mask, bool engine, int engineLines)
    {
        Log.levelMask = mask;
        Log.engineLog = engine;
        Log.Debug("hello");
        Assert.AreEqual(engineLines, TestWorld.sink.lines.Count);
        if (engineLines > 0) Assert.AreEqual("log:[DEBUG] hello", TestWorld.sink.lines[0]);
        Assert.AreEqual((mask & 8) != 0 ? "hello" + Environment.NewLine : "", TestWorld.stdout.ToString());
    }

    [Test]
    public void ErrorWithOnlyAnException()
    {
        Log.Error(null, new InvalidOperationException("boom"));
        CollectionAssert.AreEqual(new[] { "exception:boom" }, TestWorld.sink.lines);
        StringAssert.Contains("boom", TestWorld.stdout.ToString());
    }
}
