// The player's inventories, one class per kind of item: each reads its own
// server records and offers the filtered lists its screens and managers use.
// Every filtered list is new, in storage order, and writes each returned
// item's position into its index.
using System.Collections.Generic;

public class CardStorage : Storage<Card>
{
    public const int MaterialKind = 1;
    public const int ExcludedKind = 3;
    public const int KindFour = 4;

    protected override bool LogsRecords { get { return true; } }
    public override int MinRecordLength { get { return 19; } }
    public override StorageItem CreateItem() { return CardManager.GetInstance().CreateEmptyCard(); }

    private static bool InCategory(Card c, int kind) { return SidCategoryManager.GetInstance().IsInCategory(c.sid, kind); }

    public List<Card> GetKindFourCards() { return Where(c => InCategory(c, KindFour)); }

    public List<Card> GetCardsOfQuality(int quality) { return Where(c => c.GetQuality() == quality); }

    public List<Card> GetCardsOfSid(int sid) { return Where(c => c.sid == sid); }

    public List<Card> GetOrdinaryCards()
    {
        return Where(c => !InCategory(c, KindFour) && !InCategory(c, ExcludedKind) && !InCategory(c, MaterialKind));
    }

    // Cards that may be fed to another: untouched (no EXP, no training,
    // state or breakthrough), not of the excluded kinds, and either material
    // cards or of quality 1 or 2.
    public List<Card> GetIntensifyMaterialCards()
    {
        return Where(delegate(Card c)
        {
            if (c.GetExp() > 0 || c.training1 > 0 || c.training2 > 0 || c.training4 > 0 || c.training3 > 0
                || c.training5 > 0 || c.state > 0 || c.breakthrough > 0) return false;
            if (InCategory(c, ExcludedKind) || InCategory(c, KindFour)) return false;
            if (InCategory(c, MaterialKind)) return true;
            int q = c.GetQuality();
            return q == 1 || q == 2;
        });
    }
}

// Beast cards; the beast evolution records look their stage cards up here.
public class BeastStorage : Storage<Card>
{
    protected override bool LogsRecords { get { return true; } }
    public override int MinRecordLength { get { return 19; } }
    public override StorageItem CreateItem() { return CardManager.GetInstance().CreateEmptyCard(); }
}

public class EquipStorage : Storage<Equip>
{
    public const int KindTwo = 2;

    public override int MinRecordLength { get { return 5; } }

    public override StorageItem CreateItem()
    {
        EquipManager.GetInstance();
        return new Equip { count = 1, isUnique = true };
    }

    public List<Equip> GetEquipsOfQuality(int quality) { return Where(e => e.GetQuality() == quality); }

    public List<Equip> GetEquipsOutsideKindTwo()
    {
        return Where(e => !SidCategoryManager.GetInstance().HasObjectInCategory(e.sid, KindTwo));
    }

    public List<Equip> GetEquipsOfKindTwo()
    {
        return Where(e => SidCategoryManager.GetInstance().HasObjectInCategory(e.sid, KindTwo));
    }

    public List<Equip> GetWornEquips() { return Where(e => e.stateBits == 1); }
}

public class StarSoulStorage : Storage<StarSoul>
{
    public override int MinRecordLength { get { return 4; } }

    public override StorageItem CreateItem()
    {
        StarSoulManager.GetInstance();
        return new StarSoul { count = 1, isUnique = true };
    }
}

// Props are stacks known by their sample id, so a prop's uid is its sid's
// text.
public class PropStorage : Storage<Prop>
{
    public const int TypeSeven = 7;
    public const int TypeEight = 8;

    protected override bool LogsRecords { get { return true; } }

    public override StorageItem CreateItem()
    {
        PropManager.GetInstance();
        return new Prop { count = 1 };
    }

    protected override void AfterRead(StorageItem item) { item.uid = item.sid.ToString(); }

    public bool CanAddSid(int sid) { return HasRoom(1) || GetBySid(sid) != null; }

    // Room for each sid of which no stack is held; a sid given twice needs
    // two places.
    public bool CanAddSids(int[] sids)
    {
        if (HasRoom(sids.Length)) return true;
        int fresh = 0;
        foreach (int sid in sids) if (GetBySid(sid) == null) fresh++;
        return HasRoom(fresh);
    }

    public bool CanAddProp(Prop prop) { return CanAdd(prop); }

    public bool CanAddProps(Prop[] props)
    {
        int[] sids = new int[props.Length];
        for (int i = 0; i < props.Length; i++) sids[i] = props[i].sid;
        return CanAddSids(sids);
    }

    public List<Prop> GetPlainProps() { return Where(p => p.GetPropType() != TypeSeven && p.GetPropType() != TypeEight); }

    public List<Prop> GetTypeSevenProps()
    {
        List<Prop> list = Where(p => p.GetPropType() == TypeSeven);
        list.Sort(PropQualityComparer.Instance.Compare);
        return list;
    }

    public List<Prop> GetTypeEightProps()
    {
        List<Prop> list = Where(p => p.GetPropType() == TypeEight);
        list.Sort(PropQualityComparer.Instance.Compare);
        return list;
    }
}

// Highest quality first; within a quality the highest ordering value of
// the prop table first; missing entries last.
public class PropQualityComparer : IComparer<object>
{
    public static readonly PropQualityComparer Instance = new PropQualityComparer();

    public int Compare(object a, object b)
    {
        if (a == null) return b == null ? 0 : 1;
        if (b == null) return -1;
        Prop pa = a as Prop, pb = b as Prop;
        if (pa == null || pb == null) return 0;
        int qa = pa.GetQuality(), qb = pb.GetQuality();
        if (qa != qb) return qa > qb ? -1 : 1;
        int oa = pa.GetSortOrder(), ob = pb.GetSortOrder();
        return oa > ob ? -1 : oa < ob ? 1 : 0;
    }

    public int Compare(Prop a, Prop b) { return Compare((object)a, (object)b); }
}

// Items held for a limited time, each with its own entry id and an expiry
// in server seconds.
public class TempStorage : Storage<TimedItem>
{
    public override int MinRecordLength { get { return 6; } }

    protected override bool LogsRecords { get { return true; } }

    public override StorageItem CreateItem() { return new TimedItem { count = 1 }; }

    public TimedItem GetTempItem(string id)
    {
        for (int i = 0; i < items.Count; i++)
        {
            if (items[i].entryId != id) continue;
            items[i].index = i;
            return items[i];
        }
        return null;
    }

    public TimedItem[] GetTempItems(string[] ids)
    {
        TimedItem[] found = new TimedItem[ids.Length];
        for (int i = 0; i < ids.Length; i++) found[i] = GetTempItem(ids[i]);
        return found;
    }
}

public class GiftBoxStorage : Storage<GiftBox>
{
    public GiftBoxStorage()
    {
        maxCapacity = DefaultMaxCapacity;
        capacity = DefaultMaxCapacity;
    }

    // Uid, sid and the opening period.
    public override int MinRecordLength { get { return 3; } }
    public override StorageItem CreateItem() { return new GiftBox(); }
}
