// One piece of equipment the player owns or a screen shows: its uid, sample,
// experience and level, state bits and refinement level. Names, qualities,
// base values and growth are read from the equipment table at every call;
// the refinement record is the table's bonus-level record of the sample.
using System.Collections.Generic;

public class Equip : StorageItem
{
    public const int WornBit = 1;

    public EquipSample sample;
    public EquipLevelBonusSample refineGroup;
    public LevelEffect[] refineEntries;
    public LevelEffect[] refineEntriesPrevious;
    public long exp;
    public int level;
    public int stateBits;
    public bool priorityFlag;
    public int refineLevel;
    // The evolution reached: the tier in the tens, the stars in the units.
    public int evolveValue;
    // Shown with the new mark until the player has seen the piece.
    public bool isNew;
    // The piece is open in the strengthening window for its evolution.
    public bool beingChanged;

    public Equip()
    {
        count = 1;
        isUnique = true;
    }

    public Equip(string uid, int sid, long exp, int stateBits, int refineLevel)
        : this()
    {
        this.uid = uid;
        this.sid = sid;
        this.stateBits = stateBits;
        this.refineLevel = refineLevel;
        sample = EquipSampleManager.GetInstance().GetSample(sid);
        RefreshRefineGroup();
        SetExp(exp);
    }

    private void RefreshRefineGroup()
    {
        if (sample != null && sample.bonusSid != 0)
            refineGroup = EquipLevelBonusSampleManager.GetInstance().GetSample(sample.bonusSid);
    }

    public EquipSample GetSample() { return EquipSampleManager.GetInstance().GetSample(sid); }

    public void SetExp(long value)
    {
        exp = value;
        level = LevelExpSampleManager.GetInstance().GetLevelForExpFrom(GetExpCurve(), exp, level);
    }

    public string GetName() { return GetSample().name; }
    public int GetIconId() { return GetSample().iconId; }
    public int GetQuality() { return GetSample().quality; }
    public int GetSellPrice() { return GetSample().sellPrice; }
    // A piece bound to its owner (refined at least once) is never sold.
    public int GetBoundValue() { return refineLevel; }
    public int GetMaxLevel() { return GetSample().maxLevel; }
    public int GetEquipType() { return GetSample().equipType; }
    public int GetExpCurve() { return GetSample().expCurveSid; }
    public int GetSuitId() { return GetSample().setId; }

    public long GetMaxExp() { return LevelExpSampleManager.GetInstance().GetMaxExp(GetExpCurve()); }
    public long GetNextLevelExp() { return LevelExpSampleManager.GetInstance().GetNextLevelExp(GetExpCurve(), level); }
    public long GetLevelStartExp() { return GetLevelStartExp(0); }

    // A level of 0 stands for the equipment's own level.
    public long GetLevelStartExp(int atLevel)
    {
        return LevelExpSampleManager.GetInstance().GetLevelStartExp(GetExpCurve(), atLevel == 0 ? level : atLevel);
    }

    public long GetMaterialExp() { return GetSample().materialExp + exp; }

    public int GetIntensifyPrice()
    {
        return PriceSampleManager.GetInstance().GetSample(PriceSampleManager.EquipStrengthening).PriceOfQuality(GetQuality());
    }

    // The suit with the refinement grade: every tenth refinement level is a
    // grade of the suit.
    public int GetSuitSampleId()
    {
        int grade = refineLevel / 10;
        return grade > 0 ? grade + GetSuitId() * 1000 : GetSuitId();
    }

    public int GetHp() { return Attr(AttrType.Hp); }
    public int GetAttack() { return Attr(AttrType.Attack); }
    public int GetDefense() { return Attr(AttrType.Defense); }
    public int GetMagic() { return Attr(AttrType.Magic); }
    public int GetAgile() { return Attr(AttrType.Agile); }

    private int Attr(AttrType type)
    {
        return EquipManager.GetAttrValue(sid, level, type) + GetRefineBonus(type);
    }

    public int GetRefineBonus(AttrType type)
    {
        AttrKeys.Check((int)type);
        sample = GetSample();
        RefreshRefineGroup();
        if (refineGroup == null || refineLevel == 0) return 0;
        return RowSum(refineLevel, type, false);
    }

    // The bonus at the current tenth refinement level and at the next one;
    // 0 where there is no such row.
    public int[] GetRefineMilestones(AttrType type)
    {
        AttrKeys.Check((int)type);
        int[] result = new int[2];
        if (refineGroup == null) return result;
        int tenth = refineLevel / 10;
        if (tenth >= 1) result[0] = RowSum(tenth * 10, type, false);
        if (tenth < RefineRowCount() / 10) result[1] = RowSum(tenth * 10 + 10, type, false);
        return result;
    }

    // What refining to the highest level would still add.
    public int GetRefineGain(AttrType type)
    {
        AttrKeys.Check((int)type);
        if (refineGroup == null) return 0;
        int gain = RowSum(GetMaxRefineLevel(), type, true);
        if (refineLevel != 0) gain -= RowSum(refineLevel, type, false);
        return gain;
    }

    // The cap table's row for the sample, else the record's last row.
    public int GetMaxRefineLevel()
    {
        RefineCapSample cap = RefineCapSampleManager.GetInstance().GetSample(sid);
        return cap == null ? RefineRowCount() : System.Math.Min(cap.maxRow, RefineRowCount());
    }

    private int RefineRowCount()
    {
        return refineGroup == null || refineGroup.levelTexts == null ? 0 : refineGroup.levelTexts.Length;
    }

    // Sums the second value of every entry of the row whose key is the
    // type's key; a row beyond the record adds nothing.
    private int RowSum(int row, AttrType type, bool previous)
    {
        if (row < 1 || row > RefineRowCount()) return 0;
        LevelEffect[] entries = ConfigSample.ParseEffects(refineGroup.levelTexts[row - 1]);
        if (previous) refineEntriesPrevious = entries;
        else refineEntries = entries;
        if (entries == null) return 0;
        string key = AttrKeys.KeyOf(type);
        int sum = 0;
        foreach (LevelEffect e in entries)
            if (e.key == key) sum += e.values != null ? e.ValueAt(1) : e.@base;
        return sum;
    }

    public int GetCombatPower() { return EquipManager.GetCombatPower(this); }

    // How a piece stands against another of its part when a card could
    // wear either: its combat power at its level and refinement.
    public int GetRank() { return GetCombatPower(); }

    // Whether a card may wear the piece.
    public bool FitsCard(Card card) { return card != null && CanBeWornBy(card.sid); }
    public bool FitsCard(int cardSid) { return CanBeWornBy(cardSid); }

    public static string GetDescriptionAtLevel(int sid, int atLevel)
    {
        EquipSample s = EquipSampleManager.GetInstance().GetSample(sid);
        return DescriptionFormatter.Format(s.effectText, atLevel, s.effects);
    }

    public AttrChange[] GetAttrChanges() { return GetAttrChangesAtLevel(level); }

    // The lines of the detail and level-up views: hp, attack, agility, magic,
    // defence, each only when not 0.
    public AttrChange[] GetAttrChangesAtLevel(int atLevel)
    {
        List<AttrChange> list = new List<AttrChange>();
        foreach (AttrType t in new[] { AttrType.Hp, AttrType.Attack, AttrType.Agile, AttrType.Magic, AttrType.Defense })
        {
            int v = EquipManager.GetAttrValue(sid, atLevel, t);
            if (v != 0) list.Add(new AttrChange(AttrKeys.KeyOf(t), v));
        }
        return list.ToArray();
    }

    public bool CanBeWornBy(int cardSid)
    {
        if (SidCategoryManager.GetInstance().ContainsSid(sid, 2)) return false;
        int[] allowed = GetSample().wearerList;
        if (allowed == null || allowed.Length == 0 || allowed[0] == 0) return true;
        return System.Array.IndexOf(allowed, cardSid) >= 0;
    }

    public int GetEvolveValue() { return evolveValue; }
    public int GetEvolveStars() { return evolveValue % 10; }
    public int GetEvolveTier() { return evolveValue / 10; }

    // What the evolution reached adds to the attribute of that index (0
    // attack, 1 hp, 2 defence, 3 magic, 4 agility): each step of the value
    // adds the table's step bonus.
    public int GetEvolveBonus(int attrIndex)
    {
        return EquipEvolveTable.GetInstance().GetStepBonus(sid, attrIndex) * evolveValue;
    }

    public const int RecordLength = 5;
    public const int EvolveElement = 5;

    // The record's optional sixth element, the evolution value; a record of
    // five has not evolved. Anything but a whole number there is refused.
    public static int ReadEvolveValue(ErlArray record, int start)
    {
        ErlTerm[] v = record.value;
        if (start + EvolveElement >= v.Length) return 0;
        ErlTerm t = v[start + EvolveElement];
        if (!ReplyTerms.IsInteger(t))
            throw new ReplyFormatException("equipment record's evolution value is no whole number: " + (t == null ? "nothing" : t.GetValueText()));
        return ReplyTerms.Count(t, "equipment record's evolution value");
    }

    public bool IsStateClear() { return stateBits == 0; }
    public bool HasStateFlag(int flag) { return stateBits == flag || (stateBits & flag) > 0; }

    public override bool IsSameItem(StorageItem other)
    {
        return other != null && other.uid == uid;
    }

    // The server's equipment record from start on: uid, sample id,
    // experience, state bits, refinement level and, optionally, the
    // evolution value. Nothing is changed by a record that does not read.
    public override void UpdateFromErlArray(int start, ErlArray array)
    {
        ErlTerm[] v = array.value;
        if (start < 0 || start + RecordLength > v.Length)
            throw new System.IndexOutOfRangeException("equipment record needs " + RecordLength + " elements from " + start + " (length " + v.Length + ")");
        int evolve = ReadEvolveValue(array, start);
        int sampleId = ReplyTerms.Int(v[start + 1], "equipment sample id");
        long experience = ReplyTerms.Long(v[start + 2], "equipment experience");
        int bits = ReplyTerms.Int(v[start + 3], "equipment state bits");
        int refine = ReplyTerms.Count(v[start + 4], "equipment refinement level");
        uid = v[start].GetValueText();
        sid = sampleId;
        SetExp(experience);
        stateBits = bits;
        refineLevel = refine;
        evolveValue = evolve;
    }
}
