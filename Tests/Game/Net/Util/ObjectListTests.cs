using System;
using NUnit.Framework;

[TestFixture]
public class ObjectListTests
{
    private sealed class Answer : Selector
    {
        public Func<object, int> f;
        public int seen;
        public int Select(object e) { seen++; return f(e); }
    }

    [Test]
    public void GrowsByTwiceAndOne()
    {
        ObjectList l = new ObjectList();
        Assert.AreEqual(10, l.Capacity());
        for (int i = 0; i < 11; i++) l.Add(i);
        Assert.AreEqual(21, l.Capacity());
        for (int i = 11; i < 22; i++) l.Add(i);
        Assert.AreEqual(43, l.Capacity());
        Assert.AreEqual(21, l.Get());
    }

    [Test]
    public void InsertBeyondCountLeavesNullSlots()
    {
        ObjectList l = new ObjectList(3);
        l.Insert("x", 5);
        Assert.AreEqual(7, l.Capacity());
        Assert.AreEqual(6, l.Count());
        Assert.AreEqual(0, l.IndexOf(null));
        Assert.AreEqual(5, l.IndexOf("x"));
        l.Insert("y", 1);
        Assert.AreEqual(6, l.IndexOf("x"));
        l.InsertUnordered("z", 0);
        Assert.AreEqual("z", l.GetFirst());
        Assert.AreEqual(null, l.Get(), "the displaced null moved last");
    }

    [Test]
    public void SelectRemovesByMovingTheLast()
    {
        ObjectList l = new ObjectList(new object[] { 1, 2, 3, 4 });
        Answer all = new Answer { f = delegate { return 1; } };
        Assert.AreEqual(1, l.Select(all));
        Assert.IsTrue(l.IsEmpty());
        Assert.IsNull(l.GetArray()[0]);

        l = new ObjectList(new object[] { 1, 2, 3, 4 });
        Answer stop = new Answer { f = delegate { return 2; } };
        Assert.AreEqual(2, l.Select(stop));
        Assert.AreEqual(1, stop.seen);
        Answer two = new Answer { f = delegate(object e) { return (int)e == 2 ? 1 : 0; } };
        Assert.AreEqual(1, l.Select(two));
        CollectionAssert.AreEqual(new object[] { 1, 4, 3 }, l.ToArray());
        Answer stopRemoving = new Answer { f = delegate { return 3; } };
        Assert.AreEqual(3, l.Select(stopRemoving));
        CollectionAssert.AreEqual(new object[] { 1, 4 }, l.ToArray());
    }

    [Test]
    public void CloneCopyAndRemoval()
    {
        ObjectList empty = (ObjectList)new ObjectList().Clone();
        Assert.AreEqual(0, empty.Capacity());
        empty.Add("a");
        Assert.AreEqual(1, empty.Capacity());

        ObjectList l = new ObjectList(new object[] { "a", "b", "c", "b" });
        object[] shorter = new object[2];
        Assert.AreEqual(2, l.CopyTo(shorter));
        CollectionAssert.AreEqual(new object[] { "a", "b" }, shorter);
        Assert.AreEqual(3, l.LastIndexOf("b"));
        Assert.AreEqual(-1, l.LastIndexOf("b", 4));
        Assert.IsTrue(l.RemoveObjectUnordered("a"));
        CollectionAssert.AreEqual(new object[] { "b", "b", "c" }, l.ToArray());
        Assert.AreEqual("c", l.Remove());
        Assert.AreEqual("b", l.SetAt(0, "q"));
        Assert.IsFalse(l.RemoveObject("zz"));
    }

    [Test]
    public void BadArgumentsAreRefusedWithTheListText()
    {
        Assert.Throws<ArgumentException>(delegate { new ObjectList(0); });
        Assert.Throws<ArgumentException>(delegate { new ObjectList(null); });
        Assert.Throws<ArgumentException>(delegate { new ObjectList(new object[2], 3); });
        ObjectList l = new ObjectList(new object[] { 1 });
        ArgumentException e = Assert.Throws<ArgumentException>(delegate { l.RemoveAt(1); });
        StringAssert.StartsWith(l.ToString(), e.Message);
        StringAssert.EndsWith("1", e.Message);
        Assert.Throws<ArgumentException>(delegate { l.SetAt(1, 0); });
        Assert.Throws<IndexOutOfRangeException>(delegate { new ObjectList().Get(); });
        Assert.AreEqual(1, l.Count(), "nothing changed");
    }
}

[TestFixture]
public class RingQueueTests
{
    [Test]
    public void FillsWrapsAndRefusesWhenFull()
    {
        RingQueue q = new RingQueue(3);
        Assert.IsNull(q.Remove());
        Assert.IsTrue(q.Add("a") && q.Add("b") && q.Add("c"));
        Assert.IsTrue(q.IsFull());
        Assert.IsFalse(q.Add("x"));
        Assert.IsTrue(q.Contains("c"));
        Assert.AreEqual("a", q.Remove());
        Assert.AreEqual("b", q.Remove());
        Assert.IsTrue(q.Add("d"));
        Assert.AreEqual("d", q.GetArray()[0]);
        Assert.IsTrue(q.Contains("d"));
        Assert.IsFalse(q.Contains("a"));
        Assert.AreEqual("c", q.Get());
        q.Clear();
        Assert.IsTrue(q.IsEmpty());
        Assert.Throws<ArgumentException>(delegate { new RingQueue(0); });
    }
}

[TestFixture]
public class SortedArrayTests
{
    private sealed class ByInt : Comparator
    {
        public int Compare(object a, object b) { return Math.Sign((int)a - (int)b); }
    }

    private sealed class DropOdd : Selector
    {
        public int Select(object e) { return (int)e % 2 == 1 ? 1 : ((int)e == 4 ? 2 : 0); }
    }

    [Test]
    public void ArraysHandedOutNeverChange()
    {
        SortedArray s = new SortedArray();
        s.SetComparator(new ByInt());
        s.AddAll(new object[] { 5, 3, 8 });
        object[] before = s.GetArray();
        s.Add(1);
        CollectionAssert.AreEqual(new object[] { 3, 5, 8 }, before);
        Assert.AreEqual(1, s.GetArray()[0]);
        before = s.GetArray();
        Assert.AreEqual(8, s.Remove());
        CollectionAssert.AreEqual(new object[] { 1, 3, 5, 8 }, before);
        s.SetDescending(true);
        s.Sort();
        CollectionAssert.AreEqual(new object[] { 5, 3, 1 }, s.GetArray());
    }

    [Test]
    public void SelectKeepsOrderAndStops()
    {
        SortedArray s = new SortedArray(new object[] { 1, 2, 3, 4, 5 });
        object[] before = s.GetArray();
        Assert.AreEqual(2, s.Select(new DropOdd()));
        CollectionAssert.AreEqual(new object[] { 2, 4, 5 }, s.GetArray());
        CollectionAssert.AreEqual(new object[] { 1, 2, 3, 4, 5 }, before);
        Assert.IsTrue(s.RemoveObject(4));
        s.Remove();
        s.Remove();
        Assert.IsTrue(s.IsEmpty());
        Assert.Throws<IndexOutOfRangeException>(delegate { s.Get(); });
        s.AddAll(new object[] { 1 }, 1, 1);
        Assert.IsTrue(s.IsEmpty(), "a range beyond the source adds nothing");
    }
}
