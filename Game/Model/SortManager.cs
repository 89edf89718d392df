// Sifts and orders the item lists of the windows (cards, equipment, star
// souls, props and shop goods) by a list's SortCondition, and groups
// equipment and star souls by a caller's priorities. The sorts are stable:
// each sort key runs its own set of adjacent-exchange passes, so the last
// key of a sort condition is the main order.
using System;
using System.Collections;
using System.Collections.Generic;

public class SortManager
{
    public const int StarSoulExcludedType = 13;
    // Set by the sift window when the player changed a list's conditions;
    // the equipment lists rebuild once and clear it.
    public bool conditionsChanged;
    // The same for the store's equipment list and the equipment change view.
    public bool storageEquipsChanged;
    public bool equipChangeChanged;
    // The card filter's: the card choice lists, the strengthening family's
    // card list and the card storage.
    public bool cardChoiceChanged;
    public bool intensifyChoiceChanged;
    public bool cardStorageChanged;

    public static SortManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("SortManager") as SortManager;
    }

    public List<Card> SortCards(IEnumerable list, SortCondition condition) { return SortCardsCore(list, condition, 0, -1); }

    public List<Card> SortCardsWithFront(IEnumerable list, SortCondition condition, int frontState)
    {
        return SortCardsCore(list, condition, frontState, -1);
    }

    public List<Card> SortCardsCore(IEnumerable list, SortCondition condition, int frontState, int excludeState)
    {
        return SortWithFront<Card>(list, condition, frontState, excludeState, (c, s) => c.HasStateFlag(s), CardSiftValue,
            null, CompareCards);
    }

    public List<Equip> SortEquips(IEnumerable list, SortCondition condition) { return SortEquipsCore(list, condition, 0, -1); }

    public List<Equip> SortEquipsWithFront(IEnumerable list, SortCondition condition, int frontState)
    {
        return SortEquipsCore(list, condition, frontState, -1);
    }

    public List<Equip> SortEquipsCore(IEnumerable list, SortCondition condition, int frontState, int excludeState)
    {
        return SortWithFront<Equip>(list, condition, frontState, excludeState, (e, s) => e.HasStateFlag(s), EquipSiftValue,
            null, CompareEquips);
    }

    public List<StarSoul> SortStarSouls(IEnumerable list, SortCondition condition, int excludeState)
    {
        return SortWithFront<StarSoul>(list, condition, 0, excludeState, (s, v) => s.HasStateFlag(v), StarSoulSiftValue,
            StarSoulSiftMatch, CompareStarSouls);
    }

    public List<Prop> SortProps(IEnumerable list, SortCondition condition)
    {
        return SortWithFront<Prop>(list, condition, 0, -1, null, PropSiftValue, null, CompareProps);
    }

    public List<Goods> SortGoods(IEnumerable list, SortCondition condition)
    {
        return SortWithFront<Goods>(list, condition, 0, -1, null, GoodsSiftValue, null, CompareGoods);
    }

    // Takes the items passing each priority in turn out of the given list;
    // the result is the groups in priority order, then what was left.
    public List<Equip> GroupEquips(IList list, int[] priorities) { return Group<Equip>(list, priorities, EquipPriority); }

    public List<StarSoul> GroupStarSouls(IList list, int[] priorities)
    {
        return Group<StarSoul>(list, priorities, StarSoulPriority);
    }

    // The tested value of an item under an inclusion sift type; null when
    // the item kind does not sift by that type.
    private delegate int? SiftValue<T>(T item, int type);

    // A sift type whose test is not "value is one of": true when the item
    // stays, null when the type is not such a test.
    private delegate bool? SiftMatch<T>(T item, Condition c);

    private static List<T> SortWithFront<T>(IEnumerable input, SortCondition condition, int frontState, int excludeState,
        Func<T, int, bool> stateMatches, SiftValue<T> siftValue, SiftMatch<T> siftMatch, Func<T, T, int, int> compare)
    {
        List<T> rest = new List<T>();
        List<T> front = frontState != 0 ? new List<T>() : null;
        foreach (object o in input)
        {
            T item = (T)o;
            if (excludeState != -1 && stateMatches(item, excludeState)) continue;
            if (front != null && stateMatches(item, frontState)) front.Add(item);
            else rest.Add(item);
        }
        Arrange(rest, condition, siftValue, siftMatch, compare);
        if (front == null) return rest;
        Arrange(front, condition, siftValue, siftMatch, compare);
        front.AddRange(rest);
        return front;
    }

    private static void Arrange<T>(List<T> list, SortCondition condition, SiftValue<T> siftValue, SiftMatch<T> siftMatch,
        Func<T, T, int, int> compare)
    {
        if (condition == null) return;
        if (condition.siftConditions != null && condition.siftConditions.Length > 0)
            Sift(list, condition.siftConditions, siftValue, siftMatch);
        if (condition.sortCondition != null) Order(list, condition.sortCondition, compare);
    }

    private static void Sift<T>(List<T> list, Condition[] conditions, SiftValue<T> siftValue, SiftMatch<T> siftMatch)
    {
        foreach (Condition c in conditions)
        {
            if (c.conditionType == Condition.SortType) continue;
            for (int j = 0; j < list.Count;)
            {
                bool? keep = siftMatch != null ? siftMatch(list[j], c) : null;
                if (keep == null)
                {
                    int? v = siftValue(list[j], c.conditionType);
                    if (v == null) break;
                    keep = c.values.Count == 0 || c.values.Contains(v.Value);
                }
                if (keep.Value) j++;
                else list.RemoveAt(j);
            }
        }
    }

    // One set of exchange passes per sort key; compare answers above 0 when
    // the first item must come after the second.
    private static void Order<T>(List<T> list, Condition sort, Func<T, T, int, int> compare)
    {
        if (sort.conditionType != Condition.SortType) return;
        int count = list.Count;
        foreach (int key in sort.values)
        {
            for (int i = 0; i < count; i++)
            {
                for (int j = 0; j < count - 1 - i; j++)
                {
                    if (compare(list[j], list[j + 1], key) <= 0) continue;
                    T t = list[j];
                    list[j] = list[j + 1];
                    list[j + 1] = t;
                }
            }
        }
    }

    private static List<T> Group<T>(IList list, int[] priorities, Func<T, int, bool> passes)
    {
        List<T> result = new List<T>();
        foreach (int p in priorities)
        {
            for (int j = 0; j < list.Count;)
            {
                T item = (T)list[j];
                if (!passes(item, p))
                {
                    j++;
                    continue;
                }
                result.Add(item);
                list.RemoveAt(j);
            }
        }
        foreach (object o in list) result.Add((T)o);
        return result;
    }

    // Ascending comparison of a chain of values: the first that differs decides.
    private static int Asc(params long[] pairs)
    {
        for (int i = 0; i < pairs.Length; i += 2)
        {
            int c = pairs[i].CompareTo(pairs[i + 1]);
            if (c != 0) return c;
        }
        return 0;
    }

    private static int CompareCards(Card a, Card b, int key)
    {
        switch (key)
        {
            case 1: return Asc(a.GetLevel(), b.GetLevel(), a.GetCombatPower(), b.GetCombatPower());
            case 2: return Asc(b.GetLevel(), a.GetLevel(), b.GetCombatPower(), a.GetCombatPower());
            case 3:
                return Asc(a.GetQuality(), b.GetQuality(), a.GetStarCount(), b.GetStarCount(), a.GetCombatPower(),
                    b.GetCombatPower(), a.GetLevel(), b.GetLevel());
            case 4:
                return Asc(b.GetQuality(), a.GetQuality(), b.GetStarCount(), a.GetStarCount(), b.GetCombatPower(),
                    a.GetCombatPower(), b.GetLevel(), a.GetLevel());
            case 5: return Asc(a.GetCombatPower(), b.GetCombatPower(), a.GetLevel(), b.GetLevel());
            case 6: return Asc(b.GetCombatPower(), a.GetCombatPower(), b.GetLevel(), a.GetLevel());
        }
        return 0;
    }

    private static int CompareEquips(Equip a, Equip b, int key)
    {
        switch (key)
        {
            case 1: return Asc(a.exp, b.exp);
            case 2: return Asc(b.exp, a.exp);
            case 3: return Asc(a.GetQuality(), b.GetQuality());
            case 4: return Asc(b.GetQuality(), a.GetQuality());
            case 5: return Asc(a.GetCombatPower(), b.GetCombatPower());
            case 6: return Asc(b.GetCombatPower(), a.GetCombatPower());
        }
        return 0;
    }

    private static int CompareStarSouls(StarSoul a, StarSoul b, int key)
    {
        switch (key)
        {
            case 1: return Asc(a.exp, b.exp);
            case 2: return Asc(b.exp, a.exp);
            case 3: return Asc(a.GetQuality(), b.GetQuality());
            case 4: return Asc(b.GetQuality(), a.GetQuality());
        }
        return 0;
    }

    private static int CompareProps(Prop a, Prop b, int key)
    {
        switch (key)
        {
            case 3: return Asc(a.GetQuality(), b.GetQuality(), a.sid, b.sid);
            case 4: return Asc(b.GetQuality(), a.GetQuality(), a.sid, b.sid);
        }
        return 0;
    }

    private static int CompareGoods(Goods a, Goods b, int key)
    {
        switch (key)
        {
            case 7: return Asc(a.GetUnitPrice(), b.GetUnitPrice(), a.sid, b.sid);
            case 8: return Asc(b.GetUnitPrice(), a.GetUnitPrice(), b.sid, a.sid);
            case 9: return Asc(a.GetSortOrder(), b.GetSortOrder(), a.sid, b.sid);
        }
        return 0;
    }

    private static int? CardSiftValue(Card c, int type)
    {
        switch (type)
        {
            case 1: return c.GetSample().category;
            case 2: return c.GetQuality();
            case 11: return c.IsMaxLevel() ? 1 : 0;
        }
        return null;
    }

    private static int? EquipSiftValue(Equip e, int type)
    {
        switch (type)
        {
            case 2: return e.GetQuality();
            case 3: return e.GetSample().setId;
            case 4: return e.GetSample().equipType;
            case 9: return e.stateBits;
            case 10: return e.GetSample().number24;
        }
        return null;
    }

    private static int? StarSoulSiftValue(StarSoul s, int type)
    {
        return type == 2 ? s.GetQuality() : (int?)null;
    }

    private static bool? StarSoulSiftMatch(StarSoul s, Condition c)
    {
        if (c.conditionType == 9) return c.values.Count == 0 || c.values.Exists(v => s.HasStateFlag(v));
        if (c.conditionType == StarSoulExcludedType) return !c.values.Contains(s.GetStarSoulType());
        return null;
    }

    private static int? PropSiftValue(Prop p, int type)
    {
        switch (type)
        {
            case 2: return p.GetQuality();
            case 5: return p.GetSortOrder();
        }
        return null;
    }

    private static int? GoodsSiftValue(Goods g, int type)
    {
        return type == 12 ? g.GetGoodsType() : (int?)null;
    }

    private static bool IsMaterialEquip(int sid) { return SidCategoryManager.GetInstance().IsInCategory(sid, 2); }

    private static bool EquipPriority(Equip e, int p)
    {
        switch (p)
        {
            case 1: return e.stateBits == 0 && !IsMaterialEquip(e.sid);
            case 2: return e.priorityFlag;
            case 3: return IsMaterialEquip(e.sid);
            case 4: return e.HasStateFlag(1) && !IsMaterialEquip(e.sid);
        }
        return false;
    }

    private static bool StarSoulPriority(StarSoul s, int p)
    {
        switch (p)
        {
            case 1: return (s.state == 0 || s.state == 2) && s.GetStarSoulType() != 0;
            case 2: return s.isUnique;
            case 3: return s.GetStarSoulType() == 0;
            case 4: return s.HasStateFlag(1) && s.GetStarSoulType() != 0;
        }
        return false;
    }
}
