// One of the player's storages of items (cards, equipment, star souls,
// props, gift boxes): the items in storage order, found by uid.
using System.Collections.Generic;

public class ItemStorage<T> : IItemStorage where T : StorageItem, new()
{
    // No storage grows beyond this, whatever size the server sends.
    public const int DefaultMaxCapacity = 999;

    public readonly List<T> items = new List<T>();
    // How many items the storage may hold; VIP levels raise it.
    public int capacity;
    public int maxCapacity = DefaultMaxCapacity;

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

    public int Count { get { return items.Count; } }
    public int Capacity { get { return capacity; } }

    public void SetCapacity(int value) { capacity = System.Math.Min(value, maxCapacity); }

    public StorageItem CreateItem() { return new T(); }

    public void AddItem(StorageItem item) { items.Add((T)item); }

    public StorageItem Find(string uid) { return Get(uid); }

    public bool Remove(string uid)
    {
        T item = Get(uid);
        return item != null && items.Remove(item);
    }
}
