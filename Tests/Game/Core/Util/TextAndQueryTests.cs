using System.Collections.Specialized;
using System.Text;
using NUnit.Framework;

[TestFixture]
public class TextAndQueryTests
{
    [Test]
    public void TheKeyValueTableFillsItsPlaceholdersInOrder()
    {
        LocalTextTable.Load(Encoding.UTF8.GetBytes("\uFEFF# a comment\r\n  greet = Hi {%1}, {%2} and {%3}\nbare\nmulti=a=b\n"));
        Assert.AreEqual(" Hi x, {%2} and {%3}", LocalTextTable.Get("greet ", "x"));
        Assert.AreEqual(" Hi x, y and z", LocalTextTable.Get("greet ", "x", "y", "z"));
        Assert.AreEqual("a", LocalTextTable.Get("multi"), "the text ends at the next separator");
        Assert.AreEqual("bare", LocalTextTable.Get("bare"), "a missing key reads as itself");
    }

    [Test]
    public void QueryStringsSplitIntoRepeatableNamesDecodedOnRequest()
    {
        NameValueCollection q = QueryStringParser.Parse("?a=1&b=x%20y+z&a=2&flag&c=%E2%82%AC&");
        Assert.AreEqual("1,2", q["a"]);
        Assert.AreEqual("x y z", q["b"]);
        Assert.IsTrue(System.Array.IndexOf(q.AllKeys, "flag") >= 0 && q["flag"] == null, "a field without '=' is a name without a value");
        Assert.AreEqual(new[] { "\u20ac", "" }, q.GetValues("c"), "a trailing '&' repeats the last name with an empty value");
        Assert.AreEqual("x%20y+z", QueryStringParser.Parse("b=x%20y+z", Encoding.UTF8, false)["b"]);
        Assert.AreEqual(0, QueryStringParser.Parse("").Count);
        Assert.AreEqual("100%", QueryStringParser.Decode("100%", null), "a '%' without two hex digits stays");
    }
}
