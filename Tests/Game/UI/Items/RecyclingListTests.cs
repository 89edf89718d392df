using System.Collections.Generic;
using NUnit.Framework;

// The recycling list's steps on made-up geometry: a view 100 high (or
// wide) centred on the container's origin, items 40 across, the default
// edge factor of one half.
[TestFixture]
public class RecyclingListTests
{
    private class Item
    {
        public object value;
        public double x, y;
        public bool active = true;
        public bool destroyed;
        public double slideX = double.NaN, slideY = double.NaN;
    }

    private class Items : IRecyclingItems<Item>
    {
        public readonly List<Item> reused = new List<Item>();
        public int made;

        public Item Make(object value, Item reusable)
        {
            if (reusable != null) reused.Add(reusable);
            Item item = reusable ?? new Item();
            if (reusable == null) made++;
            item.value = value;
            item.active = true;
            return item;
        }

        public void Measure(Item item, out double halfWidth, out double halfHeight) { halfWidth = halfHeight = 20; }
        public void Place(Item item, double x, double y) { item.x = x; item.y = y; }
        public void Park(Item item) { item.active = false; }
        public void Drop(Item item) { item.destroyed = true; }
        public void SlideTo(Item item, double x, double y) { item.slideX = x; item.slideY = y; }
        public void PositionOf(Item item, out double x, out double y) { x = item.x; y = item.y; }
    }

    private static RecyclingList<Item> List(int values, bool horizontal, Items items)
    {
        RecyclingList<Item> list = new RecyclingList<Item> { items = items, horizontal = horizontal, width = 100, height = 100 };
        for (int i = 0; i < values; i++) list.AddLast("v" + i);
        return list;
    }

    private static void Build(RecyclingList<Item> list)
    {
        while (list.Step()) { }
        list.SlideIn();
    }

    private static string Shown(RecyclingList<Item> list)
    {
        List<string> s = new List<string>();
        foreach (RecyclingListNode<Item> n in list.shown) s.Add(n.dataNode.Value + "@" + (list.horizontal ? n.x : n.y));
        return string.Join(" ", s);
    }

    [Test]
    public void AnEmptyListAddsNothing()
    {
        RecyclingList<Item> list = List(0, false, new Items());
        Assert.IsFalse(list.Step());
        Build(list);
        Assert.AreEqual(0, list.shown.Count);
    }

    // The first item's near edge on the origin (vertical: its bottom, so it
    // stands above; horizontal: its left); the run goes on while the far
    // end's edge is within a whole view (twice the factor) of the origin.
    [TestCase(false, "v0@20 v1@-20 v2@-60 v3@-100")]
    [TestCase(true, "v0@20 v1@60 v2@100")]
    public void ABuildFillsTheViewAndHalfAViewBeyond(bool horizontal, string shown)
    {
        RecyclingList<Item> list = List(10, horizontal, new Items());
        Build(list);
        Assert.AreEqual(shown, Shown(list));
    }

    [Test]
    public void TheItemsSlideOutFromTheFirstItemsPlace()
    {
        Items items = new Items();
        RecyclingList<Item> list = List(3, false, items);
        Build(list);
        List<Item> shown = new List<Item>();
        foreach (RecyclingListNode<Item> n in list.shown) shown.Add(n.item);
        Assert.IsNaN(shown[0].slideY, "the first stays");
        Assert.AreEqual(new[] { 20.0, 20.0, 20.0 }, new[] { shown[0].y, shown[1].y, shown[2].y }, "all start on the first");
        Assert.AreEqual(new[] { -20.0, -60.0 }, new[] { shown[1].slideY, shown[2].slideY }, "and slide to their places");
    }

    [Test]
    public void ScrollingParksTheItemThatLeftAndTheNextValueReusesIt()
    {
        Items items = new Items();
        RecyclingList<Item> list = List(10, false, items);
        while (list.Step()) { }
        Item top = list.shown.First.Value.item;
        // Moved 60 up: the first item's neighbour's top edge is past the
        // view's top by more than the factor allows, and the bottom has room.
        list.offsetY = -60;
        Assert.IsTrue(list.Step());
        Assert.AreEqual("v1@-20 v2@-60 v3@-100 v4@-140", Shown(list));
        Assert.AreEqual(new[] { top }, items.reused.ToArray(), "the parked item made the next value's");
        Assert.AreEqual("v4", top.value);
        Assert.AreEqual(4, items.made);
    }

    // A parked item is the next one the factory gets back (last in, first
    // out); one destroyed never comes back.
    [TestCase(true, 10, false, true)]
    [TestCase(true, 9, true, false)]
    [TestCase(false, 0, false, true)]
    public void ARemovedItemIsParkedWhilePoolingAndThePoolHasRoom(bool pooling, int pooled, bool parked, bool destroyed)
    {
        Items items = new Items();
        RecyclingList<Item> list = List(10, false, items);
        list.pooling = pooling;
        while (list.Step()) { }
        for (int i = 0; i < pooled; i++) list.pool.Push(new Item { active = false });
        Item top = list.shown.First.Value.item;
        list.offsetY = -60;
        list.Step();
        Assert.AreEqual(parked, items.reused.Contains(top), "parked and reused");
        Assert.AreEqual(destroyed, top.destroyed, "destroyed");
        if (!pooling) Assert.AreEqual(0, items.reused.Count, "with pooling off the factory never gets an item back");
    }

    [Test]
    public void AValueInsertedInsideTheRunIsNeverShown()
    {
        RecyclingList<Item> list = List(2, false, new Items());
        Build(list);
        object v0 = list.data.First.Value;
        list.InsertAfter(v0, "new");
        // Values are matched by identity: an equal text is another value.
        list.InsertAfter(string.Copy((string)v0), "never");
        Build(list);
        Assert.AreEqual("v0@20 v1@-20", Shown(list));
        Assert.AreEqual(new object[] { v0, "new", "v1" }, new List<object>(list.data).ToArray());
    }

    [Test]
    public void RemovingAnEndDropsItsItemOnlyWhenItShowsThatValue()
    {
        Items items = new Items();
        RecyclingList<Item> list = List(10, false, items);
        while (list.Step()) { }
        Item top = list.shown.First.Value.item;
        list.RemoveFirst();
        Assert.IsTrue(top.destroyed, "the first value's item goes, never to the pool");
        Assert.AreEqual(0, list.pool.Count);
        Assert.AreEqual("v1@-20 v2@-60 v3@-100", Shown(list));
        // v9 is not shown: only the value goes.
        list.RemoveLast();
        Assert.AreEqual("v1@-20 v2@-60 v3@-100", Shown(list));
        Assert.AreEqual(8, list.Count);
        Assert.Throws<System.InvalidOperationException>(() => List(0, false, items).RemoveFirst());
    }

    [Test]
    public void ALoneItemIsNeverRemovedAndANaNOffsetMovesNothing()
    {
        RecyclingList<Item> list = List(1, false, new Items());
        Build(list);
        list.offsetY = -1000;
        Assert.IsFalse(list.Step());
        Assert.AreEqual("v0@20", Shown(list), "a removal needs a neighbour in the run");
        RecyclingList<Item> many = List(10, false, new Items());
        while (many.Step()) { }
        many.offsetY = double.NaN;
        Assert.IsFalse(many.Step());
        Assert.AreEqual(4, many.shown.Count);
    }
}
