// One owned star soul: uid, sample, experience with the level it reaches on
// the sample's curve, and the server's state bits. What it adds to a card
// is the sample's list of effects at its level.
using System;
using System.Collections.Generic;

public class StarSoul : StorageItem
{
    public long exp;
    public int level;
    public int state;
    // Cleared by every change the star-soul ports make, so screens redraw it.
    public byte flag;

    public StarSoul()
    {
        count = 1;
        isUnique = true;
    }

    public StarSoul(string uid, int sid, long exp, int state)
    {
        count = 1;
        this.uid = uid;
        this.sid = sid;
        SetExp(exp);
        this.state = state;
        isUnique = true;
    }

    public const int RecordLength = 4;

    // Four elements from start on: uid, sample id, experience, state. A
    // shorter array is refused before anything is stored.
    public override void UpdateFromErlArray(int start, ErlArray array)
    {
        CheckRecord(start, array);
        ErlTerm[] v = array.value;
        int sampleId = ReplyTerms.Int(v[start + 1], "star soul sample id");
        long experience = ReplyTerms.Long(v[start + 2], "star soul experience");
        int stateRead = ReplyTerms.Int(v[start + 3], "star soul state");
        uid = v[start].GetValueText();
        sid = sampleId;
        SetExp(experience);
        state = stateRead;
    }

    public static void CheckRecord(int start, ErlArray array)
    {
        int n = array == null || array.value == null ? 0 : array.value.Length - start;
        if (start < 0 || n < RecordLength)
            throw new ReplyFormatException("star soul record has " + System.Math.Max(n, 0) + " elements, needs " + RecordLength);
    }

    public override bool IsSameItem(StorageItem other)
    {
        return other != null && other.uid == uid;
    }

    public string ToDebugText()
    {
        return "uid=" + uid + " sid=" + sid + " exp=" + exp + " state=" + state;
    }

    public StarSoulSample GetSample() { return StarSoulSampleManager.GetInstance().GetSample(sid); }

    public void SetExp(long value)
    {
        exp = value;
        RefreshLevel();
    }

    public void RefreshLevel()
    {
        level = LevelExpSampleManager.GetInstance().GetLevelForExpFrom(GetExpCurveId(), exp, level);
    }

    public long GetExp() { return exp; }
    public int GetLevel() { return level; }
    public long GetMaxExp() { return LevelExpSampleManager.GetInstance().GetMaxExp(GetExpCurveId()); }
    public long GetNextLevelExp() { return LevelExpSampleManager.GetInstance().GetNextLevelExp(GetExpCurveId(), level); }
    public long GetLevelStartExp() { return GetStartExpOfLevel(0); }

    // A level of 0 stands for the star soul's own level.
    public long GetStartExpOfLevel(int atLevel)
    {
        return LevelExpSampleManager.GetInstance().GetLevelStartExp(GetExpCurveId(), atLevel == 0 ? level : atLevel);
    }

    public bool IsMaxLevel() { return level == GetMaxLevel(); }
    public long GetFeedExp() { return exp + GetSample().baseExp; }

    public LevelEffect[] GetEffects() { return GetSample().effects; }

    // The first effect with the key at the level (levels below 1 read as 1);
    // 0 when the sample has none.
    public int GetEffectValue(string key, int atLevel)
    {
        LevelEffect e = GetSample().FindEffect(key);
        return e == null ? 0 : e.ValueAtLevel(atLevel);
    }

    public string GetEffectText()
    {
        StarSoulSample s = GetSample();
        return DescriptionFormatter.Format(s.effectTemplate, level, s.effects);
    }

    public int GetPowerAtLevel(int atLevel) { return GetSample().GetValueAtLevel(atLevel); }

    public StarSoulGroupSample GetLinkedSample()
    {
        return StarSoulGroupSampleManager.GetInstance().GetSample(GetLinkedSampleId());
    }

    // A card wears at most one star soul of each kind; the one being
    // replaced does not count.
    public bool CanBeWornBy(Card card, StarSoul replaced)
    {
        int[] kinds = StarSoulManager.GetInstance().GetOtherWornTypes(card, replaced);
        // The list ends in a 0 that is no star soul's.
        return kinds.Length == 0 || Array.IndexOf(kinds, GetStarSoulType(), 0, kinds.Length - 1) < 0;
    }

    public int GetState() { return state; }
    public bool HasStateFlag(int flag) { return state == flag || (state & flag) > 0; }
    public bool IsStateClear() { return state == 0; }
    public void AddStateFlag(int flag) { state |= flag; }
    public void RemoveStateFlag(int flag) { state &= ~flag; }

    public string GetName() { return GetSample().name; }
    public int GetIconId() { return GetSample().iconId; }
    public int GetQuality() { return GetSample().quality; }
    public int GetMaxLevel() { return GetSample().maxLevel; }
    public int GetExpCurveId() { return GetSample().expCurveSid; }
    public int GetLinkedSampleId() { return GetSample().groupId; }
    public int GetExtraValue() { return GetSample().number8; }
    public string GetEffectTemplate() { return GetSample().effectTemplate; }
    public int GetStarSoulType() { return GetSample().type; }
}
