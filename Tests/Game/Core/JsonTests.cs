// The game's JSON reader: plain values out, null for whatever cannot be read.
using System.Collections.Generic;
using NUnit.Framework;

[TestFixture]
public class JsonTests
{
    [Test]
    public void ValuesComeOutAsPlainTypes()
    {
        Dictionary<string, object> d = (Dictionary<string, object>)Json.Deserialize("{\"a\":1,\"b\":[true,null,2.5],\"c\":\"x\\u0041\\q\\n\",\"d\":-12}");
        Assert.AreEqual(1L, d["a"]);
        CollectionAssert.AreEqual(new object[] { true, null, 2.5 }, (List<object>)d["b"]);
        Assert.AreEqual("xA\n", d["c"], "the escape of q is dropped");
        Assert.AreEqual(-12L, d["d"]);
        CollectionAssert.AreEqual(new object[] { 1L, 2L }, (List<object>)Json.Deserialize("[1,,2]"));
        Assert.AreEqual(100000.0, Json.Deserialize("1e5"), "an exponent makes a double");
        Assert.AreEqual(1500.0, Json.Deserialize("1.5e3"));
        Assert.AreEqual(0L, Json.Deserialize("12abc"));
        Assert.AreEqual("unterminated", Json.Deserialize("\"unterminated"));
    }

    [Test]
    public void WhatCannotBeReadIsNull()
    {
        foreach (string text in new[] { null, "", "   ", "[1,2", "{\"a\":1", "{\"a\" 1}", "{1:2}", "nope", "{\"a\":[1,{\"b\":}", "[:", "[\"a\":1]" })
            Assert.IsNull(Json.Deserialize(text), text ?? "(null)");
        string deep = new string('[', 100000) + new string(']', 100000);
        Assert.IsNull(Json.Deserialize(deep), "nesting beyond the limit reads as null instead of overflowing the stack");
        Assert.IsNotNull(Json.Deserialize(new string('[', 100) + new string(']', 100)));
    }

    [Test]
    public void TheWriterGivesCompactJsonInKeyOrder()
    {
        Dictionary<string, object> d = new Dictionary<string, object>();
        d["name"] = "a\"b\\c";
        d["list"] = new List<object> { 1, 2.5, -3L, null, true };
        d["inner"] = new Dictionary<string, object> { { "x", new List<object>() }, { "y", new Dictionary<string, object>() } };
        d["chars"] = "\u000b\u00e9\t\n" + 'q';
        Assert.AreEqual("{\"name\":\"a\\\"b\\\\c\",\"list\":[1,2.5,-3,null,true],\"inner\":{\"x\":[],\"y\":{}},\"chars\":\"\\u000b\\u00e9\\t\\nq\"}",
            Json.Serialize(d));
        Assert.AreEqual(new object[] { "\"c\"", "null", "\"Monday\"" }, new object[] { Json.Serialize('c'), Json.Serialize(null), Json.Serialize(System.DayOfWeek.Monday) });
    }

    [Test]
    public void WhatTheWriterWritesReadsBack()
    {
        System.Globalization.CultureInfo saved = System.Threading.Thread.CurrentThread.CurrentCulture;
        System.Threading.Thread.CurrentThread.CurrentCulture = new System.Globalization.CultureInfo("de-DE");
        try
        {
            Dictionary<string, object> d = (Dictionary<string, object>)Json.Deserialize(Json.Serialize(
                new Dictionary<string, object> { { "f", 0.25 }, { "s", "\u00e9\u0001" } }));
            Assert.AreEqual(new object[] { 0.25, "\u00e9\u0001" }, new object[] { d["f"], d["s"] }, "numbers keep the point whatever the locale");
        }
        finally
        {
            System.Threading.Thread.CurrentThread.CurrentCulture = saved;
        }
    }

    // Seeded mutations of the bridge's messages: every variant answers a
    // value or none within the bound; none throws or loops.
    [Test]
    public void MutatedBridgeMessagesNeverThrowOrHang()
    {
        string[] seeds =
        {
            "{\"head\":\"get_server_list_sucess\",\"body\":[{\"sid\":\"5\",\"name\":\"One\",\"host\":\"127.0.0.1\",\"port\":7001}]}",
            "{\"head\":\"auth_sucess\",\"body\":{\"loginurl\":\"https://g/l?k=1\",\"game_base_url\":\"127.0.0.1:7001\"}}",
            "{\"head\":\"get_app_info\",\"body\":{\"appId\":\"1\",\"version\":\"1.0\",\"n\":[1.5e3,-2,true,null]}}",
            "[:", "{\"a\":\"\\u12\"}",
        };
        const string alphabet = "{}[]:,\"\\u0123456789e.-+truefalsn ";
        System.Random random = new System.Random(20261217);
        System.Diagnostics.Stopwatch bound = System.Diagnostics.Stopwatch.StartNew();
        for (int round = 0; round < 3000; round++)
        {
            char[] text = seeds[round % seeds.Length].ToCharArray();
            int edits = 1 + random.Next(4);
            System.Text.StringBuilder b = new System.Text.StringBuilder(new string(text));
            for (int i = 0; i < edits && b.Length > 0; i++)
            {
                int at = random.Next(b.Length);
                switch (random.Next(3))
                {
                    case 0: b.Remove(at, 1); break;
                    case 1: b.Insert(at, alphabet[random.Next(alphabet.Length)]); break;
                    default: b[at] = alphabet[random.Next(alphabet.Length)]; break;
                }
            }
            string mutated = b.ToString();
            System.Threading.Tasks.Task<object> read = System.Threading.Tasks.Task.Run(() => Json.Deserialize(mutated));
            Assert.IsTrue(read.Wait(2000), "no answer for " + mutated);
        }
        Assert.Less(bound.ElapsedMilliseconds, 60000);
    }
}
