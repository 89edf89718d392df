// The bookkeeping of a long list that keeps item objects only for the run
// of values in and near the view: the values in order, the shown run (each
// shown value's item with its place and half size), and a pool of at most
// ten parked items. A step grows or shrinks the run by at most one item at
// each end, as the view's clip region and offset decide. What an item is,
// and how it is made, placed, parked and dropped, is the owner's.
using System;
using System.Collections.Generic;

public interface IRecyclingItems<T> where T : class
{
    // The item for the value, made anew or the reusable one configured; it
    // is placed under the list and shown.
    T Make(object value, T reusable);
    // The item's half width and half height.
    void Measure(T item, out double halfWidth, out double halfHeight);
    void Place(T item, double x, double y);
    void Park(T item);
    void Drop(T item);
    // Starts the item from where it is now towards (x, y).
    void SlideTo(T item, double x, double y);
    void PositionOf(T item, out double x, out double y);
}

public class RecyclingListNode<T> where T : class
{
    public LinkedListNode<object> dataNode;
    public T item;
    public double x;
    public double y;
    public double halfHeight;
    public double halfWidth;
}

public class RecyclingList<T> where T : class
{
    public const int PoolLimit = 10;

    public readonly LinkedList<object> data = new LinkedList<object>();
    public readonly LinkedList<RecyclingListNode<T>> shown = new LinkedList<RecyclingListNode<T>>();
    public readonly Stack<T> pool = new Stack<T>();
    public LinkedListNode<RecyclingListNode<T>> first;
    public LinkedListNode<RecyclingListNode<T>> last;
    public double edgeFactor = 0.5;
    public double spacing;
    public bool pooling = true;
    public bool horizontal;
    public IRecyclingItems<T> items;

    // The view's clip offset and clip region (centre and size).
    public double offsetX, offsetY, centreX, centreY, width, height;

    private enum Action { None, Add, Remove }

    public int Count { get { return data.Count; } }

    public void AddFirst(object value) { data.AddFirst(value); }

    public void AddLast(object value) { data.AddLast(value); }

    public void InsertAfter(object existing, object value)
    {
        for (LinkedListNode<object> n = data.First; n != null; n = n.Next)
            if (ReferenceEquals(n.Value, existing))
            {
                data.AddAfter(n, value);
                return;
            }
    }

    // An end item showing the end value goes with it, destroyed. An empty
    // list refuses, as the list itself does.
    public void RemoveFirst()
    {
        if (data.Count == 0) throw new InvalidOperationException("the list holds no values");
        if (shown.First != null && shown.First.Value.dataNode == data.First)
        {
            items.Drop(shown.First.Value.item);
            shown.RemoveFirst();
        }
        data.RemoveFirst();
    }

    public void RemoveLast()
    {
        if (data.Count == 0) throw new InvalidOperationException("the list holds no values");
        if (shown.Last != null && shown.Last.Value.dataNode == data.Last)
        {
            items.Drop(shown.Last.Value.item);
            shown.RemoveLast();
        }
        data.RemoveLast();
    }

    // Forgets the values and the shown run; the owner destroys the items
    // (the pooled ones among them).
    public void Clear()
    {
        data.Clear();
        shown.Clear();
        pool.Clear();
        first = last = null;
    }

    private double Left(RecyclingListNode<T> n) { return n.x - n.halfWidth - offsetX - centreX; }
    private double Right(RecyclingListNode<T> n) { return n.x + n.halfWidth - offsetX - centreX; }
    private double Top(RecyclingListNode<T> n) { return n.y + n.halfHeight - offsetY - centreY; }
    private double Bottom(RecyclingListNode<T> n) { return n.y - n.halfHeight - offsetY - centreY; }

    // Comparisons with a value that is not a number are false, so neither
    // adds nor removes.
    private Action FrontDecision()
    {
        if (first == null) return data.Count > 0 ? Action.Add : Action.None;
        double f = edgeFactor;
        LinkedListNode<RecyclingListNode<T>> next = first.Next;
        if (horizontal)
        {
            if (Left(first.Value) > -width * f) return Action.Add;
            return next != null && Left(next.Value) < -width * f ? Action.Remove : Action.None;
        }
        if (Top(first.Value) < height * f) return Action.Add;
        return next != null && Top(next.Value) > height * f ? Action.Remove : Action.None;
    }

    private Action BackDecision()
    {
        if (last == null) return Action.None;
        double f = edgeFactor;
        LinkedListNode<RecyclingListNode<T>> previous = last.Previous;
        if (horizontal)
        {
            if (Right(last.Value) < 2 * width * f) return Action.Add;
            return previous != null && Right(previous.Value) > 2 * width * f ? Action.Remove : Action.None;
        }
        if (Bottom(last.Value) > -2 * height * f) return Action.Add;
        return previous != null && Bottom(previous.Value) < -2 * height * f ? Action.Remove : Action.None;
    }

    // True when an item was added at either end.
    public bool Step()
    {
        first = shown.First;
        last = shown.Last;
        Action front = FrontDecision();
        Action back = BackDecision();
        bool added = false;
        if (front == Action.Add) added |= AddAtFront();
        else if (front == Action.Remove) RemoveNode(first);
        if (back == Action.Add) added |= AddAtBack();
        else if (back == Action.Remove) RemoveNode(last);
        return added;
    }

    private T Reusable() { return pooling && pool.Count > 0 ? pool.Pop() : null; }

    private RecyclingListNode<T> Make(LinkedListNode<object> dataNode)
    {
        RecyclingListNode<T> node = new RecyclingListNode<T> { dataNode = dataNode };
        node.item = items.Make(dataNode.Value, Reusable());
        items.Measure(node.item, out node.halfWidth, out node.halfHeight);
        return node;
    }

    private bool AddAtFront()
    {
        LinkedListNode<object> dataNode = first == null ? data.First : first.Value.dataNode.Previous;
        if (dataNode == null) return false;
        RecyclingListNode<T> node = Make(dataNode);
        RecyclingListNode<T> near = first == null ? null : first.Value;
        if (horizontal) node.x = near == null ? node.halfWidth : near.x - near.halfWidth - node.halfWidth - spacing;
        else node.y = near == null ? node.halfHeight : near.y + near.halfHeight + node.halfHeight + spacing;
        items.Place(node.item, node.x, node.y);
        shown.AddFirst(node);
        return true;
    }

    private bool AddAtBack()
    {
        LinkedListNode<object> dataNode = last.Value.dataNode.Next;
        if (dataNode == null) return false;
        RecyclingListNode<T> node = Make(dataNode);
        RecyclingListNode<T> near = last.Value;
        if (horizontal) node.x = near.x + near.halfWidth + node.halfWidth + spacing;
        else node.y = near.y - near.halfHeight - node.halfHeight - spacing;
        items.Place(node.item, node.x, node.y);
        shown.AddLast(node);
        return true;
    }

    // The front and the back may name the one node of a list of two's
    // neighbour; a node already gone is not removed twice.
    private void RemoveNode(LinkedListNode<RecyclingListNode<T>> node)
    {
        if (node == null || node.List != shown) return;
        if (pooling && pool.Count < PoolLimit)
        {
            items.Park(node.Value.item);
            pool.Push(node.Value.item);
        }
        else items.Drop(node.Value.item);
        shown.Remove(node);
    }

    // Every item from the second on starts where the one before it stands
    // (already moved) and slides out to its own place.
    public void SlideIn()
    {
        LinkedListNode<RecyclingListNode<T>> n = shown.First;
        if (n == null) return;
        for (LinkedListNode<RecyclingListNode<T>> next = n.Next; next != null; n = next, next = next.Next)
        {
            double px, py, sx, sy;
            items.PositionOf(next.Value.item, out px, out py);
            items.PositionOf(n.Value.item, out sx, out sy);
            items.Place(next.Value.item, sx, sy);
            items.SlideTo(next.Value.item, px, py);
        }
    }
}
