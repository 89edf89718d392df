// One character card: its sample id and its own progress (experience and
// level, training values, breakthrough and surmount steps, state bits),
// its skills, the uids of the equipment it wears, its star-soul slots and
// attached cards. What is fixed about its kind is read from the card table.
using System;
using System.Collections.Generic;

public class Card : StorageItem
{
    public const int TrainingCurve = 66;
    public const int RefundItem = 71150;
    public const int RareRefundItem = 71151;
    public const int WornBit = 1;

    // The surmount and rule tables; null gives no bonus, limit or refund.
    public static ICardRules rules;
    // The equipment storage's worn marks; null marks nothing.
    public static IEquipLookup equipMarks;
    // The level of the player's main card, or -1 when no player is loaded;
    // it caps the experience that can be fed to another card.
    public static Func<int> mainCardLevel = () => -1;

    public object bondList;
    // The player who owns a card shown from another player's record.
    public string ownerId;
    public List<StarSoulSlot> starSoulSlots;
    public string[] equipUids;
    public Skill[] skills2;
    public Skill[] skills1;
    public Skill[] skills3;
    public string[] attachedCardUids;
    public Dictionary<int, object> starSoulMap;
    public bool foreign;
    // The pieces a card from another player's record wears, as the record
    // carries them; null for a card whose pieces are in the storage.
    public List<Equip> carriedEquips;
    public long exp;
    public int state;
    public int level;
    public int training1;
    public int training2;
    public int training3;
    public int training4;
    public int training5;
    public int breakthrough;
    public int surmount;
    public int skillSlots2;
    public int skillSlots3;
    public int skillSlots1;
    public int extraValue;
    public int combatPower;
    // Talents the server counts as opened: the main card's (its own record)
    // and a card of another player's (the shared record).
    public int mainTalentsOpened;
    public int shownTalentsOpened;
    public bool recomputeFromZero;
    public int plainValue1;
    public int plainValue2;
    public long pendingExp;
    // The slot the card stands on in the team last listed with its slots.
    public int teamSlot;
    // The looked-up value a battle shows the card with.
    public int skin;

    public Card()
    {
        starSoulMap = new Dictionary<int, object>();
        count = 1;
        isUnique = true;
    }

    public Card(string uid, int sid, int position, long exp, int t1, int t2, int t3, int t4, int t5,
        Skill[] skills2, Skill[] skills1, Skill[] skills3, string[] equipUids, int state, int breakthrough,
        int surmount, int slots2, int slots3, int slots1)
        : this(uid, sid, position, exp, t1, t2, t3, t4, t5, skills2, skills1, skills3, equipUids, state,
            breakthrough, surmount, slots2, slots3, slots1, false)
    {
    }

    // A foreign card's level is never clamped to its maximum level.
    public Card(string uid, int sid, int position, long exp, int t1, int t2, int t3, int t4, int t5,
        Skill[] skills2, Skill[] skills1, Skill[] skills3, string[] equipUids, int state, int breakthrough,
        int surmount, int slots2, int slots3, int slots1, bool foreign)
        : this()
    {
        this.uid = uid;
        this.sid = sid;
        index = position;
        training1 = t1;
        training2 = t2;
        training3 = t3;
        training4 = t4;
        training5 = t5;
        this.skills2 = skills2;
        this.skills1 = skills1;
        this.skills3 = skills3;
        this.equipUids = equipUids;
        this.state = state;
        this.breakthrough = breakthrough;
        this.surmount = surmount;
        skillSlots2 = slots2;
        skillSlots3 = slots3;
        skillSlots1 = slots1;
        this.foreign = foreign;
        SetExp(exp);
    }

    public Card(string uid, int sid, int position, long exp, int t1, int t2, int t3, int t4, int t5,
        Skill[] skills2, Skill[] skills1, Skill[] skills3, string[] equipUids, int state, int breakthrough,
        int surmount, int slots2, int slots3, int slots1, string[] attachedUids)
        : this(uid, sid, position, exp, t1, t2, t3, t4, t5, skills2, skills1, skills3, equipUids, state,
            breakthrough, surmount, slots2, slots3, slots1, false)
    {
        attachedCardUids = attachedUids;
    }

    public override void CopyTo(object target)
    {
        Card c = (Card)target;
        c.equipUids = CopyArray(equipUids);
        c.skills1 = CloneEach(skills1);
        c.skills2 = CloneEach(skills2);
        c.skills3 = CloneEach(skills3);
    }

    public override bool IsSameItem(StorageItem other)
    {
        return other != null && other.uid == uid;
    }

    // The server's card record from start on; start+19 (attached uids) and
    // start+20 (the main card's opened talents) are optional. A record too short for start+18 fails after storing what
    // came before.
    public override void UpdateFromErlArray(int start, ErlArray array)
    {
        ErlTerm[] v = array.value;
        pendingExp = 0;
        uid = Text(v, start);
        sid = Int(v, start + 1, "sample id");
        pendingExp = ReplyTerms.Long(Element(v, start + 2), "card experience");
        training1 = Int(v, start + 3, "training value");
        training2 = Int(v, start + 4, "training value");
        training4 = Int(v, start + 5, "training value");
        training3 = Int(v, start + 6, "training value");
        training5 = Int(v, start + 7, "training value");
        skills3 = SkillManager.ParseSkillsWithExp(Element(v, start + 8) as ErlArray, 3);
        skills1 = SkillManager.ParseSkillsWithExp(Element(v, start + 9) as ErlArray, 1);
        skills2 = SkillManager.ParseSkillsWithExp(Element(v, start + 10) as ErlArray, 2);
        equipUids = EquipManager.ParseEquipUids(Element(v, start + 11) as ErlArray);
        state = Int(v, start + 12, "state");
        breakthrough = Int(v, start + 13, "breakthrough");
        surmount = Int(v, start + 14, "surmount");
        skillSlots2 = Int(v, start + 15, "skill slots");
        skillSlots3 = Int(v, start + 16, "skill slots");
        skillSlots1 = Int(v, start + 17, "skill slots");
        SetExp(pendingExp);
        ErlArray slots = Element(v, start + 18) as ErlArray;
        if (slots != null && slots.value.Length > 0)
        {
            List<StarSoulSlot> list = new List<StarSoulSlot>();
            foreach (ErlTerm t in slots.value)
            {
                ErlArray pair = t as ErlArray;
                if (pair == null || pair.value.Length < 2) continue;
                StarSoulSlot slot = new StarSoulSlot();
                slot.ReadFrom(0, pair);
                list.Add(slot);
            }
            starSoulSlots = list;
        }
        if (start + 19 < v.Length)
        {
            ErlArray attached = v[start + 19] as ErlArray;
            if (attached != null && attached.value.Length > 0)
            {
                attachedCardUids = new string[attached.value.Length];
                for (int i = 0; i < attachedCardUids.Length; i++) attachedCardUids[i] = attached.value[i].GetValueText();
            }
            else
            {
                attachedCardUids = null;
            }
        }
        if (start + 20 < v.Length) mainTalentsOpened = Int(v, start + 20, "opened talents");
    }

    private static ErlTerm Element(ErlTerm[] v, int i)
    {
        if (i < 0 || i >= v.Length)
            throw new IndexOutOfRangeException("card record has no element " + i + " (length " + v.Length + ")");
        return v[i];
    }

    // A number of the record: one of another kind or past 32 bits refuses
    // the record, never read as 0.
    private static int Int(ErlTerm[] v, int i, string what)
    {
        return ReplyTerms.Int(Element(v, i), "card " + what);
    }

    private static string Text(ErlTerm[] v, int i)
    {
        ErlTerm t = Element(v, i);
        return t == null ? null : t.GetValueText();
    }

    // --- the sample ---

    public CardSample GetSample()
    {
        return CardSampleManager.GetInstance().GetSample(sid);
    }

    public string GetName() { return GetSample().name; }
    public int GetPictureId() { return GetSample().pictureId; }
    public int GetExpType() { return GetSample().expCurveSid; }
    public int GetStarCount() { return GetSample().starCount; }
    public int GetSampleGroupId() { return GetSample().groupId; }
    public int GetCardType() { return GetSample().cardType; }
    public int GetQuality()
    {
        int q = rules != null && IsMainCard() ? rules.MainCardQuality(this) : -1;
        return q >= 0 ? q : GetSample().quality;
    }

    public int GetIconId()
    {
        int icon = rules != null ? rules.IconId(this) : -1;
        return icon >= 0 ? icon : GetSample().iconId;
    }
    // The icon of a copy of the card at the given steps.
    public int GetIconIdAt(int atBreakthrough, int atSurmount)
    {
        Card copy = (Card)Clone();
        copy.breakthrough = atBreakthrough;
        copy.surmount = atSurmount;
        return copy.GetIconId();
    }

    public bool IsBeast() { return GetSample().category == 2; }

    // The bond ids of the card's sample, looked up once.
    public int[] GetBondIds()
    {
        if (bondList == null) bondList = CardBondListSampleManager.GetInstance().GetBondIds(sid) ?? new int[0];
        int[] ids = (int[])bondList;
        return ids.Length == 0 ? null : ids;
    }
    public int GetSampleKind() { CardSample s = GetSample(); return s == null ? 0 : s.category; }
    public bool IsCategory3() { return GetSample().category == 3; }
    public bool IsMainCard() { return sid >= 1 && sid <= 10; }

    // --- level and experience ---

    public void SetExp(long value)
    {
        exp = value;
        if (recomputeFromZero)
        {
            level = LevelExpSampleManager.GetInstance().GetLevelForExp(GetExpType(), exp);
            recomputeFromZero = false;
        }
        else
        {
            RecomputeLevel();
        }
    }

    public void RecomputeLevel()
    {
        level = LevelExpSampleManager.GetInstance().GetLevelForExpFrom(GetExpType(), exp, level);
        int max = GetMaxLevel();
        if (level >= max && !foreign) level = max;
    }

    public long GetExp() { return exp; }
    // The hit points the team editor shows, current and most.
    [System.NonSerialized] public int currentHp;
    [System.NonSerialized] public int maxHp;

    public int GetLevel() { return level; }
    public void SetLevel(int value) { level = value; }

    public long GetLevelStartExp() { return GetLevelStartExp(level); }
    public long GetNextLevelExp() { return GetNextLevelExp(level); }
    public long GetLevelStartExp(int atLevel) { return LevelExpSampleManager.GetInstance().GetLevelStartExp(GetExpType(), atLevel); }
    public long GetNextLevelExp(int atLevel) { return LevelExpSampleManager.GetInstance().GetNextLevelExp(GetExpType(), atLevel); }
    public long GetExpInLevel() { return GetNextLevelExp() - GetLevelStartExp(); }

    // Beasts take no bonus.
    public int GetMaxLevel()
    {
        int max = GetSample().maxLevel;
        return IsBeast() ? max : max + Bonus();
    }

    public int GetMaxLevelWithBonus()
    {
        return GetSample().maxLevel + Bonus();
    }

    // The level bonus the card's rule gives it, shown on its portrait.
    public int GetLevelBonus() { return Bonus(); }

    // What the card sells for; 0 for a card that cannot be sold.
    public int GetSellPrice() { return GetSample().number24; }

    // The breakthrough step: it multiplies what breaking the card down
    // yields, and a card past step 0 counts as upgraded.
    public int GetTierValue() { return breakthrough; }

    // The pieces of equipment the card wears.
    public int GetEquipCount()
    {
        int n = 0;
        if (equipUids != null)
            foreach (string uid in equipUids)
                if (!string.IsNullOrEmpty(uid)) n++;
        return n;
    }

    private int Bonus()
    {
        return rules == null ? 0 : rules.MaxLevelBonus(this);
    }

    public bool IsMaxLevel() { return level >= GetMaxLevel(); }

    // Whether the card may still grow, so that a hint to strengthen it
    // means something.
    public bool AllowsUpgradeHint() { return !IsMaxLevel(); }

    // The largest experience the card may hold after gaining gain, or -1
    // when the gain stays below the cap (its own, and the main card's level
    // for other cards).
    public long GetExpCapForGain(long gain)
    {
        int limit = GetMaxLevel();
        int main = mainCardLevel();
        if (!IsMainCard() && main >= 0 && !foreign) limit = Math.Min(limit, main);
        int newLevel = LevelExpSampleManager.GetInstance().GetLevelForExp(GetExpType(), exp + gain);
        if (newLevel > limit) return GetNextLevelExp(limit) - 1;
        return -1;
    }

    // --- training ---

    public static int GetTrainingLevel(long value)
    {
        return LevelExpSampleManager.GetInstance().GetLevelForExp(TrainingCurve, value) - 1;
    }

    public int GetTrainingLevel1() { return GetTrainingLevel(training1); }
    public int GetTrainingLevel2() { return GetTrainingLevel(training2); }
    public int GetTrainingLevel3() { return GetTrainingLevel(training3); }
    public int GetTrainingLevel4() { return GetTrainingLevel(training4); }
    public int GetTrainingLevel5() { return GetTrainingLevel(training5); }

    // The five attribute rows' EXP values (the training values, row k in
    // training k + 1) and their levels on the training curve.
    public const int AttrRows = 5;

    public long GetAttrExp(int row)
    {
        switch (row)
        {
            case 0: return training1;
            case 1: return training2;
            case 2: return training3;
            case 3: return training4;
            case 4: return training5;
        }
        return 0;
    }

    public void SetAttrExp(int row, long value)
    {
        int v = (int)Math.Min(Math.Max(value, 0), int.MaxValue);
        switch (row)
        {
            case 0: training1 = v; break;
            case 1: training2 = v; break;
            case 2: training3 = v; break;
            case 3: training4 = v; break;
            case 4: training5 = v; break;
        }
    }

    public int GetAttrLevel(int row) { return GetTrainingLevel(GetAttrExp(row)); }

    // The two values a display card may be made with; the card book's note
    // for a card without skills of its own shows them.
    public int GetSpecialValueA() { return plainValue1; }
    public int GetSpecialValueB() { return plainValue2; }

    public static int LevelForAttrExp(long value) { return GetTrainingLevel(value); }

    // The bonus n levels of an attribute kind give.
    public static int GetAttrBonus(int levels, int kind) { return levels * CardSampleManager.GetAttrPerLevel(kind); }

    // What the card gives back when it is consumed as material.
    public List<PrizeSample> GetRefundPrizes() { return GetBreakthroughRefund(); }

    public void InitTrainingFromSample()
    {
        int[] t = GetSample().trainingValues;
        training1 = t[0];
        training2 = t[1];
        training3 = t[2];
        training4 = t[3];
        training5 = t[4];
    }

    // --- skills ---

    public int GetSkillCount()
    {
        return Length(skills1) + Length(skills2) + Length(skills3);
    }

    private static int Length(Array a) { return a == null ? 0 : a.Length; }

    public int[] GetSkillSlotCounts()
    {
        return new[] { skillSlots1, skillSlots2, skillSlots3 };
    }

    public void InitSkillsFromSample()
    {
        CardSample s = GetSample();
        if (s.skillSids1 != null) { skills1 = NewSkills(s.skillSids1, 1); skillSlots1 = skills1.Length; }
        if (s.skillSids2 != null) { skills2 = NewSkills(s.skillSids2, 2); skillSlots2 = skills2.Length; }
        if (s.skillSids3 != null) { skills3 = NewSkills(s.skillSids3, 3); skillSlots3 = skills3.Length; }
    }

    private static Skill[] NewSkills(int[] sids, int kind)
    {
        Skill[] list = new Skill[sids.Length];
        for (int i = 0; i < sids.Length; i++)
        {
            list[i] = SkillManager.CreateSkillBySid(sids[i]);
            list[i].kind = kind;
        }
        return list;
    }

    private IEnumerable<Skill> AllSkills()
    {
        foreach (Skill[] a in new[] { skills2, skills1, skills3 })
            if (a != null)
                foreach (Skill s in a) yield return s;
    }

    private int SkillCap(Skill s)
    {
        return Math.Min(s.GetMaxLevel(), level + 5);
    }

    public bool AreAllSkillsMaxed()
    {
        foreach (Skill s in AllSkills())
            if (s.level < SkillCap(s)) return false;
        return true;
    }

    public bool IsFullyTrained() { return AreAllSkillsMaxed() && IsMaxLevel(); }

    public bool WouldSkillExpOverflow(long gain)
    {
        foreach (Skill s in AllSkills())
            if (s.exp + gain > SkillManager.GetExpForLevel(s, SkillCap(s))) return true;
        return false;
    }

    public bool CanUpgradeFirstSkill()
    {
        if (skills2 == null || skills2.Length == 0) return false;
        Skill s = skills2[0];
        return s.level < s.GetMaxLevel() && s.level < level + 5;
    }

    // What a card gives as strengthening material. The card table has no
    // column for it: every card gives the flat 100 the server's feed pays.
    public const int MaterialBaseExp = 100;
    public int GetMaterialBaseExp() { return MaterialBaseExp; }

    // The share of its EXP a material hands on, in ten-thousandths: the
    // half the server's feed pays, for every quality (no table rates them).
    public const int QualityExpRate = 5000;
    public int GetQualityExpRate() { return QualityExpRate; }

    public long GetTotalSkillExp()
    {
        long total = 0;
        foreach (Skill s in AllSkills()) total += s.exp;
        return total;
    }

    // --- equipment ---

    private static bool IsEmptySlot(string uid)
    {
        return uid == null || uid == ConfigMarkers.None;
    }

    private static void MarkWorn(string uid, bool worn)
    {
        if (equipMarks != null && !IsEmptySlot(uid)) equipMarks.SetWorn(uid, worn);
    }

    public string[] GetEquipUids() { return equipUids; }

    public void SetEquipUidsCopy(IList<string> list)
    {
        equipUids = list == null ? null : new List<string>(list).ToArray();
    }

    // The operations that change what the card wears return the changes of
    // its five totals that the change made.
    public List<AttrChange> AddEquip(string uid)
    {
        return WithAttrChanges(delegate
        {
            MarkWorn(uid, true);
            List<string> list = equipUids == null ? new List<string>() : new List<string>(equipUids);
            list.Add(uid);
            equipUids = list.ToArray();
        });
    }

    public List<AttrChange> ReplaceEquip(string newUid, string oldUid)
    {
        return WithAttrChanges(delegate
        {
            if (newUid == ConfigMarkers.None)
            {
                MarkWorn(oldUid, false);
                if (equipUids != null) equipUids = Array.FindAll(equipUids, u => u != oldUid);
                return;
            }
            if (equipUids != null)
                for (int i = 0; i < equipUids.Length; i++)
                    if (equipUids[i] == oldUid) equipUids[i] = newUid;
            MarkWorn(oldUid, false);
            MarkWorn(newUid, true);
        });
    }

    public List<AttrChange> ChangeEquip(string newUid, string oldUid)
    {
        if (string.IsNullOrEmpty(oldUid) || oldUid == ConfigMarkers.None) return AddEquip(newUid);
        return ReplaceEquip(newUid, oldUid);
    }

    public List<AttrChange> SetEquips(string[] uids)
    {
        return WithAttrChanges(delegate { SetEquipsInPlace(uids); });
    }

    private void SetEquipsInPlace(string[] uids)
    {
        string[] previous = equipUids;
        equipUids = uids == null ? null : (string[])uids.Clone();
        if (equipUids != null)
            foreach (string u in equipUids)
                if (equipMarks != null && !IsEmptySlot(u) && !equipMarks.IsWorn(u)) MarkWorn(u, true);
        if (previous != null)
            foreach (string u in previous)
                if (equipUids == null || Array.IndexOf(equipUids, u) < 0) MarkWorn(u, false);
    }

    public List<AttrChange> UnequipAll()
    {
        return WithAttrChanges(delegate
        {
            if (equipUids != null)
                foreach (string u in equipUids) MarkWorn(u, false);
        });
    }

    public List<AttrChange> ReleaseEquip(string uid)
    {
        return WithAttrChanges(delegate
        {
            if (equipMarks != null && equipMarks.IsWorn(uid)) MarkWorn(uid, false);
        });
    }

    // The five totals before and after the change, compared.
    private List<AttrChange> WithAttrChanges(Action change)
    {
        CardAttr before = CardManager.GetInstance().GetTotalAttr(this);
        change();
        return GetAttrChanges(before, CardManager.GetInstance().GetTotalAttr(this));
    }

    // One change for each of HP, attack, defence, magic and agility, in this
    // order, whose total differs: its key and after - before.
    public static List<AttrChange> GetAttrChanges(CardAttr before, CardAttr after)
    {
        List<AttrChange> changes = new List<AttrChange>();
        int[] b = before.GetFive();
        int[] a = after.GetFive();
        for (int i = 0; i < a.Length; i++)
            if (a[i] != b[i]) changes.Add(new AttrChange(AttrKeys.All[i], a[i] - b[i]));
        return changes;
    }

    // A piece the card wears: one its record carries, else the stored one;
    // null for neither.
    public Equip FindWornEquip(string uid)
    {
        if (carriedEquips != null) return carriedEquips.Find(e => e != null && e.uid == uid);
        return StorageManager.GetInstance().equips.Get(uid);
    }

    public bool IsEquipWorn(string uid)
    {
        return equipUids != null && Array.IndexOf(equipUids, uid) >= 0;
    }

    // The worn equipment of a suit: keys above 10000 * 1000 carry a grade,
    // and a key without a grade counts every grade of its suit.
    public int CountEquipOfSuit(int key)
    {
        if (equipUids == null || equipMarks == null) return 0;
        int n = 0;
        foreach (string u in equipUids)
        {
            if (IsEmptySlot(u)) continue;
            int k = equipMarks.SuitKey(u);
            if (k >= 0 && SuitMatches(k, key)) n++;
        }
        return n;
    }

    public static bool SuitMatches(int k, int key)
    {
        if (k / 1000 <= 10000) return k == key;
        if (key / 1000 < 10000) return k / 1000 == key;
        return k / 1000 == key / 1000 && k >= key;
    }

    // --- star souls ---

    public List<StarSoulSlot> GetStarSoulSlots() { return starSoulSlots; }

    public StarSoulSlot FindStarSoulSlot(int pos)
    {
        return starSoulSlots == null ? null : starSoulSlots.Find(s => s.IsSlot(pos));
    }

    public StarSoulSlot FindStarSoulSlotByUid(string soulUid)
    {
        return starSoulSlots == null ? null : starSoulSlots.Find(s => s.IsUid(soulUid));
    }

    public void SetStarSoul(string soulUid, int pos)
    {
        if (starSoulSlots == null) starSoulSlots = new List<StarSoulSlot>();
        StarSoulSlot slot = FindStarSoulSlot(pos);
        if (slot != null) slot.uid = soulUid;
        else starSoulSlots.Add(new StarSoulSlot(soulUid, pos));
    }

    // Removes the first slot at pos and releases its star soul; returns the
    // removed slot, or null when there was none.
    public StarSoulSlot RemoveStarSoulAt(int pos)
    {
        StarSoulSlot slot = FindStarSoulSlot(pos);
        if (slot == null) return null;
        starSoulSlots.Remove(slot);
        ReleaseStarSoul(slot);
        return slot;
    }

    // Removes slots from the front until none is left, releasing each; the
    // removed slots come back in that order.
    public List<StarSoulSlot> RemoveAllStarSouls()
    {
        List<StarSoulSlot> removed = new List<StarSoulSlot>();
        while (starSoulSlots != null && starSoulSlots.Count > 0)
        {
            StarSoulSlot slot = starSoulSlots[0];
            starSoulSlots.RemoveAt(0);
            ReleaseStarSoul(slot);
            removed.Add(slot);
        }
        return removed;
    }

    // The star soul of a removed slot goes back to unworn in its storage.
    private static void ReleaseStarSoul(StarSoulSlot slot)
    {
        StarSoul soul = StorageManager.GetInstance().GetStarSoul(slot.uid);
        if (soul == null) return;
        soul.RemoveStateFlag(StarSoulManager.WornBit);
        soul.flag = 0;
    }

    public bool HasStarSoul(string soulUid)
    {
        return FindStarSoulSlotByUid(soulUid) != null;
    }

    // The star souls worn whose kind is kind.
    public int CountStarSoulsOfKind(int kind)
    {
        List<StarSoul> souls = GetWornStarSouls();
        if (souls == null) return 0;
        int n = 0;
        foreach (StarSoul s in souls)
            if (s.GetStarSoulType() == kind) n++;
        return n;
    }

    public void SetStarSoulInMap(int pos, object starSoul)
    {
        starSoulMap[pos] = starSoul;
    }

    // The stored map when it holds anything; otherwise a map by slot
    // position built from the slots and the storage, which is not kept.
    public Dictionary<int, object> GetStarSoulMap()
    {
        if (starSoulMap != null && starSoulMap.Count > 0) return starSoulMap;
        Dictionary<int, object> map = new Dictionary<int, object>();
        if (starSoulSlots == null) return map;
        StorageManager storage = StorageManager.GetInstance();
        foreach (StarSoulSlot slot in starSoulSlots)
        {
            StarSoul s = storage.GetStarSoul(slot.uid);
            if (s != null) map[slot.slot] = s;
        }
        return map;
    }

    // --- attached cards ---

    public void SetAttachedCardUid(string cardUid, int index)
    {
        if (attachedCardUids == null || attachedCardUids.Length <= index)
        {
            string[] grown = new string[index + 1];
            if (attachedCardUids != null) Array.Copy(attachedCardUids, grown, attachedCardUids.Length);
            attachedCardUids = grown;
        }
        attachedCardUids[index] = cardUid;
    }

    public string GetAttachedCardUid(int index)
    {
        if (attachedCardUids == null || index < 0 || index >= attachedCardUids.Length || attachedCardUids[index] == null)
            return ConfigMarkers.None;
        return attachedCardUids[index];
    }

    // The attached cards found in the card storage; null without entries.
    public Card[] GetAttachedCards()
    {
        if (attachedCardUids == null || attachedCardUids.Length == 0) return null;
        StorageManager storage = StorageManager.GetInstance();
        List<Card> found = new List<Card>();
        foreach (string u in attachedCardUids)
        {
            if (IsEmptySlot(u)) continue;
            Card c = storage.GetCard(u);
            if (c != null) found.Add(c);
        }
        return found.ToArray();
    }

    public int GetAttachedCardCount()
    {
        int n = 0;
        if (attachedCardUids != null)
            foreach (string u in attachedCardUids)
                if (!IsEmptySlot(u)) n++;
        return n;
    }

    // --- state bits ---

    public bool HasStateFlag(int bits) { return bits == state || (bits & state) > 0; }
    public void AddStateFlag(int bits) { if (!HasStateFlag(bits)) state += bits; }
    public void RemoveStateFlag(int bits) { if (HasStateFlag(bits)) state -= bits; }
    public bool HasNoState() { return state == 0; }

    // --- breakthrough and surmount ---

    public int GetBreakthrough() { return breakthrough; }
    public int GetSurmount() { return surmount; }

    public void SetBreakthrough(int n)
    {
        breakthrough = rules == null ? n : Math.Min(n, rules.BreakthroughLimit(this));
    }

    public void AddBreakthrough(int n)
    {
        breakthrough += n;
        StorageManager s = StorageManager.GetInstance();
        s.CountChange(s.cards);
    }
    public void AddSurmount() { surmount++; }

    // The storage holds another card of this sample, the card may break
    // through and a spare card of its group is there to do it with.
    public bool HasDuplicateForRule()
    {
        StorageManager storage = StorageManager.GetInstance();
        if (rules == null || storage.cards == null) return false;
        int same = 0;
        foreach (StorageItem item in storage.cards.items)
            if (item != null && item.sid == sid) same++;
        return same > 1 && rules.HasSpareForBreakthrough(this);
    }
    public void SetSurmount(int n) { surmount = n; }
    // A surmount count above the rule's cap is lowered to it.
    public void SetSurmountCount(int n) { surmount = Math.Max(0, Math.Min(n, CardRuleTable.get_Instance().GetRequiredLevel(this))); }

    // The sample's per-step values scaled by the step + 1.
    public int[] GetBreakthroughScaledValues()
    {
        int[] values = GetSample().breakthroughValues;
        if (values == null) return null;
        int[] scaled = new int[values.Length];
        for (int i = 0; i < values.Length; i++) scaled[i] = values[i] * (breakthrough + 1);
        return scaled;
    }

    // What breaking the card down yields of the three resolve props: the
    // scaled values; null for a card that cannot be broken down.
    public int[] GetResolveYield() { return GetBreakthroughScaledValues(); }

    public const int QualityValueKindA = 1;
    public const int QualityValueKindB = 2;
    public const int QualityValueKindC = 4;

    // The card's quality in the quality-value table's list of that kind;
    // kinds other than 1, 2 and 4 have none.
    public int GetQualityTableValue(int kind)
    {
        if (kind != QualityValueKindA && kind != QualityValueKindB && kind != QualityValueKindC) return 0;
        return CardQualityValueTable.GetInstance().GetValue(kind, GetQuality());
    }

    public List<PrizeSample> GetBreakthroughRefund()
    {
        List<PrizeSample> prizes = new List<PrizeSample>();
        int s = breakthrough;
        if (s == 0) return prizes;
        int[] refunds = rules == null ? null : rules.RefundList(this);
        if (refunds != null && s - 1 < refunds.Length && refunds[s - 1] > 0)
            prizes.Add(PrizeSample.ConstructFromValues(1, 0, refunds[s - 1]));
        int quality = GetQuality();
        int item = quality == 5 ? RareRefundItem : RefundItem;
        int n = quality == 3 ? s : quality == 4 || quality == 5 ? 10 * s : 0;
        if (n > 0) prizes.Add(PrizeSample.ConstructFromValues(PrizeSample.TypeItem, item, n));
        return prizes;
    }

    // --- combat power ---

    // The cached rating, worked out on first use.
    public int GetCombatPower()
    {
        if (combatPower == 0) combatPower = CombatPowerManager.GetInstance().GetCardCombatPower(this);
        return combatPower;
    }

    // Works the rating out again, by the beast formula for a beast.
    public int RefreshCombatPower()
    {
        CombatPowerManager m = CombatPowerManager.GetInstance();
        combatPower = IsBeast() ? m.GetBeastCombatPower(this) : m.GetCardCombatPower(this);
        return combatPower;
    }

    public void SetCombatPower(int value) { combatPower = value; }

    // The star souls the card wears, found in the storage; none without
    // slots.
    public List<StarSoul> GetWornStarSouls() { return StorageManager.GetInstance().GetStarSoulsOf(this); }
}
