// Int keys to objects in chained buckets, grown by capacity * 2 + 1 when the
// count reaches the load threshold. Walks go from the last bucket down, each
// chain from its head.
using System;

public class IntHashEntry
{
    internal IntHashEntry next;
    internal object value;
    internal readonly int key;

    internal IntHashEntry(int key, object value)
    {
        this.key = key;
        this.value = value;
    }

    public int Key { get { return key; } }
    public object Value { get { return value; } }
}

public class IntHashMap
{
    private const string BadLoadText = " invalid load factor:";
    private const string BadThresholdText = " invalid threshold, capacity:";
    private const string LoadSep = ", load factor:";

    private static readonly int DefaultCapacity;
    private static readonly float DefaultLoadFactor;

    private IntHashEntry[] table;
    private int count;
    private readonly float loadFactor;
    private int threshold;

    static IntHashMap()
    {
        DefaultCapacity = 16;
        DefaultLoadFactor = 0.75f;
    }

    public IntHashMap() : this(DefaultCapacity, DefaultLoadFactor) { }
    public IntHashMap(int capacity) : this(capacity, DefaultLoadFactor) { }

    public IntHashMap(int capacity, float loadFactor)
    {
        string name = GetType().Name;
        if (capacity < 1) throw new ArgumentException(name + " " + ContainerTexts.BadCapacity + capacity);
        if (loadFactor <= 0) throw new ArgumentException(name + BadLoadText + loadFactor);
        threshold = (int)(capacity * (double)loadFactor);
        if (threshold < 1) throw new ArgumentException(name + BadThresholdText + capacity + LoadSep + loadFactor);
        this.loadFactor = loadFactor;
        table = new IntHashEntry[capacity];
    }

    public int Count() { return count; }
    public int Capacity() { return table.Length; }
    public int Threshold() { return threshold; }

    private int Bucket(int key, int capacity) { return (key & 0x7FFFFFFF) % capacity; }

    public object Get(int key)
    {
        for (IntHashEntry e = table[Bucket(key, table.Length)]; e != null; e = e.next)
            if (e.key == key) return e.value;
        return null;
    }

    public object Put(int key, object value)
    {
        int b = Bucket(key, table.Length);
        IntHashEntry last = null;
        for (IntHashEntry e = table[b]; e != null; e = e.next)
        {
            if (e.key == key)
            {
                object old = e.value;
                e.value = value;
                return old;
            }
            last = e;
        }
        IntHashEntry entry = new IntHashEntry(key, value);
        if (last == null) table[b] = entry;
        else last.next = entry;
        count++;
        if (count >= threshold) Rehash(table.Length + 1);
        return null;
    }

    public object Remove(int key)
    {
        int b = Bucket(key, table.Length);
        IntHashEntry prev = null;
        for (IntHashEntry e = table[b]; e != null; prev = e, e = e.next)
        {
            if (e.key != key) continue;
            if (prev == null) table[b] = e.next;
            else prev.next = e.next;
            count--;
            return e.value;
        }
        return null;
    }

    public void Clear()
    {
        for (int i = 0; i < table.Length; i++) table[i] = null;
        count = 0;
    }

    private IntHashEntry[] Entries()
    {
        IntHashEntry[] all = new IntHashEntry[count];
        int n = 0;
        for (int i = table.Length - 1; i >= 0; i--)
            for (IntHashEntry e = table[i]; e != null; e = e.next) all[n++] = e;
        return all;
    }

    public int[] Keys()
    {
        IntHashEntry[] all = Entries();
        int[] keys = new int[all.Length];
        for (int i = 0; i < all.Length; i++) keys[i] = all[i].key;
        return keys;
    }

    public object[] Values()
    {
        IntHashEntry[] all = Entries();
        object[] values = new object[all.Length];
        for (int i = 0; i < all.Length; i++) values[i] = all[i].value;
        return values;
    }

    public int CopyValuesTo(object[] destination)
    {
        int n = Math.Min(count, destination.Length);
        if (n == 0) return 0;
        IntHashEntry[] all = Entries();
        for (int i = 0; i < n; i++) destination[i] = all[i].value;
        return n;
    }

    public void Rehash(int n)
    {
        if (table.Length >= n) return;
        int capacity = table.Length;
        while (capacity < n) capacity = capacity * 2 + 1;
        IntHashEntry[] grown = new IntHashEntry[capacity];
        foreach (IntHashEntry e in Entries())
        {
            int b = Bucket(e.key, capacity);
            e.next = grown[b];
            grown[b] = e;
        }
        table = grown;
        threshold = (int)(capacity * (double)loadFactor);
    }

    public int Select(Selector selector)
    {
        int result = 0;
        for (int i = table.Length - 1; i >= 0; i--)
        {
            IntHashEntry kept = null;
            IntHashEntry e = table[i];
            while (e != null)
            {
                IntHashEntry next = e.next;
                int code = selector.Select(e);
                if (code == 0) kept = e;
                else if (code == 1 || code == 3)
                {
                    if (kept == null) table[i] = next;
                    else kept.next = next;
                    count--;
                    if (code == 3) return 3;
                    result = 1;
                }
                else return code;
                e = next;
            }
        }
        return result;
    }

    public override string ToString()
    {
        return GetType().Name + ContainerTexts.CountOpen + count + ContainerTexts.CapacitySep + table.Length + ContainerTexts.Close;
    }
}
