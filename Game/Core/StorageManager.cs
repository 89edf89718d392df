// The player's stored items: the raw arrays by storage kind that the refresh
// replies deliver, and the parsed card, equipment, star-soul and prop
// storages that the managers read.
using System.Collections.Generic;

public class StorageManager
{
    private readonly Dictionary<string, ErlArray> itemsByKind = new Dictionary<string, ErlArray>();

    public readonly ItemStorage<Card> cards = new ItemStorage<Card>();
    public readonly ItemStorage<Equip> equips = new ItemStorage<Equip>();
    public readonly ItemStorage<StarSoul> starSouls = new ItemStorage<StarSoul>();
    public readonly ItemStorage<Prop> props = new ItemStorage<Prop>();

    public static StorageManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("StorageManager") as StorageManager;
    }

    public void ApplyItems(string kind, ErlArray items)
    {
        itemsByKind[kind] = items;
    }

    // Change counters by item type, raised when a reply adds items.
    public readonly Dictionary<string, int> changeCounters = new Dictionary<string, int>();
    // The item pairs that replies added, type and value, in arrival order.
    public readonly List<KeyValuePair<string, ErlTerm>> addedItems = new List<KeyValuePair<string, ErlTerm>>();

    // Each element is a pair {item type, item value}; the whole tuple is
    // checked before anything is added.
    public void AddItemsFromReply(ErlArray items)
    {
        List<KeyValuePair<string, ErlTerm>> pairs = new List<KeyValuePair<string, ErlTerm>>();
        foreach (ErlTerm t in items.value ?? new ErlTerm[0])
        {
            ErlArray pair = t as ErlArray;
            if (pair == null || pair.value == null || pair.value.Length < 2 || pair.value[0] == null)
                throw new System.FormatException("item pair expected, got " + (t == null ? "nothing" : t.GetType().Name));
            pairs.Add(new KeyValuePair<string, ErlTerm>(pair.value[0].GetValueText(), pair.value[1]));
        }
        foreach (KeyValuePair<string, ErlTerm> p in pairs)
        {
            addedItems.Add(p);
            CountChange(p.Key);
        }
    }

    public const string CardKind = "card";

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

    public Card GetCard(string uid)
    {
        return uid == null ? null : cards.Get(uid);
    }

    public ErlArray GetItems(string kind)
    {
        ErlArray items;
        return itemsByKind.TryGetValue(kind, out items) ? items : null;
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
