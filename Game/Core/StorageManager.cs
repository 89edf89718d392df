// The player's stored items by storage kind.
using System.Collections.Generic;

public class StorageManager
{
    private readonly Dictionary<string, ErlArray> itemsByKind = new Dictionary<string, ErlArray>();

    public static StorageManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("StorageManager") as StorageManager;
    }

    public void ApplyItems(string kind, ErlArray items)
    {
        itemsByKind[kind] = items;
    }

    public ErlArray GetItems(string kind)
    {
        ErlArray items;
        return itemsByKind.TryGetValue(kind, out items) ? items : null;
    }
}
