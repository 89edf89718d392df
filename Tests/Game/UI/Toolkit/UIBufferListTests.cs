using System.Collections.Generic;
using NuvraEngine;
using NUnit.Framework;

[TestFixture]
public class UIBufferListTests
{
    private static UIBufferList<int> Filled(int count)
    {
        UIBufferList<int> list = new UIBufferList<int>();
        for (int i = 0; i < count; ++i) list.Add(i);
        return list;
    }

    [Test]
    public void ANewListHasNoStorageAndAnswersEmpty()
    {
        UIBufferList<string> list = new UIBufferList<string>();
        Assert.IsNull(list.buffer);
        Assert.AreEqual(0, list.size);
        Assert.IsFalse(list.Contains("a"));
        Assert.AreEqual(-1, list.IndexOf("a"));
        Assert.IsFalse(list.Remove("a"));
        Assert.IsNull(list.Pop());
        Assert.IsNull(list.ToArray());
        Assert.IsFalse(list.GetEnumerator().MoveNext());
    }

    // Adds, an optional trim, then one more add: the capacity after each.
    [TestCase(1, false, 32, 32)]
    [TestCase(32, false, 32, 64)]
    [TestCase(5, true, 5, 32)]
    [TestCase(40, true, 40, 80)]
    public void GrowthDoublesFromThirtyTwoAndTrimCutsToTheCount(int adds, bool trim, int before, int after)
    {
        UIBufferList<int> list = Filled(adds);
        if (trim) list.Trim();
        Assert.AreEqual(before, list.buffer.Length);
        list.Add(99);
        Assert.AreEqual(after, list.buffer.Length);
        for (int i = 0; i < adds; ++i) Assert.AreEqual(i, list[i]);
        Assert.AreEqual(99, list[adds]);
    }

    [Test]
    public void TrimOrToArrayOfAnEmptyListDropsTheStorage()
    {
        UIBufferList<int> list = Filled(3);
        list.Clear();
        Assert.IsNull(list.ToArray());
        Assert.IsNull(list.buffer);
        list.Add(1);
        Assert.AreEqual(32, list.buffer.Length);
    }

    [Test]
    public void ToArrayHandsOutTheStorageItself()
    {
        UIBufferList<int> list = Filled(3);
        int[] array = list.ToArray();
        Assert.AreEqual(new[] { 0, 1, 2 }, array);
        list[1] = 7;
        Assert.AreEqual(7, array[1]);
    }

    [TestCase(0, new[] { 9, 0, 1, 2 })]
    [TestCase(1, new[] { 0, 9, 1, 2 })]
    [TestCase(3, new[] { 0, 1, 2, 9 })]
    [TestCase(-1, new[] { 0, 1, 2, 9 })]
    [TestCase(17, new[] { 0, 1, 2, 9 })]
    public void InsertShiftsUpOrAppendsOutsideTheUsedSlots(int index, int[] expected)
    {
        UIBufferList<int> list = Filled(3);
        list.Insert(index, 9);
        Assert.AreEqual(expected, list.ToArray());
    }

    [Test]
    public void InsertOnAFullListGrowsFirstWhateverTheIndex()
    {
        UIBufferList<int> list = Filled(32);
        list.Insert(-5, 9);
        Assert.AreEqual(64, list.buffer.Length);
        Assert.AreEqual(9, list[32]);
    }

    [Test]
    public void RemovalsClearTheFreedSlotButClearKeepsTheOldElements()
    {
        UIBufferList<string> list = new UIBufferList<string>();
        foreach (string s in new[] { "a", "b", "a", "c" }) list.Add(s);
        Assert.IsTrue(list.Remove("a"));
        Assert.AreEqual(new[] { "b", "a", "c" }, new[] { list[0], list[1], list[2] });
        Assert.IsNull(list[3], "the freed last slot");
        Assert.AreEqual("c", list.Pop());
        Assert.IsNull(list[2]);
        list.RemoveAt(0);
        Assert.AreEqual("a", list[0]);
        Assert.IsNull(list[1]);
        list.Clear();
        Assert.AreEqual("a", list[0], "Clear leaves the slots as they were");
    }

    [TestCase(-1)]
    [TestCase(3)]
    public void RemoveAtOutsideTheUsedSlotsChangesNothing(int index)
    {
        UIBufferList<int> list = Filled(3);
        list.RemoveAt(index);
        Assert.AreEqual(new[] { 0, 1, 2 }, list.ToArray());
        new UIBufferList<int>().RemoveAt(0);
    }

    [Test]
    public void AnIndexBetweenSizeAndCapacityReadsTheSlotAndOneOutsideTheStorageFails()
    {
        UIBufferList<int> list = Filled(3);
        Assert.AreEqual(0, list[10]);
        Assert.Throws<System.IndexOutOfRangeException>(delegate { int x = list[32]; });
    }

    [Test]
    public void SortIsStableAndNeverComparesFewerThanTwo()
    {
        UIBufferList<KeyValuePair<int, string>> list = new UIBufferList<KeyValuePair<int, string>>();
        foreach (KeyValuePair<int, string> p in new[] {
                     new KeyValuePair<int, string>(3, "a"), new KeyValuePair<int, string>(1, "b"),
                     new KeyValuePair<int, string>(3, "c"), new KeyValuePair<int, string>(2, "d"),
                     new KeyValuePair<int, string>(1, "e") })
            list.Add(p);
        list.Sort(delegate(KeyValuePair<int, string> x, KeyValuePair<int, string> y) { return x.Key.CompareTo(y.Key); });
        string order = "";
        for (int i = 0; i < list.size; ++i) order += list[i].Value;
        Assert.AreEqual("bedac", order);

        int calls = 0;
        UIBufferList<int> one = Filled(1);
        one.Sort(delegate(int x, int y) { calls++; return 0; });
        new UIBufferList<int>().Sort(delegate(int x, int y) { calls++; return 0; });
        Assert.AreEqual(0, calls);
    }

    [Test]
    public void VectorAndColourElementsCompareEveryComponentExactly()
    {
        UIBufferList<Vector3> v = new UIBufferList<Vector3>();
        v.Add(new Vector3(1f, 2f, 3f));
        Assert.AreEqual(0, v.IndexOf(new Vector3(1f, 2f, 3f)));
        Assert.AreEqual(-1, v.IndexOf(new Vector3(1f, 2f, 3.0000002f)), "the engine's approximate == would match");
        UIBufferList<Color> c = new UIBufferList<Color>();
        c.Add(new Color(0.5f, 0.5f, 0.5f, 1f));
        Assert.IsFalse(c.Contains(new Color(0.5f, 0.5f, 0.50000006f, 1f)));
    }

    [Test]
    public void EnumeratingVisitsElementsAppendedOnTheWay()
    {
        UIBufferList<int> list = Filled(2);
        List<int> seen = new List<int>();
        foreach (int i in list)
        {
            seen.Add(i);
            if (i < 3) list.Add(i + 2);
        }
        Assert.AreEqual(new[] { 0, 1, 2, 3, 4 }, seen.ToArray());
    }
}
