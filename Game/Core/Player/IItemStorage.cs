// What the storage pushes and award readers do with a storage whatever its
// item class: make an item of its kind, add, find by uid, remove, resize.
public interface IItemStorage
{
    int Count { get; }
    int Capacity { get; }
    void SetCapacity(int value);
    StorageItem CreateItem();
    void AddItem(StorageItem item);
    StorageItem Find(string uid);
    bool Remove(string uid);
    void Clear();
}
