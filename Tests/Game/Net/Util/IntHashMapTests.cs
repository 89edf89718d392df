using System;
using NUnit.Framework;

[TestFixture]
public class IntHashMapTests
{
    private sealed class RemoveKey : Selector
    {
        public int key;
        public int Select(object e) { return ((IntHashEntry)e).Key == key ? 1 : 0; }
    }

    [Test]
    public void GrowsAtTheThreshold()
    {
        IntHashMap m = new IntHashMap();
        Assert.AreEqual(12, m.Threshold());
        for (int i = 0; i < 11; i++) m.Put(i, i);
        Assert.AreEqual(16, m.Capacity());
        m.Put(11, 11);
        Assert.AreEqual(33, m.Capacity());
        Assert.AreEqual(24, m.Threshold());
        for (int i = 0; i < 12; i++) Assert.AreEqual(i, m.Get(i));
        Assert.AreEqual(11, m.Put(11, "x"));
        Assert.AreEqual(12, m.Count());
    }

    [Test]
    public void ThresholdBelowOneIsRefused()
    {
        Assert.Throws<ArgumentException>(delegate { new IntHashMap(1, 0.75f); });
        Assert.Throws<ArgumentException>(delegate { new IntHashMap(0); });
        Assert.Throws<ArgumentException>(delegate { new IntHashMap(4, 0f); });
        IntHashMap m = new IntHashMap(2, 0.75f);
        m.Put(1, "a");
        Assert.AreEqual(5, m.Capacity());
    }

    [Test]
    public void SharedBucketsAndNegativeKeys()
    {
        IntHashMap m = new IntHashMap();
        m.Put(5, "a");
        m.Put(21, "b");
        m.Put(37, "c");
        m.Put(-1, "neg");
        Assert.AreEqual("neg", m.Get(-1));
        CollectionAssert.AreEqual(new[] { -1, 5, 21, 37 }, m.Keys(), "bucket 15 first, then bucket 5's chain");
        Assert.AreEqual(1, m.Select(new RemoveKey { key = 21 }));
        Assert.AreEqual("a", m.Get(5));
        Assert.AreEqual("c", m.Get(37));
        Assert.AreEqual("a", m.Remove(5));
        Assert.AreEqual("c", m.Get(37));
        Assert.IsNull(m.Remove(5));
        object[] two = new object[1];
        Assert.AreEqual(1, m.CopyValuesTo(two));
        Assert.AreEqual("neg", two[0]);
        Assert.AreEqual(2, m.Count());
    }
}

[TestFixture]
public class StringPairArrayTests
{
    [SetUp]
    public void SetUp() { TestWorld.Reset(); }

    [Test]
    public void PutReplacesInPlaceAndRemoveEmpties()
    {
        StringPairArray t = new StringPairArray();
        t.Put("a", "1");
        t.Put("b", "2");
        Assert.IsTrue(t.ContainsKey("a"));
        string[] before = t.GetArray();
        Assert.AreEqual("1", t.Put("a", "9"));
        Assert.AreSame(before, t.GetArray());
        Assert.AreEqual("9", t.Get("a"));
        Assert.AreEqual("2", t.Remove("b"));
        Assert.AreEqual("9", t.Remove("a"));
        Assert.IsTrue(StringPairArray.IsShared(t.GetArray()));
        Assert.IsNull(t.GetValueAt(-1));
        Assert.Throws<IndexOutOfRangeException>(delegate { t.GetValueAt(0); });
    }

    [Test]
    public void BadRangesLogAndStayEmpty()
    {
        Assert.AreEqual(0, new StringPairArray(null, 0, 2).Count());
        Assert.AreEqual(0, new StringPairArray(new[] { "a" }, 3, 2).Count());
        Assert.AreEqual(2, TestWorld.sink.lines.FindAll(delegate(string l) { return l.StartsWith("error:"); }).Count);
        StringPairArray t = new StringPairArray(new[] { "x", "k", "v", "odd" }, 1, -1);
        Assert.AreEqual(1, t.Count());
        Assert.AreEqual("v", t.Get("k"));
    }
}
