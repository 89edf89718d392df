// A fixed-capacity circular queue: Add refuses when full, Remove hands back
// the oldest element (null when empty).
using System;

public class RingQueue
{
    private const string CountOpen = "[size=";

    private readonly object[] array;
    private int head;
    private int tail;
    private int count;

    public RingQueue(int capacity)
    {
        if (capacity < 1) throw new ArgumentException(ContainerTexts.BadCapacity + capacity);
        array = new object[capacity];
    }

    public int Count() { return count; }
    public bool IsEmpty() { return count <= 0; }
    public bool IsFull() { return count >= array.Length; }
    public int Capacity() { return array.Length; }
    public object[] GetArray() { return array; }

    public bool Contains(object o)
    {
        for (int i = 0, j = head; i < count; i++, j = (j + 1) % array.Length)
            if (ContainerTexts.Matches(o, array[j])) return true;
        return false;
    }

    public bool Add(object o)
    {
        if (IsFull()) return false;
        if (IsEmpty()) head = tail = 0;
        else tail = (tail + 1) % array.Length;
        array[tail] = o;
        count++;
        return true;
    }

    public object Get() { return array[head]; }

    public object Remove()
    {
        if (IsEmpty()) return null;
        object o = array[head];
        array[head] = null;
        count--;
        if (count > 0) head = (head + 1) % array.Length;
        return o;
    }

    public void Clear()
    {
        for (int i = 0; i < array.Length; i++) array[i] = null;
        head = tail = count = 0;
    }

    public override string ToString()
    {
        return GetType().Name + CountOpen + count + ContainerTexts.CapacitySep + array.Length + ContainerTexts.Close;
    }
}
