// The container behind each of the player's inventories: the items in the
// order they arrived, the places the player has open, and the look-ups, room
// checks, additions and consumptions the game uses instead of the list.
// Every look-up writes the found item's position into its index; removal by
// uid takes the item out at exactly that position.
using System.Collections.Generic;
using System.Collections.ObjectModel;

public abstract class Storage
{
    public const int DefaultMaxCapacity = 9999;

    public int maxCapacity = DefaultMaxCapacity;
    // Places open; never above maxCapacity, with no lower bound. The server
    // may send more items than places, so free room can be negative.
    public int capacity;

    protected abstract int ItemCount { get; }
    protected abstract StorageItem ItemAt(int position);
    protected abstract void Append(StorageItem item);
    protected abstract void RemoveAt(int position);
    protected abstract void ClearList();

    // A new item of this inventory's class, ready to read a record.
    public abstract StorageItem CreateItem();

    // Reads the server's form of the inventory; each kind gives its own.
    public virtual void Parse(ErlArray data) { }

    // Cards, beasts and props log their records in debug builds.
    protected virtual bool LogsRecords { get { return false; } }

    // Shortest record the item's reader accepts.
    public virtual int MinRecordLength { get { return 2; } }

    protected virtual void AfterRead(StorageItem item) { }

    public StorageItem ReadRecord(ErlTerm t)
    {
        ErlArray record = t as ErlArray;
        if (record == null || record.value == null)
            throw new ReplyFormatException(GetType().Name + " record is no tuple");
        if (record.value.Length < MinRecordLength)
            throw new ReplyFormatException(GetType().Name + " record of " + record.value.Length + " elements, " + MinRecordLength + " needed");
        StorageItem item = CreateItem();
        try
        {
            item.UpdateFromErlArray(0, record);
        }
        catch (ReplyFormatException) { throw; }
        catch (System.Exception x)
        {
            throw new ReplyFormatException(GetType().Name + " record unreadable: " + x.Message);
        }
        AfterRead(item);
        return item;
    }

    public void SetCapacity(int n) { capacity = System.Math.Min(n, maxCapacity); }

    public void ExpandCapacity(int n) { SetCapacity(capacity + n); }

    public void ClearItems() { ClearList(); }

    // Back to the state of a new object. The list itself stays (empty), so a
    // screen still holding the inventory after logout reads nothing instead
    // of failing.
    public virtual void Reset()
    {
        ClearList();
        capacity = 0;
        maxCapacity = DefaultMaxCapacity;
    }

    public int Count { get { return ItemCount; } }
    public int Capacity { get { return capacity; } }
    public int GetCapacity() { return capacity; }
    public int GetFreeRoom() { return capacity - ItemCount; }
    public bool HasRoom(int n) { return GetFreeRoom() >= n; }
    public bool IsEmpty() { return ItemCount == 0; }

    public StorageItem GetAt(int position)
    {
        if (position < 0 || position >= ItemCount) return null;
        StorageItem item = ItemAt(position);
        item.index = position;
        return item;
    }

    public StorageItem GetBySid(int sid)
    {
        int n = ItemCount;
        for (int i = 0; i < n; i++)
        {
            StorageItem item = ItemAt(i);
            if (item.sid != sid) continue;
            item.index = i;
            return item;
        }
        return null;
    }

    public StorageItem GetByUid(string uid)
    {
        int n = ItemCount;
        for (int i = 0; i < n; i++)
        {
            StorageItem item = ItemAt(i);
            if (item.uid != uid) continue;
            item.index = i;
            return item;
        }
        return null;
    }

    public StorageItem[] GetAtMany(int[] positions)
    {
        StorageItem[] found = new StorageItem[positions.Length];
        for (int i = 0; i < positions.Length; i++) found[i] = GetAt(positions[i]);
        return found;
    }

    public StorageItem[] GetBySidMany(int[] sids)
    {
        StorageItem[] found = new StorageItem[sids.Length];
        for (int i = 0; i < sids.Length; i++) found[i] = GetBySid(sids[i]);
        return found;
    }

    public StorageItem[] GetByUidMany(string[] uids)
    {
        StorageItem[] found = new StorageItem[uids.Length];
        for (int i = 0; i < uids.Length; i++) found[i] = GetByUid(uids[i]);
        return found;
    }

    public bool ContainsUid(string uid) { return GetByUid(uid) != null; }

    public bool ContainsUids(string[] uids)
    {
        foreach (string uid in uids) if (!ContainsUid(uid)) return false;
        return true;
    }

    public int GetSidCount(int sid)
    {
        StorageItem item = GetBySid(sid);
        return item == null ? 0 : item.count;
    }

    public bool HasSidCount(int sid, int n)
    {
        StorageItem item = GetBySid(sid);
        return item != null && item.count >= n;
    }

    public bool HasSidCounts(int[][] pairs)
    {
        foreach (int[] p in pairs) if (!HasSidCount(p[0], p[1])) return false;
        return true;
    }

    public bool HasAt(int position, int n)
    {
        StorageItem item = GetAt(position);
        return item != null && (item.isUnique || item.count >= n);
    }

    private StorageItem FindSame(StorageItem wanted)
    {
        int n = ItemCount;
        for (int i = 0; i < n; i++)
        {
            StorageItem item = ItemAt(i);
            if (!item.IsSameItem(wanted)) continue;
            item.index = i;
            return item;
        }
        return null;
    }

    public bool HasItem(StorageItem wanted)
    {
        StorageItem item = FindSame(wanted);
        return item != null && (item.isUnique || item.count >= wanted.count);
    }

    public bool HasItems(StorageItem[] wanted)
    {
        foreach (StorageItem w in wanted) if (!HasItem(w)) return false;
        return true;
    }

    public bool CanAdd(StorageItem item)
    {
        if (HasRoom(1)) return true;
        if (item.isUnique) return false;
        return FindSame(item) != null;
    }

    // A stackable item joins the first stack of its kind (no room needed);
    // anything else needs a free place.
    public bool Add(StorageItem item)
    {
        if (!item.isUnique)
        {
            StorageItem same = FindSame(item);
            if (same != null)
            {
                same.AddCount(item.count);
                return true;
            }
        }
        if (!HasRoom(1)) return false;
        Append(item);
        return true;
    }

    public bool AddUnmerged(StorageItem item)
    {
        if (!HasRoom(1)) return false;
        Append(item);
        return true;
    }

    // An item the server says the player now holds: added as Add does, and
    // kept even when the open places are used up (a capacity push can come
    // after the item), so what the server granted is never dropped.
    public void Hold(StorageItem item)
    {
        if (!Add(item)) Append(item);
    }

    // Only this consumption drops a stack that reaches zero.
    public bool ConsumeSid(int sid, int n)
    {
        StorageItem item = GetBySid(sid);
        if (item == null || item.count < n) return false;
        item.count -= n;
        if (item.count < 1) RemoveAt(item.index);
        return true;
    }

    public void ConsumeSidCounts(int[][] pairs)
    {
        foreach (int[] p in pairs) ConsumeSid(p[0], p[1]);
    }

    public bool ConsumeAt(int position, int n)
    {
        StorageItem item = GetAt(position);
        if (item == null) return false;
        if (item.isUnique)
        {
            RemoveAt(position);
            return true;
        }
        if (item.count < n) return false;
        item.count -= n;
        return true;
    }

    public bool ConsumeItem(StorageItem wanted)
    {
        StorageItem item = FindSame(wanted);
        if (item == null) return false;
        if (item.isUnique)
        {
            RemoveAt(item.index);
            return true;
        }
        if (item.count < wanted.count) return false;
        item.count -= wanted.count;
        return true;
    }

    public void ConsumeItems(StorageItem[] wanted)
    {
        foreach (StorageItem w in wanted) ConsumeItem(w);
    }

    // A card leaving the storage first releases the equipment it wears.
    public bool RemoveByUid(string uid)
    {
        StorageItem item = GetByUid(uid);
        if (item == null) return false;
        int at = item.index;
        Card card = item as Card;
        if (card != null) ReleaseWornEquipment(card);
        RemoveAt(at);
        return true;
    }

    public void RemoveByUids(string[] uids)
    {
        foreach (string uid in uids) RemoveByUid(uid);
    }

    public bool Remove(string uid) { return RemoveByUid(uid); }

    private static void ReleaseWornEquipment(Card card)
    {
        if (card.equipUids == null) return;
        EquipStorage equips = StorageManager.GetInstance().equips;
        foreach (string uid in card.equipUids)
        {
            Equip e = uid == null ? null : equips.GetByUid(uid) as Equip;
            if (e != null && (e.stateBits & 1) != 0) e.stateBits -= 1;
        }
    }
}

// The inventory of one item class; the list is the live item list, and
// readOnlyItems a view of it that screens iterate.
public class Storage<T> : Storage where T : StorageItem, new()
{
    public List<T> items = new List<T>();
    public ReadOnlyCollection<T> readOnlyItems;

    public Storage() { readOnlyItems = items.AsReadOnly(); }

    protected override int ItemCount { get { return items.Count; } }
    protected override StorageItem ItemAt(int position) { return items[position]; }
    protected override void Append(StorageItem item) { items.Add((T)item); }
    protected override void RemoveAt(int position) { items.RemoveAt(position); }
    protected override void ClearList() { items.Clear(); }

    public override StorageItem CreateItem() { return new T(); }

    public void Init(int capacity, List<T> list) { InitWithMax(maxCapacity, capacity, list); }

    public void InitWithMax(int max, int capacity, List<T> list)
    {
        maxCapacity = max;
        SetCapacity(capacity);
        items = list ?? new List<T>();
        readOnlyItems = items.AsReadOnly();
    }

    public ReadOnlyCollection<T> GetItems() { return readOnlyItems; }

    // The items that pass the test, in storage order, each told its position.
    protected List<T> Where(System.Predicate<T> test)
    {
        List<T> found = new List<T>();
        for (int i = 0; i < items.Count; i++)
        {
            if (!test(items[i])) continue;
            items[i].index = i;
            found.Add(items[i]);
        }
        return found;
    }

    // The item of that uid as its own class; null for none or a null uid.
    public T Get(string uid) { return uid == null ? null : GetByUid(uid) as T; }

    public bool Contains(string uid) { return Get(uid) != null; }

    // The server's form: {places, [records]}. Every record is read before
    // the inventory changes; a record that is no tuple or is shorter than
    // its reader needs refuses the whole inventory.
    public override void Parse(ErlArray data)
    {
        ErlTerm[] e = ReplyTerms.Tuple(data, 2, "inventory");
        int places = ReplyTerms.Count(e[0], "inventory places");
        ErlTerm[] records = ReplyTerms.Elements(e[1], "inventory records");
        if (records.Length == 0)
        {
            Init(places, null);
            return;
        }
        if (LogsRecords) Log.Debug(GetType().Name + " read " + records.Length + " records");
        List<T> list = new List<T>();
        foreach (ErlTerm t in records) list.Add((T)ReadRecord(t));
        Init(places, list);
    }

}
