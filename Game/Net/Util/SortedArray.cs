// A copy-on-write array that can keep itself sorted: every change installs a
// new array, so an array once handed out never changes under its holder.
using System;

public class SortedArray
{
    private const string ComparatorText = ", descending=";

    private static readonly object[] Empty;

    private object[] array;
    private Comparator comparator;
    private bool descending;

    static SortedArray()
    {
        Empty = new object[0];
    }

    public SortedArray() { array = Empty; }
    public SortedArray(object[] array) { this.array = array; }

    public SortedArray Clone() { return (SortedArray)MemberwiseClone(); }
    public int Count() { return array.Length; }
    public bool IsEmpty() { return array.Length <= 0; }
    public bool IsFull() { return false; }

    public object[] GetArray() { return array; }
    public Comparator GetComparator() { return comparator; }
    public void SetComparator(Comparator c) { comparator = c; }
    public bool IsDescending() { return descending; }
    public void SetDescending(bool d) { descending = d; }

    private int LastMatch(object o)
    {
        for (int i = array.Length - 1; i >= 0; i--)
            if (ContainerTexts.Matches(o, array[i])) return i;
        return -1;
    }

    public bool Contains(object o) { return LastMatch(o) >= 0; }

    public bool Add(object o)
    {
        object[] next = new object[array.Length + 1];
        Array.Copy(array, next, array.Length);
        next[array.Length] = o;
        if (comparator != null) GameUtil.Sort(next, comparator, descending);
        array = next;
        return true;
    }

    public void AddAll(object[] source)
    {
        if (source != null) AddAll(source, 0, source.Length);
    }

    public void AddAll(object[] source, int index, int count)
    {
        if (source == null || index < 0 || count <= 0 || index + count > source.Length) return;
        object[] next = new object[array.Length + count];
        Array.Copy(array, next, array.Length);
        Array.Copy(source, index, next, array.Length, count);
        if (comparator != null) GameUtil.Sort(next, comparator, descending);
        array = next;
    }

    public object Get() { return array[array.Length - 1]; }

    public object Remove()
    {
        object o = array[array.Length - 1];
        array = Without(array.Length - 1);
        return o;
    }

    private object[] Without(int index)
    {
        if (array.Length == 1) return Empty;
        object[] next = new object[array.Length - 1];
        Array.Copy(array, next, index);
        Array.Copy(array, index + 1, next, index, array.Length - index - 1);
        return next;
    }

    public bool RemoveObject(object o)
    {
        int i = LastMatch(o);
        if (i < 0) return false;
        array = Without(i);
        return true;
    }

    public void Sort()
    {
        if (comparator != null) Sort(comparator, descending);
    }

    public void Sort(Comparator c, bool desc)
    {
        object[] next = (object[])array.Clone();
        GameUtil.Sort(next, c, desc);
        array = next;
    }

    public object[] ToArray() { return (object[])array.Clone(); }

    public object[] CopyTo(object[] destination)
    {
        Array.Copy(array, destination, Math.Min(array.Length, destination.Length));
        return destination;
    }

    public void Clear() { array = Empty; }

    public int Select(Selector selector)
    {
        bool[] removed = null;
        int kept = array.Length;
        int code = 0;
        for (int i = 0; i < array.Length; i++)
        {
            code = selector.Select(array[i]);
            if (code == 0) continue;
            if (code == 1 || code == 3)
            {
                if (removed == null) removed = new bool[array.Length];
                removed[i] = true;
                kept--;
                if (code == 1) { code = 0; continue; }
            }
            break;
        }
        if (removed == null) return code;
        object[] next = kept == 0 ? Empty : new object[kept];
        for (int i = 0, j = 0; i < array.Length; i++)
            if (!removed[i]) next[j++] = array[i];
        array = next;
        return code != 0 ? code : 1;
    }

    public override string ToString()
    {
        string text = GetType().Name + ContainerTexts.CountOpen + array.Length;
        if (comparator != null) text += ComparatorText + descending;
        return text + ContainerTexts.Close;
    }
}
