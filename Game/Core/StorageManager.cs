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
