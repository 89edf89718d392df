// Whole storage lists: each kind present replaces its storage. All lists
// are read before the first storage is replaced.
using System.Collections.Generic;

public class StorageListPushPort : PortBase
{
    public static readonly string[] Kinds =
    {
        ProtocolLiterals.AwardItemName, ProtocolLiterals.AwardCardName, ProtocolLiterals.AwardEquip2Name,
        ProtocolLiterals.AwardCard2Name, ProtocolLiterals.StarSoul2Kind, ProtocolLiterals.AwardStarSoulName,
        ProtocolLiterals.AwardGiftName,
    };

    public override void ReadReply(ErlKVMessage message)
    {
        StorageManager storage = StorageManager.GetInstance();
        List<KeyValuePair<string, List<StorageItem>>> lists = new List<KeyValuePair<string, List<StorageItem>>>();
        foreach (string kind in Kinds)
        {
            ErlArray list = PushValues.Array(message, kind);
            if (list != null) lists.Add(new KeyValuePair<string, List<StorageItem>>(kind, ReadList(storage.GetStorage(kind), list)));
        }
        foreach (KeyValuePair<string, List<StorageItem>> l in lists) storage.ReplaceStorage(l.Key, l.Value);
    }

    public static List<StorageItem> ReadList(Storage kind, ErlArray list)
    {
        List<StorageItem> items = new List<StorageItem>();
        foreach (ErlTerm t in list.value ?? new ErlTerm[0])
        {
            ErlArray record = t as ErlArray;
            if (record == null) throw new ReplyFormatException("storage list item is not a tuple but " + ReplyTerms.Kind(t));
            try
            {
                items.Add(StorageManager.ReadItem(kind, record));
            }
            catch (System.IndexOutOfRangeException e)
            {
                throw new ReplyFormatException("storage list item: " + e.Message);
            }
        }
        return items;
    }
}
