// Items removed from, added to and updated in the player's storages, in
// that order. Every pair of a part is read, and its items made, before that
// part changes a storage; a kind the player has no storage of is skipped.
using System.Collections.Generic;

public class StorageChangePushPort : PortBase
{
    public override void ReadReply(ErlKVMessage message)
    {
        StorageManager storage = StorageManager.GetInstance();
        List<KeyValuePair<Storage, ErlTerm>> removals = Pairs(message, ProtocolLiterals.StorageRemoveKey, storage);
        List<KeyValuePair<Storage, StorageItem>> additions = Items(Pairs(message, ProtocolLiterals.StorageAddKey, storage));
        List<KeyValuePair<Storage, ErlTerm>> updates = Pairs(message, ProtocolLiterals.StorageChangePush, storage);
        foreach (KeyValuePair<Storage, ErlTerm> r in removals)
        {
            ErlTerm[] uids = PushValues.Elements(r.Value);
            if (uids == null) storage.RemoveItem(r.Key, r.Value.GetValueText());
            else foreach (ErlTerm u in uids) storage.RemoveItem(r.Key, u.GetValueText());
        }
        foreach (KeyValuePair<Storage, StorageItem> a in additions) storage.AddItem(a.Key, a.Value);
        foreach (KeyValuePair<Storage, ErlTerm> u in updates)
        {
            ErlArray record = (ErlArray)u.Value;
            StorageItem item = u.Key.GetByUid(record.value[0].GetValueText());
            if (item != null) item.UpdateFromErlArray(0, record);
            storage.CountChange(u.Key);
        }
    }

    // The [kind, data] pairs of a part whose kind names a storage.
    private static List<KeyValuePair<Storage, ErlTerm>> Pairs(ErlKVMessage message, string key, StorageManager storage)
    {
        List<KeyValuePair<Storage, ErlTerm>> list = new List<KeyValuePair<Storage, ErlTerm>>();
        ErlArray part = PushValues.Array(message, key);
        if (part == null) return list;
        foreach (ErlTerm t in part.value ?? new ErlTerm[0])
        {
            ErlTerm[] pair = PushValues.Tuple(t, 2, key + " pair");
            Storage s = storage.GetStorage(pair[0].GetValueText());
            if (s == null) continue;
            if (key != ProtocolLiterals.StorageRemoveKey) PushValues.Tuple(pair[1], 1, key + " item");
            list.Add(new KeyValuePair<Storage, ErlTerm>(s, pair[1]));
        }
        return list;
    }

    private static List<KeyValuePair<Storage, StorageItem>> Items(List<KeyValuePair<Storage, ErlTerm>> pairs)
    {
        List<KeyValuePair<Storage, StorageItem>> items = new List<KeyValuePair<Storage, StorageItem>>();
        foreach (KeyValuePair<Storage, ErlTerm> p in pairs)
        {
            try
            {
                items.Add(new KeyValuePair<Storage, StorageItem>(p.Key, StorageManager.ReadItem(p.Key, (ErlArray)p.Value)));
            }
            catch (System.IndexOutOfRangeException e)
            {
                throw new ReplyFormatException("storage item: " + e.Message);
            }
        }
        return items;
    }
}
