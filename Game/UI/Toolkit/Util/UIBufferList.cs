// The toolkit's growable list. Its storage and count are public so that hot
// loops read buffer[i] for i below size without a call per element. It grows
// by doubling from 32 slots, never shrinks by itself, keeps its storage on
// Clear, and sorts with a stable bubble sort.
using System;
using System.Collections;
using System.Collections.Generic;

public class UIBufferList<T> : IEnumerable<T>
{
    public T[] buffer;
    public int size;

    // The index is checked against the storage, not against size.
    public T this[int i]
    {
        get { return buffer[i]; }
        set { buffer[i] = value; }
    }

    private void Grow()
    {
        int capacity = buffer == null ? 32 : Math.Max(buffer.Length << 1, 32);
        T[] grown = new T[capacity];
        if (buffer != null && size > 0) buffer.CopyTo(grown, 0);
        buffer = grown;
    }

    public void Add(T item)
    {
        if (buffer == null || size == buffer.Length) Grow();
        buffer[size++] = item;
    }

    // An index outside 0..size-1 appends.
    public void Insert(int index, T item)
    {
        if (buffer == null || size == buffer.Length) Grow();
        if (index > -1 && index < size)
        {
            for (int i = size; i > index; --i) buffer[i] = buffer[i - 1];
            buffer[index] = item;
            ++size;
        }
        else Add(item);
    }

    // An empty slot matches only an empty value.
    private static bool Same(T slot, T value)
    {
        if (slot == null) return value == null;
        return slot.Equals(value);
    }

    public bool Contains(T item)
    {
        return IndexOf(item) != -1;
    }

    public int IndexOf(T item)
    {
        if (buffer == null) return -1;
        for (int i = 0; i < size; ++i)
            if (Same(buffer[i], item)) return i;
        return -1;
    }

    public bool Remove(T item)
    {
        if (buffer == null) return false;
        EqualityComparer<T> comparer = EqualityComparer<T>.Default;
        for (int i = 0; i < size; ++i)
        {
            if (!comparer.Equals(buffer[i], item)) continue;
            RemoveSlot(i);
            return true;
        }
        return false;
    }

    private void RemoveSlot(int index)
    {
        --size;
        buffer[index] = default(T);
        for (int j = index; j < size; ++j) buffer[j] = buffer[j + 1];
        buffer[size] = default(T);
    }

    public void RemoveAt(int index)
    {
        if (buffer != null && index > -1 && index < size) RemoveSlot(index);
    }

    public T Pop()
    {
        if (buffer == null || size == 0) return default(T);
        T item = buffer[--size];
        buffer[size] = default(T);
        return item;
    }

    public void Clear() { size = 0; }

    public void Release()
    {
        size = 0;
        buffer = null;
    }

    public void Trim()
    {
        if (size > 0)
        {
            if (size < buffer.Length)
            {
                T[] trimmed = new T[size];
                for (int i = 0; i < size; ++i) trimmed[i] = buffer[i];
                buffer = trimmed;
            }
        }
        else buffer = null;
    }

    // The trimmed storage itself, not a copy.
    public T[] ToArray()
    {
        Trim();
        return buffer;
    }

    // Restarts each pass just before the first disorder of the previous one.
    public void Sort(Comparison<T> comparer)
    {
        int start = 0;
        int last = size - 1;
        bool changed = true;
        while (changed)
        {
            changed = false;
            for (int i = start; i < last; ++i)
            {
                if (comparer(buffer[i], buffer[i + 1]) > 0)
                {
                    T swap = buffer[i];
                    buffer[i] = buffer[i + 1];
                    buffer[i + 1] = swap;
                    changed = true;
                }
                else if (!changed)
                {
                    start = i == 0 ? 0 : i - 1;
                }
            }
        }
    }

    // Reads size afresh at every step: appended elements are visited.
    public IEnumerator<T> GetEnumerator()
    {
        if (buffer == null) yield break;
        for (int i = 0; i < size; ++i) yield return buffer[i];
    }

    IEnumerator IEnumerable.GetEnumerator() { return GetEnumerator(); }
}
