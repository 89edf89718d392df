// The player's stored items: the raw arrays by storage kind that the refresh
// replies deliver, and the parsed card, equipment, star-soul and prop
// storages that the managers read.
using System;
using System.Collections.Generic;

public class StorageManager
{
    // Each inventory is a new object whenever the server sends it whole;
    // until then an empty one, so screens and managers may read it early.
    public CardStorage cards = new CardStorage();
    public BeastStorage beasts = new BeastStorage();
    public PropStorage props = new PropStorage();
    public EquipStorage equips = new EquipStorage();
    // Items held for a limited time, of any kind.
    public TempStorage tempItems = new TempStorage();
    public StarSoulStorage starSouls = new StarSoulStorage();
    public StarSoulStorage starSouls2 = new StarSoulStorage();
    public GiftBoxStorage giftBoxes = new GiftBoxStorage();

    public const string StorageFullTextId = "storage_full";
    public const string Currency1FullTextId = "award_money_full";
    public const string Currency2FullTextId = "award_currency_full";
    public const string CardStorageNameTextId = "storage_cards";
    public const string BeastStorageNameTextId = "storage_cards2";
    public const string EquipStorageNameTextId = "storage_equips";
    public const string PropStorageNameTextId = "storage_props";

    public static StorageManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("StorageManager") as StorageManager;
    }

    // One inventory as the login chain and the refresh deliver it:
    // {places, [records]}. A new inventory object reads it and replaces the
    // old one only when every record was read, so a bad reply leaves the
    // storage as it was; screens holding the old view keep the old items.
    public void InitStorage(string kind, ErlTerm data)
    {
        Keep(kind, ReadStorage(kind, data));
    }

    // The inventory the reply brings, read whole and not yet kept. An
    // inventory of a kind the client has no storage for refuses the reply.
    public static Storage ReadStorage(string kind, ErlTerm data)
    {
        Storage fresh = NewStorage(kind);
        if (fresh == null) throw new ReplyFormatException("inventory of unknown kind " + kind);
        ErlArray array = data as ErlArray;
        if (array == null) throw new ReplyFormatException("inventory " + kind + " is no tuple but " + ReplyTerms.Kind(data));
        fresh.Parse(array);
        return fresh;
    }

    // Replaces the kind's inventory with one ReadStorage read.
    public void Keep(string kind, Storage fresh)
    {
        CountChange(kind);
        switch (kind)
        {
            case CardKind: cards = (CardStorage)fresh; IncreaseManager.ResetCounters(2); break;
            case BeastKind: beasts = (BeastStorage)fresh; IncreaseManager.ResetCounters(1); break;
            case PropKind:
            case ProtocolLiterals.AwardProp2Name: props = (PropStorage)fresh; break;
            case EquipKind: equips = (EquipStorage)fresh; break;
            case TempKind: tempItems = (TempStorage)fresh; IncreaseManager.ResetCounters(2); IncreaseManager.ResetCounters(1); break;
            case StarSoulKind: starSouls = (StarSoulStorage)fresh; break;
            case StarSoul2Kind: starSouls2 = (StarSoulStorage)fresh; break;
            case GiftBoxKind: giftBoxes = (GiftBoxStorage)fresh; break;
        }
    }

    // A new, empty inventory of the kind InitStorage accepts; null for any
    // other kind name.
    public static Storage NewStorage(string kind)
    {
        switch (kind)
        {
            case CardKind: return new CardStorage();
            case BeastKind: return new BeastStorage();
            case PropKind:
            case ProtocolLiterals.AwardProp2Name: return new PropStorage();
            case EquipKind: return new EquipStorage();
            case TempKind: return new TempStorage();
            case StarSoulKind:
            case StarSoul2Kind: return new StarSoulStorage();
            case GiftBoxKind: return new GiftBoxStorage();
        }
        return null;
    }

    public static int MinRecordLength(string kind)
    {
        Storage s = NewStorage(kind == ProtocolLiterals.AwardEquipName ? EquipKind : kind);
        return s == null ? 2 : s.MinRecordLength;
    }

    // Raised when star souls enter or leave their storages; screens watch them.
    public int generalChangeCount;
    public int starSoulChangeCount;

    // Change counters by inventory kind name; screens compare them to know
    // when to rebuild.
    public readonly Dictionary<string, int> changeCounters = new Dictionary<string, int>();

    public const string CardKind = ProtocolLiterals.AwardCardName;
    public const string BeastKind = ProtocolLiterals.AwardCard2Name;
    public const string PropKind = ProtocolLiterals.AwardItemName;
    public const string EquipKind = ProtocolLiterals.AwardEquip2Name;
    public const string TempKind = ProtocolLiterals.TempItemKind;
    public const string StarSoulKind = ProtocolLiterals.AwardStarSoulName;
    public const string StarSoul2Kind = ProtocolLiterals.StarSoul2Kind;
    public const string GiftBoxKind = ProtocolLiterals.AwardGiftName;

    // The counter's key of a kind name: the two equipment and the two prop
    // names count as one inventory.
    private static string VersionKey(string kind)
    {
        if (kind == ProtocolLiterals.AwardEquipName) return EquipKind;
        if (kind == ProtocolLiterals.AwardProp2Name) return PropKind;
        return kind;
    }

    public int GetVersion(string kind)
    {
        int n;
        changeCounters.TryGetValue(VersionKey(kind), out n);
        return n;
    }

    public int cardVersion { get { return GetVersion(CardKind); } }
    public int beastVersion { get { return GetVersion(BeastKind); } }
    public int propVersion { get { return GetVersion(PropKind); } }
    public int equipVersion { get { return GetVersion(EquipKind); } }
    public int tempVersion { get { return GetVersion(TempKind); } }
    public int starSoulVersion { get { return GetVersion(StarSoulKind); } }
    public int starSoul2Version { get { return GetVersion(StarSoul2Kind); } }
    public int giftBoxVersion { get { return GetVersion(GiftBoxKind); } }

    public void CountChange(string kind)
    {
        string key = VersionKey(kind);
        int n;
        changeCounters.TryGetValue(key, out n);
        changeCounters[key] = n + 1;
        changeMark++;
    }

    // Grows with every change of any storage, for a window that tells
    // whether something came in while it was shown.
    [System.NonSerialized] public int changeMark;

    public void CountChange(Storage storage)
    {
        string kind = KindOf(storage);
        if (kind != null) CountChange(kind);
    }

    // The inventory of a kind name, or null for a kind the player has no
    // inventory of.
    public Storage GetStorage(string kind)
    {
        switch (kind)
        {
            case CardKind: return cards;
            case BeastKind: return beasts;
            case PropKind:
            case ProtocolLiterals.AwardProp2Name: return props;
            case EquipKind:
            case ProtocolLiterals.AwardEquipName: return equips;
            case StarSoulKind: return starSouls;
            case StarSoul2Kind: return starSouls2;
            case GiftBoxKind: return giftBoxes;
            case TempKind: return tempItems;
        }
        return null;
    }

    public string KindOf(Storage storage)
    {
        if (storage == cards) return CardKind;
        if (storage == beasts) return BeastKind;
        if (storage == props) return PropKind;
        if (storage == equips) return EquipKind;
        if (storage == tempItems) return TempKind;
        if (storage == starSouls) return StarSoulKind;
        if (storage == starSouls2) return StarSoul2Kind;
        if (storage == giftBoxes) return GiftBoxKind;
        return null;
    }

    // Each element is a pair {item kind, item record}: every item is read
    // before any is added, then each goes into its inventory (props of one
    // sid join their stack). Kinds without an inventory are only logged.
    public void AddItemsFromReply(ErlArray items)
    {
        List<KeyValuePair<string, StorageItem>> read = ReadItemPairs(items);
        foreach (KeyValuePair<string, StorageItem> p in read) AddItem(GetStorage(p.Key), p.Value);
    }

    // {kind, record} pairs read whole; a pair that is no tuple or a record
    // too short for its reader refuses the whole list.
    public List<KeyValuePair<string, StorageItem>> ReadItemPairs(ErlArray items)
    {
        List<KeyValuePair<string, StorageItem>> read = new List<KeyValuePair<string, StorageItem>>();
        foreach (ErlTerm t in items == null || items.value == null ? new ErlTerm[0] : items.value)
        {
            ErlArray pair = t as ErlArray;
            if (pair == null || pair.value == null || pair.value.Length < 2 || pair.value[0] == null)
                throw new ReplyFormatException("item pair expected, got " + (t == null ? "nothing" : t.GetType().Name));
            string kind = pair.value[0].GetValueText();
            Storage storage = GetStorage(kind);
            if (storage == null)
            {
                Log.Debug("item of kind " + kind + " has no storage");
                continue;
            }
            read.Add(new KeyValuePair<string, StorageItem>(kind, ReadItem(storage, pair.value[1] as ErlArray)));
        }
        return read;
    }

    // The additions of a storage message, {kind, record} for each: applied
    // only once every record was read.
    public void AddItems(ErlArray list)
    {
        foreach (KeyValuePair<string, StorageItem> p in ReadItemPairs(list)) AddItemOfKind(p.Key, p.Value);
    }

    public void AddItemFromArray(string kind, ErlTerm record)
    {
        Storage storage = GetStorage(kind);
        if (storage == null) return;
        AddItemOfKind(kind, ReadItem(storage, record as ErlArray));
    }

    private void AddItemOfKind(string kind, StorageItem item)
    {
        switch (VersionKey(kind))
        {
            case CardKind: CountChange(CardKind); AddCard((Card)item); break;
            case BeastKind: CountChange(BeastKind); AddBeast((Card)item); break;
            case PropKind: CountChange(PropKind); AddProp((Prop)item); break;
            case EquipKind: CountChange(EquipKind); AddEquip((Equip)item); break;
            case StarSoulKind: CountChange(StarSoulKind); AddStarSoul((StarSoul)item, 1); break;
            case GiftBoxKind: CountChange(GiftBoxKind); giftBoxes.Hold(item); break;
            default: GetStorage(kind).Hold(item); CountChange(kind); break;
        }
    }

    public void AddCard(Card card)
    {
        CountChange(CardKind);
        IncreaseManager.ResetCounters(2);
        cards.Hold(card);
    }

    public void AddBeast(Card card)
    {
        CountChange(BeastKind);
        IncreaseManager.ResetCounters(1);
        beasts.Hold(card);
    }

    public void AddEquip(Equip equip)
    {
        CountChange(EquipKind);
        equips.Hold(equip);
    }

    // Props of one sid are one stack.
    public void AddProp(Prop prop)
    {
        CountChange(PropKind);
        if (prop.uid == null) prop.uid = prop.sid.ToString();
        props.Hold(prop);
    }

    public void AddStarSoul(StarSoul soul, int newMark)
    {
        soul.flag = (byte)newMark;
        starSouls.Hold(soul);
    }

    public void ClearStarSoulNewMarks()
    {
        foreach (StarSoul s in starSouls.items)
            if (s != null) s.flag = 0;
    }

    public void AddSecondStarSoul(StarSoul soul, int newMark)
    {
        soul.flag = (byte)newMark;
        starSouls2.Hold(soul);
    }

    // The removals of a storage message, {kind, data} for each.
    public void RemoveItems(ErlArray list)
    {
        foreach (ErlTerm t in list == null || list.value == null ? new ErlTerm[0] : list.value)
        {
            ErlArray pair = t as ErlArray;
            if (pair == null || pair.value == null || pair.value.Length < 2)
                throw new ReplyFormatException("removal pair expected, got " + ReplyTerms.Kind(t));
            RemoveItem(pair.value[0].GetValueText(), pair.value[1]);
        }
    }

    // Props leave by {sid, count}; cards and equipment by one uid or a tuple
    // of uids.
    public void RemoveItem(string kind, ErlTerm data)
    {
        switch (VersionKey(kind))
        {
            case PropKind:
                CountChange(PropKind);
                ErlArray pair = data as ErlArray;
                if (pair == null || pair.value == null || pair.value.Length < 2)
                    throw new ReplyFormatException("prop removal is no {sid, count}");
                props.ConsumeSid(GameUtil.ParseInt(pair.value[0].GetValueText()), GameUtil.ParseInt(pair.value[1].GetValueText()));
                break;
            case CardKind:
                CountChange(CardKind);
                RemoveUids(cards, data);
                IncreaseManager.ResetCounters(2);
                break;
            case EquipKind:
                CountChange(EquipKind);
                RemoveUids(equips, data);
                break;
        }
    }

    private static void RemoveUids(Storage storage, ErlTerm data)
    {
        ErlArray many = data as ErlArray;
        if (many != null)
        {
            List<string> uids = new List<string>();
            foreach (ErlTerm u in many.value ?? new ErlTerm[0]) uids.Add(u.GetValueText());
            storage.RemoveByUids(uids.ToArray());
        }
        else if (data != null) storage.RemoveByUid(data.GetValueText());
    }

    // The updates of a storage message, {kind, record} for each.
    public void UpdateItems(ErlArray list)
    {
        foreach (ErlTerm t in list == null || list.value == null ? new ErlTerm[0] : list.value)
        {
            ErlArray pair = t as ErlArray;
            if (pair == null || pair.value == null || pair.value.Length < 2)
                throw new ReplyFormatException("update pair expected, got " + ReplyTerms.Kind(t));
            UpdateItem(pair.value[0].GetValueText(), pair.value[1] as ErlArray);
        }
    }

    public void UpdateItem(string kind, ErlArray record)
    {
        if (record == null || record.value == null || record.value.Length == 0)
            throw new ReplyFormatException("update record of kind " + kind + " is no tuple");
        string uid = record.value[0].GetValueText();
        switch (VersionKey(kind))
        {
            case CardKind: CountChange(CardKind); UpdateCard(uid, record); IncreaseManager.ResetCounters(2); break;
            case EquipKind: CountChange(EquipKind); UpdateEquip(uid, record); break;
            case BeastKind: CountChange(BeastKind); UpdateBeast(uid, record); break;
        }
    }

    public void UpdateCard(string uid, ErlArray record)
    {
        CountChange(CardKind);
        Update(cards.Get(uid), cards, record);
        IncreaseManager.ResetCounters(2);
    }

    public void UpdateBeast(string uid, ErlArray record)
    {
        CountChange(BeastKind);
        Update(beasts.Get(uid), beasts, record);
        IncreaseManager.ResetCounters(1);
    }

    public void UpdateEquip(string uid, ErlArray record)
    {
        CountChange(EquipKind);
        Update(equips.Get(uid), equips, record);
    }

    // The record is checked as a new item would be before the held item
    // reads it, so a short record leaves the item as it was.
    private static void Update(StorageItem held, Storage storage, ErlArray record)
    {
        if (held == null) return;
        storage.ReadRecord(record);
        held.UpdateFromErlArray(0, record);
    }

    // Each storage change clears the matching "what increased" counters.
    private void Changed(Storage storage)
    {
        CountChange(storage);
        IncreaseManager.ResetCounters(storage == cards || storage == beasts ? 2 : 1);
    }

    // A removal names an item by its uid; props are held by sample id and
    // carry none, so a prop's removal names its sample id and takes the
    // whole stack.
    public void RemoveItem(Storage storage, string uid)
    {
        if (storage == props)
        {
            Prop stack = GetProp(GameUtil.ParseInt(uid));
            if (stack != null) props.ConsumeSid(stack.sid, stack.count);
        }
        else storage.RemoveByUid(uid);
        Changed(storage);
    }

    public void AddItem(Storage storage, StorageItem item)
    {
        if (storage == props) AddProp((Prop)item);
        else storage.Hold(item);
        Changed(storage);
    }

    public void ReplaceStorage(string kind, List<StorageItem> items)
    {
        Storage s = GetStorage(kind);
        if (s == null) return;
        s.ClearItems();
        foreach (StorageItem i in items) s.Hold(i);
        Changed(s);
    }

    public void SetCapacity(string kind, int value)
    {
        Storage s = GetStorage(kind);
        if (s != null) s.SetCapacity(value);
    }

    public void SetCardCapacity(int n) { cards.SetCapacity(n); }
    public void SetBeastCapacity(int n) { beasts.SetCapacity(n); }
    public void SetPropCapacity(int n) { props.SetCapacity(n); }
    public void SetEquipCapacity(int n) { equips.SetCapacity(n); }
    public void SetTempCapacity(int n) { tempItems.SetCapacity(n); }
    public void ExpandCardCapacity(int n) { cards.ExpandCapacity(n); }
    public void ExpandEquipCapacity(int n) { equips.ExpandCapacity(n); }

    // An item of the inventory's class read from a server record.
    public static StorageItem ReadItem(Storage storage, ErlArray record)
    {
        return storage.ReadRecord(record);
    }

    // Every inventory emptied; the star-soul counters keep their values.
    public void ClearAll()
    {
        foreach (string kind in new[] { CardKind, EquipKind, PropKind, TempKind, BeastKind, GiftBoxKind }) changeCounters.Remove(kind);
        foreach (Storage s in new Storage[] { cards, props, beasts, equips, tempItems, starSouls, starSouls2, giftBoxes }) s.Reset();
    }

    public int GetCardCapacity() { return cards.GetCapacity(); }
    public int GetBeastCapacity() { return beasts.GetCapacity(); }
    public int GetPropCapacity() { return props.GetCapacity(); }
    public int GetEquipCapacity() { return equips.GetCapacity(); }
    public int GetTempCapacity() { return tempItems.GetCapacity(); }
    public int GetStarSoulCapacity() { return starSouls.GetCapacity(); }
    public int GetSecondStarSoulCapacity() { return starSouls2.GetCapacity(); }
    public int GetSecondStarSoulFreeRoom() { return starSouls2.GetFreeRoom(); }
    public int GetSecondStarSoulCount() { return starSouls2.Count; }

    // Whether the card storage holds a spare card that could feed the given
    // one: cheap material (not in use, welcome as material or of quality 1
    // or 2) other than the card itself.
    public bool AllowsUpgradeHint(Card card)
    {
        return card != null && IntensifyManager.GetCheapCards().Exists(c => c != null && c.uid != card.uid);
    }

    public bool CardStorageLacksRoom(int n) { return !cards.HasRoom(n); }
    public bool BeastStorageLacksRoom(int n) { return !beasts.HasRoom(n); }
    public bool EquipStorageLacksRoom(int n) { return !equips.HasRoom(n); }
    public bool StarSoulStorageLacksRoom(int n) { return !starSouls.HasRoom(n); }
    public bool SecondStarSoulStorageLacksRoom(int n) { return !starSouls2.HasRoom(n); }
    public bool PropStorageCannotAddSid(int sid) { return !props.CanAddSid(sid); }
    public bool PropStorageLacksRoomForSids(int[] sids) { return !props.CanAddSids(sids); }
    public bool PropStorageLacksRoomForProps(Prop[] p) { return !props.CanAddProps(p); }
    public bool PropStorageCannotAdd(Prop prop) { return !props.CanAddProp(prop); }
    public bool WouldOverflow(int n) { return tempItems.Count + n > tempItems.GetCapacity(); }

    // The room check before an award is claimed: true, with the message to
    // show, when one of the awards does not fit. Currency sums are compared
    // as 64-bit values, so a sum past the 32-bit range is caught.
    public bool CheckAwardRoom(PrizeSample[] awards, out string message)
    {
        TextTableManager texts = TextTableManager.GetInstance();
        Player player = PlayerManager.GetInstance().player;
        foreach (PrizeSample a in awards)
        {
            if (a == null) continue;
            string storageName = null;
            switch (a.type)
            {
                case 1:
                    if ((long)player.currency1 + a.num > int.MaxValue) { message = texts.GetText(Currency1FullTextId); return true; }
                    break;
                case 2:
                    if ((long)player.currency2 + a.num > int.MaxValue) { message = texts.GetText(Currency2FullTextId); return true; }
                    break;
                case PrizeSample.TypeItem:
                    if (PropStorageCannotAddSid(a.sid)) storageName = PropStorageNameTextId;
                    break;
                case PrizeSample.TypeEquip:
                    if (EquipStorageLacksRoom(a.num)) storageName = EquipStorageNameTextId;
                    break;
                case PrizeSample.TypeCard:
                    if (CardStorageLacksRoom(a.num)) storageName = CardStorageNameTextId;
                    break;
                case PrizeSample.TypeCard2:
                    if (BeastStorageLacksRoom(a.num)) storageName = BeastStorageNameTextId;
                    break;
            }
            if (storageName != null)
            {
                message = texts.GetTextWithOneArg(StorageFullTextId, texts.GetText(storageName));
                return true;
            }
        }
        message = "";
        return false;
    }

    // The cards of the current team in team order, a main card moved to the
    // front by swapping it with the first.
    public List<Card> CollectArmyCards()
    {
        List<Card> list = new List<Card>();
        Army team = ArmyManager.GetInstance().FirstArmy();
        foreach (string uid in team == null || team.mainUids == null ? new string[0] : team.mainUids)
        {
            Card c = cards.Get(uid);
            if (c != null) list.Add(c);
        }
        for (int i = 1; i < list.Count; i++)
        {
            if (!list[i].IsMainCard()) continue;
            Card first = list[0];
            list[0] = list[i];
            list[i] = first;
        }
        return list;
    }

    // Temporary items still valid: an item expiring at the current second
    // is gone.
    public List<TimedItem> GetUnexpiredTempItems()
    {
        int now = GameUtil.GetServerTimeSeconds();
        return tempItems.items.FindAll(t => t.expireTime > now);
    }

    // ---- the screens' filtered lists, in inventory order ----

    public System.Collections.ObjectModel.ReadOnlyCollection<Card> GetCardItems() { return cards.GetItems(); }

    // The held card that wears the piece, or null.
    public Card FindCardWearing(string equipUid)
    {
        if (string.IsNullOrEmpty(equipUid)) return null;
        foreach (Card c in cards.GetItems())
        {
            string[] uids = c == null ? null : c.GetEquipUids();
            if (uids != null && Array.IndexOf(uids, equipUid) >= 0) return c;
        }
        return null;
    }
    public System.Collections.ObjectModel.ReadOnlyCollection<Card> GetBeastItems() { return beasts.GetItems(); }
    public System.Collections.ObjectModel.ReadOnlyCollection<Prop> GetPropItems() { return props.GetItems(); }
    public System.Collections.ObjectModel.ReadOnlyCollection<Equip> GetEquipItems() { return equips.GetItems(); }
    public System.Collections.ObjectModel.ReadOnlyCollection<TimedItem> GetTempItems() { return tempItems.GetItems(); }

    public List<Card> GetCardsOfSid(int sid) { return cards.GetCardsOfSid(sid); }
    public int CountCardsOfSid(int sid) { return cards.GetCardsOfSid(sid).Count; }
    public List<Card> GetCardsOfQuality(int quality) { return cards.GetCardsOfQuality(quality); }
    public List<Card> GetKindFourCards() { return cards.GetKindFourCards(); }
    public List<Card> GetIntensifyMaterialCards() { return cards.GetIntensifyMaterialCards(); }
    public List<Equip> GetEquipsOfQuality(int quality) { return equips.GetEquipsOfQuality(quality); }
    public List<Equip> GetEquipsOfKindTwo() { return equips.GetEquipsOfKindTwo(); }
    public List<Equip> GetWornEquips() { return equips.GetWornEquips(); }
    // The pieces no card wears (bit 0 of the state clear).
    public List<Equip> GetFreeEquips() { return equips.items.FindAll(e => (e.stateBits & Equip.WornBit) == 0); }
    public List<Prop> GetPlainProps() { return props.GetPlainProps(); }
    public List<Prop> GetTypeSevenProps() { return props.GetTypeSevenProps(); }
    public List<Prop> GetTypeEightProps() { return props.GetTypeEightProps(); }

    // Cards of the sid that are neither the player's main card nor in a team.
    public List<Card> CollectFreeCardsOfSid(int sid)
    {
        string main = PlayerManager.GetInstance().player.mainCardUid;
        List<string> team = ArmyManager.GetInstance().GetFirstArmyUids();
        return cards.items.FindAll(c => c.sid == sid && c.uid != main && !team.Contains(c.uid));
    }

    // Equipment of the sid that is neither worn (1) nor in state 2.
    public List<Equip> CollectSpareEquips(int sid)
    {
        return equips.items.FindAll(e => e.sid == sid && e.stateBits != 1 && e.stateBits != 2);
    }

    public Equip FindEquipBySid(int sid) { return equips.GetBySid(sid) as Equip; }

    public List<Prop> CollectPropsOfSid(int sid) { return props.items.FindAll(p => p.sid == sid); }

    // A stack of no count still counts as one.
    public int CountPropsOfType(int type)
    {
        int n = 0;
        foreach (Prop p in props.items) if (p.GetPropType() == type) n += p.count < 1 ? 1 : p.count;
        return n;
    }

    // How many props of a type the player can use at a level: the counts of
    // the stored props of that type whose level requirement the level meets.
    public int CountUsableProps(int type, int level)
    {
        int n = 0;
        foreach (Prop p in props.items)
        {
            PropSample s = p == null ? null : p.GetSample();
            if (s != null && s.propType == type && s.levelLimit <= level) n += p.count;
        }
        return n;
    }

    // Cards worth levelling: above quality 2, no main card, below the main
    // card's level and their own maximum, not special.
    public List<Card> CollectLevelUpCandidates()
    {
        Card main = cards.Get(PlayerManager.GetInstance().player.mainCardUid);
        List<Card> found = new List<Card>();
        if (main == null) return found;
        foreach (Card c in cards.items)
            if (c.GetQuality() > 2 && !c.IsMainCard() && c.GetLevel() < main.GetLevel() && c.GetLevel() < c.GetMaxLevel()
                && !SidCategoryManager.GetInstance().IsSpecialObject(c.sid)) found.Add(c);
        return found;
    }

    public bool HasSecondStarSoulOfQuality(int quality) { return starSouls2.items.Exists(s => s.GetQuality() >= quality); }

    public int CountTypedSecondStarSouls() { return starSouls2.items.FindAll(s => s.GetStarSoulType() != 0).Count; }

    public Card GetBeast(string uid) { return beasts.Get(uid); }
    public Card GetBeastBySid(int sid) { return beasts.GetBySid(sid) as Card; }
    public Equip GetEquip(string uid) { return equips.Get(uid); }
    public StarSoul GetSecondStarSoul(string uid) { return starSouls2.Get(uid); }
    public TimedItem GetTempItem(string id) { return tempItems.GetTempItem(id); }
    public bool RemoveTempItem(string id)
    {
        TimedItem found = tempItems.GetTempItem(id);
        return found != null && tempItems.items.Remove(found);
    }
    public bool ConsumeProp(int sid, int n) { return props.ConsumeSid(sid, n); }

    public int GetPropCount(int propSid) { return props.GetSidCount(propSid); }

    // The goods of a shop kind that the player can buy at a level.
    public int CountBuyableGoods(int kind, int level) { return ShopManager.GetInstance().CountBuyable(kind, level); }

    public bool HasPropCount(int propSid, int count) { return props.HasSidCount(propSid, count); }

    // Props are held by sample id: the player's stack of it, or null.
    public Prop GetProp(int propSid) { return props.GetBySid(propSid) as Prop; }

    // What a box holds is the server's: the client knows only that the
    // boxes opened leave their stack, so their contents fit while the bag
    // has a free place or the opened stack leaves one (the whole stack).
    public bool BoxWouldOverflow(Prop box, int count)
    {
        if (box == null) return false;
        bool stackLeaves = count >= props.GetSidCount(box.sid);
        return props.Count >= props.Capacity && !stackLeaves;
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
            p.index = i;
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
        return (cards.GetBySid(sid) ?? beasts.GetBySid(sid)) as Card;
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
    // Another player's card wears those its record carries.
    public List<StarSoul> GetStarSoulsOf(Card card)
    {
        if (card != null && card.foreign) return CarriedStarSouls(card);
        if (card == null || card.starSoulSlots == null || card.starSoulSlots.Count == 0) return null;
        List<StarSoul> list = new List<StarSoul>();
        foreach (StarSoulSlot slot in card.starSoulSlots)
        {
            StarSoul s = starSouls.Get(slot.uid);
            if (s != null) list.Add(s);
        }
        return list;
    }

    private static List<StarSoul> CarriedStarSouls(Card card)
    {
        if (card.starSoulMap == null || card.starSoulMap.Count == 0) return null;
        List<int> slots = new List<int>(card.starSoulMap.Keys);
        slots.Sort();
        List<StarSoul> list = new List<StarSoul>();
        foreach (int slot in slots)
        {
            StarSoul s = card.starSoulMap[slot] as StarSoul;
            if (s != null) list.Add(s);
        }
        return list.Count == 0 ? null : list;
    }
}
