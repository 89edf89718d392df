// Base of the items kept in the player's storages (cards, equipment, items,
// star souls): identified by a uid text, typed by a sample id.
public class StorageItem : CloneableObject
{
    public const int MaxCount = 999999999;

    public string uid;
    public int sid;
    public int count = 1;
    public int index;
    public bool isUnique;

    // Counts of a billion or more are held at MaxCount.
    public int SetCount(int value)
    {
        count = value > MaxCount ? MaxCount : value;
        return count;
    }

    public int GetCount() { return count; }

    public int GetMaxCount() { return MaxCount; }

    // Adding is held at MaxCount the same way; the sum cannot wrap.
    public int AddCount(int n)
    {
        long sum = (long)count + n;
        count = sum > MaxCount ? MaxCount : sum < int.MinValue ? int.MinValue : (int)sum;
        return count;
    }

    // Taking away has no lower bound: a stack may go below zero.
    public void RemoveCount(int n) { count -= n; }

    // Refreshes the item from the server's positional array at start.
    public virtual void UpdateFromErlArray(int start, ErlArray array)
    {
    }

    public virtual bool IsSameItem(StorageItem other)
    {
        return false;
    }
}
