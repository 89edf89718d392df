// Base of the items kept in the player's storages (cards, equipment, items,
// star souls): identified by a uid text, typed by a sample id.
public class StorageItem : CloneableObject
{
    public const int MaxCount = 999999999;

    public string uid;
    public int sid;
    public int count = 1;
    public int storagePosition;
    public bool storageFlag;

    // Counts of a billion or more are held at MaxCount.
    public void SetCount(int value)
    {
        count = value > MaxCount ? MaxCount : value;
    }

    // Refreshes the item from the server's positional array at start.
    public virtual void UpdateFromErlArray(int start, ErlArray array)
    {
    }

    public virtual bool IsSameItem(StorageItem other)
    {
        return false;
    }
}
