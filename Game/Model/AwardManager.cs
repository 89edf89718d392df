// Turns every form in which the game receives awards into lists of award
// items: merged, sorted and named, and tested against the storages they
// would fill. It also holds the award array the award windows show.
using System.Collections.Generic;

public class AwardManager
{
    public PrizeSample[] awards;
    // The award record an award window is showing, until it closes.
    public AwardRecord currentAward;

    private static Dictionary<string, int> typeCodes;
    private static Comparator comparer;

    public static AwardManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("AwardManager") as AwardManager;
    }

    private static PrizeSample Prize(int type, int sid, int count) { return PrizeSample.ConstructFromValues(type, sid, count); }

    // The prizes of one record in the fixed kind order; types 16 and 17 only
    // where the caller asks for them.
    private static void AddRecord(List<PrizeSample> list, AwardRecord r, bool with16, bool with17)
    {
        if (r == null) return;
        foreach (PropAward e in r.props) list.Add(Prize(PrizeSample.TypeItem, e.sid, e.count));
        foreach (EquipAward e in r.equips) list.Add(Prize(PrizeSample.TypeEquip, e.sid, 1));
        foreach (CardAward e in r.cards) list.Add(Prize(PrizeSample.TypeCard, e.sid, 1));
        foreach (StarSoulAward e in r.starSouls) list.Add(Prize(PrizeSample.TypeStarSoul, e.sid, 1));
        if (r.moneyGain > 0) list.Add(Prize(1, 0, r.moneyGain));
        if (r.currency2Gain > 0) list.Add(Prize(2, 0, r.currency2Gain));
        if (r.honorPointsGain > 0) list.Add(Prize(14, 0, r.honorPointsGain));
        if (with16 && r.attrBGain > 0) list.Add(Prize(16, 0, r.attrBGain));
        if (with17 && r.expeditionValue > 0) list.Add(Prize(17, 0, r.expeditionValue));
        foreach (StorageItem g in r.kind21Items) list.Add(Prize(PrizeSample.TypeGiftBox, g.sid, 1));
    }

    private static List<PrizeSample> FromRecords(AwardRecord[] records, bool with16, bool with17)
    {
        List<PrizeSample> list = new List<PrizeSample>();
        if (records != null) foreach (AwardRecord r in records) AddRecord(list, r, with16, with17);
        return list;
    }

    public PrizeSample[] ParseAwards(AwardRecord[] records) { return FromRecords(records, false, true).ToArray(); }

    public List<PrizeSample> ParseAwardsToList(AwardRecord[] records) { return FromRecords(records, false, true); }

    public List<PrizeSample> ParseAwardsToListBasic(AwardRecord[] records) { return FromRecords(records, false, false); }

    public List<PrizeSample> BuildPrizeList(AwardRecord record)
    {
        List<PrizeSample> list = new List<PrizeSample>();
        AddRecord(list, record, true, true);
        return list;
    }

    public AwardManager SetAwardsFromResults(AwardRecord[] records)
    {
        awards = FromRecords(records, false, false).ToArray();
        return this;
    }

    // [type name, value 1, value 2] elements, in order.
    public PrizeSample[] ParseServerAwards(ErlArray array)
    {
        List<PrizeSample> list = new List<PrizeSample>();
        foreach (ErlTerm t in array.value ?? new ErlTerm[0])
        {
            ErlTerm[] e = PushValues.Tuple(t, 3, "server award");
            string name = e[0].GetValueText();
            PrizeSample p = Prize(GetTypeCode(name), 0, 1);
            int v1 = PushValues.Int(e[1]), v2 = PushValues.Int(e[2]);
            if (name == ProtocolLiterals.AwardGemName) p.num = v1;
            else if (IsItemName(name))
            {
                p.sid = v1;
                p.num = v2;
            }
            else if (name == ProtocolLiterals.AwardMoneyName || name == ProtocolLiterals.AwardHonorName || name == ProtocolLiterals.AwardCountOnlyName)
                p.num = v1;
            list.Add(p);
        }
        awards = list.ToArray();
        return awards;
    }

    private static bool IsItemName(string name)
    {
        return name == ProtocolLiterals.AwardCardName || name == ProtocolLiterals.AwardItemName ||
               name == ProtocolLiterals.AwardEquipName || name == ProtocolLiterals.AwardStarSoulName;
    }

    public PrizeSample[] BuildPrizesFromList(List<PrizeSample> items)
    {
        List<PrizeSample> list = new List<PrizeSample>();
        foreach (PrizeSample i in items) list.Add(CopyKnown(i.type, i.sid, i.num, GetTypeName(i.type)));
        awards = list.ToArray();
        return awards;
    }

    // The type, and of sid and count what the type's name carries.
    private static PrizeSample CopyKnown(int type, int sid, int count, string name)
    {
        PrizeSample p = Prize(type, 0, 1);
        if (name == ProtocolLiterals.AwardGemName || name == ProtocolLiterals.AwardMoneyName || name == ProtocolLiterals.AwardHonorName) p.num = count;
        else if (IsItemName(name))
        {
            p.sid = sid;
            p.num = count;
        }
        return p;
    }

    // The new prize goes first.
    public void AddPrize(int type, int sid, int count)
    {
        List<PrizeSample> list = new List<PrizeSample> { CopyKnown(type, sid, count, GetTypeName(type)) };
        if (awards != null) list.AddRange(awards);
        awards = list.ToArray();
    }

    public PrizeSample[] GetAwardArray()
    {
        List<PrizeSample> merged = MergePrizes(awards == null ? null : new List<PrizeSample>(awards));
        return merged == null ? null : merged.ToArray();
    }

    public void Reset() { awards = null; }

    // Prizes of one type and sid add up into the first of them; cards never
    // merge.
    public static List<PrizeSample> MergePrizes(List<PrizeSample> list)
    {
        if (list == null) return null;
        if (list.Count == 1) return list;
        List<PrizeSample> merged = new List<PrizeSample>();
        foreach (PrizeSample p in list)
        {
            PrizeSample same = p.type == PrizeSample.TypeCard || p.type == PrizeSample.TypeCard2
                ? null : merged.Find(delegate(PrizeSample m) { return m.type == p.type && m.sid == p.sid; });
            if (same != null) same.num += p.num;
            else merged.Add(p);
        }
        return merged;
    }

    public static void MergeResultEntries(AwardRecord r)
    {
        List<PropAward> props = new List<PropAward>();
        foreach (PropAward e in r.props)
        {
            PropAward first = props.Find(delegate(PropAward c) { return c.sid == e.sid; });
            if (first != null) first.count += e.count;
            else props.Add(new PropAward(e.sid, e.count));
        }
        r.props = props;
        List<EquipAward> equips = new List<EquipAward>();
        foreach (EquipAward e in r.equips)
            if (!equips.Exists(delegate(EquipAward c) { return c.sid == e.sid; })) equips.Add(new EquipAward(e.uid, e.sid));
        r.equips = equips;
    }

    private sealed class PrizeComparer : Comparator
    {
        public int Compare(object a, object b) { return ComparePrizes((PrizeSample)a, (PrizeSample)b); }
    }

    // Through the game's insertion sort, which stays in bounds whatever the
    // comparison answers; this one never answers 0.
    public static void SortPrizes(List<PrizeSample> list)
    {
        if (comparer == null) comparer = new PrizeComparer();
        object[] items = list.ToArray();
        GameUtil.Sort(items, comparer, false);
        for (int i = 0; i < items.Length; i++) list[i] = (PrizeSample)items[i];
    }

    // Higher quality first, then the greater type code first.
    public static int ComparePrizes(PrizeSample a, PrizeSample b)
    {
        if (a == null) return 1;
        if (b == null) return -1;
        int qa = a.GetQuality(), qb = b.GetQuality();
        if (qa != qb) return qa > qb ? -1 : 1;
        return a.type > b.type ? -1 : 1;
    }

    public static int GetTypeCode(string name)
    {
        if (typeCodes == null)
        {
            typeCodes = new Dictionary<string, int>
            {
                { ProtocolLiterals.AwardCardName, 5 }, { ProtocolLiterals.AwardCard2Name, 6 }, { ProtocolLiterals.AwardEquipName, 4 },
                { ProtocolLiterals.AwardItemName, 3 }, { ProtocolLiterals.AwardMoneyName, 1 }, { ProtocolLiterals.AwardGemName, 2 },
                { ProtocolLiterals.AwardStarSoulName, 15 }, { ProtocolLiterals.AwardHonorName, 14 }, { ProtocolLiterals.AwardType20Name, 20 },
                { ProtocolLiterals.AwardGiftName, 21 }, { ProtocolLiterals.AwardProp2Name, 3 },
            };
        }
        int code;
        if (name != null && typeCodes.TryGetValue(name, out code)) return code;
        return GameUtil.ParseInt(name);
    }

    public static string GetTypeName(int code)
    {
        switch (code)
        {
            case 1: return ProtocolLiterals.AwardMoneyName;
            case 2: return ProtocolLiterals.AwardGemName;
            case 3: return ProtocolLiterals.AwardItemName;
            case 4: return ProtocolLiterals.AwardEquipName;
            case 5: return ProtocolLiterals.AwardCardName;
            case 6: return ProtocolLiterals.AwardCard2Name;
            case 14: return ProtocolLiterals.AwardHonorName;
            case 15: return ProtocolLiterals.AwardStarSoulName;
            case 20: return ProtocolLiterals.AwardType20Name;
            case 21: return ProtocolLiterals.AwardGiftName;
        }
        return "";
    }

    public static string GetPrizeName(PrizeSample p)
    {
        TextTableManager texts = TextTableManager.GetInstance();
        switch (p.type)
        {
            case 1: return texts.GetText(ProtocolLiterals.Prize1NameTextId);
            case 2: return texts.GetText(ProtocolLiterals.Prize2NameTextId);
            case 14: return texts.GetText(ProtocolLiterals.Prize14NameTextId);
            case PrizeSample.TypeItem: return PropSampleManager.GetInstance().GetSample(p.sid).name;
            case PrizeSample.TypeEquip: return EquipSampleManager.GetInstance().GetSample(p.sid).name;
            case PrizeSample.TypeCard:
            case PrizeSample.TypeCard2: return CardSampleManager.GetInstance().GetSample(p.sid).name;
            case PrizeSample.TypeStarSoul: return StarSoulSampleManager.GetInstance().GetSample(p.sid).name;
            case PrizeSample.TypeGiftBox: return p.GetName();
        }
        return "";
    }

    // True as soon as one prize would not fit its storage.
    public static bool WouldOverflow(PrizeSample[] prizes)
    {
        if (prizes == null) return false;
        foreach (PrizeSample p in prizes) if (WouldOverflow(p)) return true;
        return false;
    }

    public static bool WouldOverflow(List<PrizeSample> prizes) { return prizes != null && WouldOverflow(prizes.ToArray()); }

    public static bool WouldOverflow(PrizeSample p)
    {
        if (p == null) return false;
        Storage s = StorageFor(p.type);
        return s != null && s.Count + p.num > s.Capacity;
    }

    public bool WouldOverflow(AwardRecord[] records) { return WouldOverflow(ParseAwards(records)); }

    public bool WouldOverflow(AwardRecord record) { return WouldOverflow(ParseAwards(new[] { record })); }

    private static Storage StorageFor(int type)
    {
        StorageManager m = StorageManager.GetInstance();
        switch (type)
        {
            case PrizeSample.TypeItem: return m.props;
            case PrizeSample.TypeEquip: return m.equips;
            case PrizeSample.TypeCard: return m.cards;
            case PrizeSample.TypeCard2: return m.beasts;
            case PrizeSample.TypeStarSoul: return m.starSouls;
            case PrizeSample.TypeGiftBox: return m.giftBoxes;
        }
        return null;
    }
}
