// One of the player's storages of items (cards, equipment, star souls,
// props): the items in storage order, found by uid.
using System.Collections.Generic;

public class ItemStorage<T> where T : StorageItem
{
    public readonly List<T> items = new List<T>();
    // How many items the storage may hold; VIP levels raise it.
    public int capacity;

    public bool IsEmpty() { return items.Count == 0; }

    public void Add(T item) { items.Add(item); }

    public void Clear() { items.Clear(); }

    // The first item with that uid; null for none or a null uid.
    public T Get(string uid)
    {
        if (uid == null) return null;
        foreach (T item in items)
            if (item.uid == uid) return item;
        return null;
    }

    public bool Contains(string uid) { return Get(uid) != null; }
}
