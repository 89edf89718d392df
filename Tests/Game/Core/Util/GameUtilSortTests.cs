using System;
using System.Linq;
using NUnit.Framework;

[TestFixture]
public class GameUtilSortTests
{
    // Orders (key, tag) pairs by key only; `scale` multiplies the answers,
    // so 2 and -2 are not the exact -1 and 1 the sort acts on.
    private sealed class ByKey : Comparator
    {
        public int scale = 1;
        public int Compare(object a, object b)
        {
            int x = ((int[])a)[0], y = ((int[])b)[0];
            return (x < y ? -1 : x > y ? 1 : 0) * scale;
        }
    }

    private static object[] Shuffled(int count, int seed, int keys)
    {
        Random r = new Random(seed);
        return Enumerable.Range(0, count).Select(i => (object)new[] { r.Next(keys), i }).ToArray();
    }

    private static int[] Keys(object[] a) { return a.Select(o => ((int[])o)[0]).ToArray(); }

    // Both paths: the Shell sort below 20 elements (gap 1 only below 9,
    // gaps 4 and 1 from 9 to 19), the quicksort from 20 on (including
    // ranges small enough for its insertion step and the median of three).
    [TestCase(1)]
    [TestCase(8)]
    [TestCase(9)]
    [TestCase(19)]
    [TestCase(20)]
    [TestCase(21)]
    [TestCase(257)]
    [TestCase(5000)]
    public void BothPathsSortAscendingAndDescending(int count)
    {
        object[] a = Shuffled(count, count, 50);
        int[] expected = Keys(a).OrderBy(k => k).ToArray();
        GameUtil.Sort(a, new ByKey());
        Assert.AreEqual(expected, Keys(a));
        GameUtil.SortWithOrder(a, new ByKey(), true);
        Assert.AreEqual(expected.Reverse().ToArray(), Keys(a));
    }

    [Test]
    public void SortedAndReversedInputsAndOneKey()
    {
        foreach (int count in new[] { 30, 300 })
        {
            object[] up = Enumerable.Range(0, count).Select(i => (object)new[] { i, i }).ToArray();
            object[] down = up.Reverse().ToArray();
            object[] same = Enumerable.Range(0, count).Select(i => (object)new[] { 7, i }).ToArray();
            foreach (object[] a in new[] { up, down, same })
            {
                int[] expected = Keys(a).OrderBy(k => k).ToArray();
                GameUtil.Sort(a, new ByKey());
                Assert.AreEqual(expected, Keys(a));
            }
        }
    }

    [Test]
    public void BelowNineElementsEqualOnesKeepTheirOrder()
    {
        object[] a = { new[] { 2, 0 }, new[] { 1, 1 }, new[] { 2, 2 }, new[] { 1, 3 }, new[] { 2, 4 } };
        GameUtil.Sort(a, new ByKey());
        Assert.AreEqual(new[] { 1, 3, 0, 2, 4 }, a.Select(o => ((int[])o)[1]).ToArray());
    }

    // Answers other than exactly -1 and 1 count as equal: the Shell sort
    // moves nothing (the quicksort may still swap equal elements).
    [TestCase(5)]
    [TestCase(15)]
    public void OnlyExactAnswersOrder(int count)
    {
        object[] a = Shuffled(count, 3, 10);
        int[] before = Keys(a);
        GameUtil.Sort(a, new ByKey { scale = 2 });
        Assert.AreEqual(before, Keys(a));
    }

    [Test]
    public void RangesAreClamped()
    {
        object[] a = { new[] { 5, 0 }, new[] { 4, 1 }, new[] { 3, 2 }, new[] { 2, 3 } };
        GameUtil.SortRange(a, 0, 0, new ByKey());
        Assert.AreEqual(new[] { 5, 4, 3, 2 }, Keys(a), "length 0 sorts nothing");
        GameUtil.SortRange(a, -3, 2, new ByKey());
        Assert.AreEqual(new[] { 4, 5, 3, 2 }, Keys(a), "a negative start becomes 0");
        GameUtil.SortRange(a, 0, 99, new ByKey());
        Assert.AreEqual(new[] { 2, 3, 4, 5 }, Keys(a), "a length past the end is cut");
    }
}
