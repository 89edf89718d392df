using System.Collections.Generic;
using System.Text;
using NUnit.Framework;

[TestFixture]
public class UILineReaderTests
{
    private System.IO.StringWriter logged;
    private System.IO.TextWriter saved;
    private bool savedEngine;

    [SetUp]
    public void CatchLog()
    {
        saved = Log.output;
        savedEngine = Log.engineLog;
        logged = new System.IO.StringWriter();
        Log.output = logged;
        Log.engineLog = false;
    }

    [TearDown]
    public void RestoreLog()
    {
        Log.output = saved;
        Log.engineLog = savedEngine;
    }

    private static UILineReader Reader(string text)
    {
        return new UILineReader(Encoding.UTF8.GetBytes(text));
    }

    private static List<string> Lines(string text, bool skipBlank)
    {
        UILineReader r = Reader(text);
        List<string> lines = new List<string>();
        for (string l = r.NextLine(skipBlank); l != null; l = r.NextLine(skipBlank)) lines.Add(l);
        return lines;
    }

    [Test]
    public void CarriageReturnLineFeedRunsAreLineEnds()
    {
        Assert.AreEqual(new[] { "a", "b" }, Lines("a\r\n\r\nb", true));
        Assert.AreEqual(new[] { "a", "", "", "", "b" }, Lines("a\r\n\r\nb", false));
        Assert.AreEqual(new[] { "\u4e2d\u6587" }, Lines("\t\u4e2d\u6587\n", true));
        Assert.IsFalse(new UILineReader((byte[])null).hasMore);
        Assert.IsNull(new UILineReader((byte[])null).ReadCsvRow());
    }

    [Test]
    public void KeyValueLinesCutAtTheFirstEquals()
    {
        Dictionary<string, string> map = Reader(
            "k = v = w\n=v\nk2=\n// c=d\nnl = one\\ntwo\nnone\nk = again\n").ReadKeyValuePairs();
        Assert.AreEqual(new[] { "k", "nl" }, new List<string>(map.Keys).ToArray());
        Assert.AreEqual("again", map["k"], "a later line replaces the value");
        Assert.AreEqual("one\ntwo", map["nl"]);
    }

    private static string[] Row(UILineReader r)
    {
        UIBufferList<string> row = r.ReadCsvRow();
        return row == null ? null : row.ToArray();
    }

    // one line of data -> its fields
    [TestCase("a,\"b,c\",d", new[] { "a", "b,c", "d" })]
    [TestCase("\"x\"\"y\"", new[] { "x\"y" })]
    [TestCase("\"x\"\"y\",z", new[] { "x\"\"y", "z" })]
    [TestCase("a,,b", new[] { "a", "", "b" })]
    [TestCase("a,b,", new[] { "a", "b" })]
    [TestCase("a,\"", new[] { "a" })]
    [TestCase("say \\n twice", new[] { "say \n twice" })]
    public void RowsSplitAtCommasOutsideQuotes(string line, string[] fields)
    {
        Assert.AreEqual(fields, Row(Reader(line + "\n")));
    }

    [Test]
    public void AQuotedFieldMayRunOverLines()
    {
        UILineReader r = Reader("k,\"one\ntwo\",x\nnext,row\n");
        Assert.AreEqual(new[] { "k", "one\ntwo", "x" }, Row(r));
        Assert.AreEqual(new[] { "next", "row" }, Row(r));
        Assert.IsNull(Row(r));
    }

    [Test]
    public void AnUnclosedQuoteEndsOnlyItsOwnRow()
    {
        UILineReader r = Reader("a,b\nk,\"never closed\nc,d\ne,f\n");
        Assert.AreEqual(new[] { "a", "b" }, Row(r));
        Assert.AreEqual(new[] { "k" }, Row(r), "the row stops where the open field began");
        StringAssert.Contains("begins on line 2", logged.ToString());
        Assert.AreEqual(new[] { "c", "d" }, Row(r), "the rows after it are still read");
        Assert.AreEqual(new[] { "e", "f" }, Row(r));
        Assert.IsNull(Row(r));
    }

    [Test]
    public void AFieldLongerThanTheLimitIsCut()
    {
        StringBuilder sb = new StringBuilder("k,\"");
        string line = new string('x', 1000);
        for (int i = 0; i < 100; ++i) sb.Append(line).Append('\n');
        sb.Append("\"\nlast,row\n");
        UILineReader r = Reader(sb.ToString());
        Assert.AreEqual(new[] { "k" }, Row(r));
        // the rows inside the runaway field are read as rows again
        string[] row = Row(r);
        Assert.AreEqual(line, row[0]);
    }
}
