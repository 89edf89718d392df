// The game's growable list of object references: explicit capacity, ordered
// and unordered insertion and removal, and a selector walk that can remove
// elements while it goes (moving the last element into the hole).
using System;

public class ObjectList
{
    private const string NullArrayText = "null array";
    private const string BadCountText = "invalid count:";
    private const string SetAtText = " SetAt, invalid index:";
    private const string RemoveAtText = " RemoveAt, invalid index:";
    private const string RemoveAtUnorderedText = " RemoveAtUnordered, invalid index:";

    private object[] array;
    private int count;

    public ObjectList() : this(10) { }

    public ObjectList(int capacity)
    {
        if (capacity < 1) throw new ArgumentException(ContainerTexts.BadCapacity + capacity);
        array = new object[capacity];
    }

    public ObjectList(object[] array) : this(array, array == null ? 0 : array.Length) { }

    public ObjectList(object[] array, int count)
    {
        if (array == null) throw new ArgumentException(NullArrayText);
        if (count > array.Length || count < 0) throw new ArgumentException(BadCountText + count);
        this.array = array;
        this.count = count;
    }

    public virtual object Clone()
    {
        object[] copy = new object[count];
        Array.Copy(array, copy, count);
        ObjectList list = (ObjectList)MemberwiseClone();
        list.array = copy;
        return list;
    }

    public virtual int Count() { return count; }
    public virtual bool IsEmpty() { return count <= 0; }
    public virtual bool IsFull() { return false; }
    public virtual bool Contains(object o) { return IndexOf(o, 0) >= 0; }

    public virtual bool Add(object o)
    {
        if (count >= array.Length) Ensure(count + 1);
        array[count++] = o;
        return true;
    }

    public virtual object Get() { return array[count - 1]; }
    public object GetLast() { return array[count - 1]; }
    public virtual object Remove() { return RemoveAt(count - 1); }

    public virtual void Clear()
    {
        for (int i = count - 1; i >= 0; i--) array[i] = null;
        count = 0;
    }

    public virtual int Select(Selector selector)
    {
        int result = 0;
        for (int i = count - 1; i >= 0; i--)
        {
            int code = selector.Select(array[i]);
            if (code == 0) continue;
            if (code == 1 || code == 3)
            {
                count--;
                array[i] = array[count];
                array[count] = null;
                if (code == 3) return 3;
                result = 1;
                continue;
            }
            return code;
        }
        return result;
    }

    public int Capacity() { return array.Length; }
    public object[] GetArray() { return array; }
    public object GetAt(int index) { return array[index]; }
    public object GetFirst() { return array[0]; }

    public void Ensure(int n)
    {
        if (array.Length >= n) return;
        int capacity = array.Length;
        while (capacity < n) capacity = capacity * 2 + 1;
        object[] grown = new object[capacity];
        Array.Copy(array, grown, count);
        array = grown;
    }

    public int IndexOf(object o) { return IndexOf(o, 0); }

    public int IndexOf(object o, int start)
    {
        if (start >= count) return -1;
        for (int i = start; i < count; i++)
            if (ContainerTexts.Matches(o, array[i])) return i;
        return -1;
    }

    public int LastIndexOf(object o) { return LastIndexOf(o, count - 1); }

    public int LastIndexOf(object o, int start)
    {
        if (start >= count) return -1;
        for (int i = start; i >= 0; i--)
            if (ContainerTexts.Matches(o, array[i])) return i;
        return -1;
    }

    public object SetAt(int index, object o)
    {
        if (index >= count) throw new ArgumentException(ToString() + SetAtText + index);
        object old = array[index];
        array[index] = o;
        return old;
    }

    public void Insert(object o, int index)
    {
        if (index < count)
        {
            if (count >= array.Length) Ensure(count + 1);
            Array.Copy(array, index, array, index + 1, count - index);
            array[index] = o;
            count++;
            return;
        }
        if (index >= array.Length) Ensure(index + 1);
        array[index] = o;
        count = index + 1;
    }

    public void InsertUnordered(object o, int index)
    {
        if (index >= count)
        {
            Insert(o, index);
            return;
        }
        if (count >= array.Length) Ensure(count + 1);
        array[count++] = array[index];
        array[index] = o;
    }

    public object RemoveAt(int index)
    {
        if (index >= count) throw new ArgumentException(ToString() + RemoveAtText + index);
        object o = array[index];
        Array.Copy(array, index + 1, array, index, count - index - 1);
        array[--count] = null;
        return o;
    }

    public object RemoveAtUnordered(int index)
    {
        if (index >= count) throw new ArgumentException(ToString() + RemoveAtUnorderedText + index);
        object o = array[index];
        count--;
        array[index] = array[count];
        array[count] = null;
        return o;
    }

    public bool RemoveObject(object o)
    {
        int i = IndexOf(o, 0);
        if (i < 0) return false;
        RemoveAt(i);
        return true;
    }

    public bool RemoveObjectUnordered(object o)
    {
        int i = IndexOf(o, 0);
        if (i < 0) return false;
        RemoveAtUnordered(i);
        return true;
    }

    public object[] ToArray()
    {
        object[] copy = new object[count];
        Array.Copy(array, copy, count);
        return copy;
    }

    public int CopyTo(object[] destination)
    {
        int n = Math.Min(count, destination.Length);
        Array.Copy(array, destination, n);
        return n;
    }

    public override string ToString()
    {
        return GetType().Name + ContainerTexts.CountOpen + count + ContainerTexts.CapacitySep + array.Length + ContainerTexts.Close;
    }
}
