// The player's stored items: the raw arrays by storage kind that the refresh
// replies deliver, and the parsed card, equipment, star-soul and prop
// storages that the managers read.
using System.Collections.Generic;

public class StorageManager
{

    public readonly ItemStorage<Card> cards = new ItemStorage<Card>();
    public readonly ItemStorage<Equip> equips = new ItemStorage<Equip>();
    public readonly ItemStorage<StarSoul> starSouls = new ItemStorage<StarSoul>();
    public readonly ItemStorage<Prop> props = new ItemStorage<Prop>();
    // Beast cards, the second star-soul storage, gift boxes and the storage
    // of further items.
    public readonly ItemStorage<Card> cards2 = new ItemStorage<Card>();
    public readonly ItemStorage<StarSoul> starSouls2 = new ItemStorage<StarSoul>();
    public readonly ItemStorage<GiftBox> giftBoxes = new ItemStorage<GiftBox>();
    public readonly ItemStorage<StorageItem> others = new ItemStorage<StorageItem>();

    public static StorageManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("StorageManager") as StorageManager;
    }

    // Items held for a limited time, of any kind.
    public readonly ItemStorage<TimedItem> tempItems = new ItemStorage<TimedItem>();

    // One inventory as the login chain and the refresh deliver it:
    // {places, [records]}. Every record is read before the storage changes,
    // so a bad reply leaves the storage as it was.
    public void InitStorage(string kind, ErlTerm data)
    {
        IItemStorage storage = GetStorage(kind);
        if (storage == null)
        {
            Log.Warn("inventory of unknown kind " + kind);
            return;
        }
        ErlTerm[] e = ReplyTerms.Tuple(data, 2, "inventory " + kind);
        int places = ReplyTerms.Int(e[0], "inventory places");
        ErlTerm[] records = ReplyTerms.Elements(e[1], "inventory records");
        int minLength = MinRecordLength(kind);
        List<StorageItem> items = new List<StorageItem>();
        foreach (ErlTerm t in records)
        {
            ErlArray record = t as ErlArray;
            if (record == null || record.value == null)
                throw new ReplyFormatException("inventory " + kind + " record is no tuple");
            if (record.value.Length < minLength)
                throw new ReplyFormatException("inventory " + kind + " record of " + record.value.Length + " elements, " + minLength + " needed");
            try
            {
                items.Add(ReadItem(storage, record));
            }
            catch (ReplyFormatException) { throw; }
            catch (System.Exception x)
            {
                throw new ReplyFormatException("inventory " + kind + " record unreadable: " + x.Message);
            }
        }
        storage.Clear();
        storage.SetCapacity(places);
        foreach (StorageItem item in items) storage.AddItem(item);
        Changed(storage);
    }

    public static int MinRecordLength(string kind)
    {
        switch (kind)
        {
            case ProtocolLiterals.AwardCardName:
            case ProtocolLiterals.AwardCard2Name: return 19;
            case ProtocolLiterals.AwardEquipName:
            case ProtocolLiterals.AwardEquip2Name: return 5;
            case ProtocolLiterals.AwardStarSoulName:
            case ProtocolLiterals.StarSoul2Kind: return 4;
            case ProtocolLiterals.TempItemKind: return 6;
        }
        return 2;
    }

    // Raised when star souls enter or leave their storages; screens watch them.
    public int generalChangeCount;
    public int starSoulChangeCount;

    // Change counters by item type, raised when a reply adds items.
    public readonly Dictionary<string, int> changeCounters = new Dictionary<string, int>();
    // Each element is a pair {item kind, item record}: every item is read
    // before any is added, then each goes into its storage (props of one
    // sid join their stack). Kinds without a storage are only logged.
    public void AddItemsFromReply(ErlArray items)
    {
        List<KeyValuePair<IItemStorage, StorageItem>> read = new List<KeyValuePair<IItemStorage, StorageItem>>();
        foreach (ErlTerm t in items.value ?? new ErlTerm[0])
        {
            ErlArray pair = t as ErlArray;
            if (pair == null || pair.value == null || pair.value.Length < 2 || pair.value[0] == null)
                throw new ReplyFormatException("item pair expected, got " + (t == null ? "nothing" : t.GetType().Name));
            string kind = pair.value[0].GetValueText();
            IItemStorage storage = GetStorage(kind);
            if (storage == null)
            {
                Log.Debug("item of kind " + kind + " has no storage");
                continue;
            }
            ErlArray record = pair.value[1] as ErlArray;
            if (record == null || record.value == null || record.value.Length < MinRecordLength(kind))
                throw new ReplyFormatException("item record of kind " + kind + " is too short");
            try
            {
                read.Add(new KeyValuePair<IItemStorage, StorageItem>(storage, ReadItem(storage, record)));
            }
            catch (System.Exception x)
            {
                if (x is ReplyFormatException) throw;
                throw new ReplyFormatException("item record of kind " + kind + " unreadable: " + x.Message);
            }
        }
        foreach (KeyValuePair<IItemStorage, StorageItem> p in read) AddItem(p.Key, p.Value);
    }

    public const string CardKind = ProtocolLiterals.AwardCardName;
    public const string StarSoul2Kind = ProtocolLiterals.StarSoul2Kind;
    public const string OtherKind = ProtocolLiterals.OtherItemKind;

    // The storage that keeps items of an award type name, or null for a
    // kind the player has no storage of.
    public IItemStorage GetStorage(string kind)
    {
        switch (kind)
        {
            case ProtocolLiterals.AwardCardName: return cards;
            case ProtocolLiterals.AwardCard2Name: return cards2;
            case ProtocolLiterals.AwardItemName:
            case ProtocolLiterals.AwardProp2Name: return props;
            case ProtocolLiterals.AwardEquipName:
            case ProtocolLiterals.AwardEquip2Name: return equips;
            case ProtocolLiterals.AwardStarSoulName: return starSouls;
            case ProtocolLiterals.StarSoul2Kind: return starSouls2;
            case ProtocolLiterals.AwardGiftName: return giftBoxes;
            case ProtocolLiterals.OtherItemKind: return others;
            case ProtocolLiterals.TempItemKind: return tempItems;
        }
        return null;
    }

    // Props of one sid are one stack.
    public void AddProp(Prop prop)
    {
        Prop held = null;
        foreach (Prop p in props.items) if (p.IsSameItem(prop)) held = p;
        if (held != null) held.SetCount(held.count + prop.count);
        else
        {
            if (prop.uid == null) prop.uid = prop.sid.ToString();
            props.Add(prop);
        }
        CountChange(ProtocolLiterals.AwardItemName);
    }

    public void CountChange(IItemStorage storage)
    {
        if (storage == cards) CountChange(CardKind);
        else if (storage == props) CountChange(ProtocolLiterals.AwardItemName);
        else if (storage == equips) CountChange(ProtocolLiterals.AwardEquip2Name);
    }

    // Each storage change clears the matching "what increased" counters.
    private void Changed(IItemStorage storage)
    {
        CountChange(storage);
        IncreaseManager.ResetCounters(storage == cards || storage == cards2 ? 2 : 1);
    }

    public void RemoveItem(IItemStorage storage, string uid)
    {
        storage.Remove(uid);
        Changed(storage);
    }

    public void AddItem(IItemStorage storage, StorageItem item)
    {
        if (storage == props) AddProp((Prop)item);
        else storage.AddItem(item);
        Changed(storage);
    }

    public void ReplaceStorage(string kind, List<StorageItem> items)
    {
        IItemStorage s = GetStorage(kind);
        if (s == null) return;
        s.Clear();
        foreach (StorageItem i in items) s.AddItem(i);
        Changed(s);
    }

    public void SetCapacity(string kind, int value)
    {
        IItemStorage s = GetStorage(kind);
        if (s != null) s.SetCapacity(value);
    }

    // An item of the storage's class read from a server record. Props are
    // known by their sid, so their uid is the sid's text.
    public static StorageItem ReadItem(IItemStorage storage, ErlArray record)
    {
        StorageItem item = storage.CreateItem();
        item.UpdateFromErlArray(0, record);
        if (item is Prop) item.uid = item.sid.ToString();
        return item;
    }

    public void CountChange(string kind)
    {
        int n;
        changeCounters.TryGetValue(kind, out n);
        changeCounters[kind] = n + 1;
    }

    public int GetPropCount(int propSid)
    {
        int n = 0;
        foreach (Prop p in props.items) if (p.sid == propSid) n += p.count;
        return n;
    }

    public bool HasPropCount(int propSid, int count) { return GetPropCount(propSid) >= count; }

    // Props are held by sample id: the player's stack of it, or null.
    public Prop GetProp(int propSid)
    {
        return props.items.Find(p => p.sid == propSid);
    }

    // The held props of a prop type, each told its storage position, in the
    // props' sort order (equal orders keep the storage order).
    public List<Prop> GetPropsOfType(int propType)
    {
        List<Prop> list = new List<Prop>();
        for (int i = 0; i < props.items.Count; i++)
        {
            Prop p = props.items[i];
            if (p.GetPropType() != propType) continue;
            p.storagePosition = i;
            list.Add(p);
        }
        List<Prop> sorted = new List<Prop>();
        foreach (Prop p in list)
        {
            int at = sorted.FindLastIndex(q => q.GetSortOrder() <= p.GetSortOrder());
            sorted.Insert(at + 1, p);
        }
        return sorted;
    }

    // The player's first card of the sample id, beasts included.
    public Card GetOwnCardBySid(int sid)
    {
        foreach (Card c in cards.items) if (c.sid == sid) return c;
        foreach (Card c in cards2.items) if (c.sid == sid) return c;
        return null;
    }

    public StarSoul GetStarSoul(string uid) { return uid == null ? null : starSouls.Get(uid); }

    public StarSoul FindSecondStarSoul(string uid) { return uid == null ? null : starSouls2.Get(uid); }

    public void RemoveStarSoul(StarSoul soul) { starSouls.items.Remove(soul); }

    public void RemoveSecondStarSoul(StarSoul soul) { starSouls2.items.Remove(soul); }

    public Card GetCard(string uid)
    {
        return uid == null ? null : cards.Get(uid);
    }

    // The star souls a card wears, in slot order; null when it wears none.
    public List<StarSoul> GetStarSoulsOf(Card card)
    {
        if (card == null || card.starSoulSlots == null || card.starSoulSlots.Count == 0) return null;
        List<StarSoul> list = new List<StarSoul>();
        foreach (StarSoulSlot slot in card.starSoulSlots)
        {
            StarSoul s = starSouls.Get(slot.uid);
            if (s != null) list.Add(s);
        }
        return list;
    }
}
