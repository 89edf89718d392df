// Strings to strings in one flat array of pairs (key0, value0, key1, ...).
// Writers lock the table and install a new array or change one value slot in
// place; readers read the installed array without locking, which is safe
// because an installed array is never shrunk or reordered.
using System;

public class StringPairArray
{
    private const string NullArrayText = " null array";
    private const string BadIndexText = " invalid index:";

    private static readonly string[] Empty = new string[0];

    private string[] array;

    public StringPairArray() { array = Empty; }

    public StringPairArray(string[] source, int index, int length)
    {
        array = Empty;
        if (source == null)
        {
            EngineLog.LogError(GetType().Name + NullArrayText);
            return;
        }
        if (index < 0 || index >= source.Length)
        {
            EngineLog.LogError(GetType().Name + BadIndexText + index);
            return;
        }
        int available = source.Length - index;
        if (length < 0 || length > available) length = available;
        length &= ~1;
        string[] copy = new string[length];
        Array.Copy(source, index, copy, 0, length);
        array = copy;
    }

    public int Count() { return array.Length / 2; }
    public string[] GetArray() { return array; }

    public int IndexOfKey(string key)
    {
        string[] a = array;
        for (int i = a.Length - 2; i >= 0; i -= 2)
            if (key == null ? a[i] == null : string.Equals(key, a[i], StringComparison.Ordinal)) return i;
        return -1;
    }

    public bool ContainsKey(string key) { return IndexOfKey(key) >= 0; }

    public string Get(string key)
    {
        string[] a = array;
        for (int i = a.Length - 2; i >= 0; i -= 2)
            if (key == null ? a[i] == null : string.Equals(key, a[i], StringComparison.Ordinal)) return a[i + 1];
        return null;
    }

    public string GetValueAt(int pair)
    {
        if (pair < 0) return null;
        if (pair >= Count()) throw new IndexOutOfRangeException();
        return array[pair * 2 + 1];
    }

    public string Put(string key, string value)
    {
        lock (this)
        {
            int i = IndexOfKey(key);
            if (i >= 0)
            {
                string old = array[i + 1];
                array[i + 1] = value;
                return old;
            }
            string[] next = new string[array.Length + 2];
            Array.Copy(array, next, array.Length);
            next[array.Length] = key;
            next[array.Length + 1] = value;
            array = next;
            return null;
        }
    }

    public string Remove(string key)
    {
        lock (this)
        {
            int i = IndexOfKey(key);
            if (i < 0) return null;
            string old = array[i + 1];
            if (array.Length <= 2)
            {
                array = Empty;
                return old;
            }
            string[] next = new string[array.Length - 2];
            Array.Copy(array, next, i);
            Array.Copy(array, i + 2, next, i, array.Length - i - 2);
            array = next;
            return old;
        }
    }

    public void Clear() { array = Empty; }

    public static bool IsShared(string[] a) { return ReferenceEquals(a, Empty); }
}
