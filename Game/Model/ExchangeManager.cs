// Every exchange offer of the table with the player's counts, and the
// answers of the exchange windows: which offers show in which order, which
// are ready, why one is not, how often one can be taken now.
using System;
using System.Collections.Generic;

public class ExchangeManager
{
    public List<int> takenSids;
    public List<Exchange> exchanges = new List<Exchange>();
    public int readyCount;

    public static ExchangeManager GetInstance()
    {
        return TableGetter.Registry<ExchangeManager>();
    }

    public ExchangeManager()
    {
        ExchangeSampleManager table = ExchangeSampleManager.GetInstance();
        foreach (int id in table.GetSortedSids())
        {
            ExchangeSample s = table.GetSample(id);
            exchanges.Add(new Exchange(id, 0, s == null ? 0 : s.category));
        }
    }

    public List<Exchange> GetExchanges() { return exchanges; }

    public void SetTakenCount(int sid, int count)
    {
        foreach (Exchange e in exchanges.FindAll(x => x.sid == sid))
        {
            e.count = count;
            MarkTaken(sid);
        }
    }

    public void AddTakenCount(int sid, int n)
    {
        foreach (Exchange e in exchanges.FindAll(x => x.sid == sid))
        {
            e.count += n;
            MarkTaken(sid);
        }
    }

    public void MarkTaken(int sid)
    {
        if (takenSids == null) takenSids = new List<int>();
        if (!takenSids.Contains(sid)) takenSids.Add(sid);
    }

    public bool HasTaken(int sid) { return takenSids != null && takenSids.Contains(sid); }

    public Exchange FindExchange(int sid) { return exchanges.Find(x => x.sid == sid); }

    private static string Text(string key) { return TextTableManager.GetInstance().GetText(key); }

    // The empty text when met, else the condition's text and the reason.
    public string CheckCondition(ExchangeCondition c)
    {
        Player player = PlayerManager.GetInstance().player;
        switch (c.key)
        {
            case ModelTexts.ExchangeCardKey:
                Card card = StorageManager.GetInstance().GetCard(c.value.ToString());
                if (card == null) return c.text + Text(ModelTexts.ExchangeNoCardTextKey);
                return card.level >= card.GetMaxLevel() ? "" : c.text + Text(ModelTexts.ExchangeCardLevelTextKey);
            case ModelTexts.ExchangeLevelKey:
                return player.level >= c.value ? "" : c.text + Text(ModelTexts.ExchangeLevelTextKey);
            case ModelTexts.ExchangeTakenKey:
                return HasTaken(c.value) ? "" : c.text + Text(ModelTexts.ExchangeTakenTextKey);
            case ModelTexts.ExchangeCounterKey:
                return player.progressCounter >= c.value ? "" : c.text + Text(ModelTexts.ExchangeCounterTextKey);
            case ModelTexts.ExchangeVipKey:
                return player.vipLevel >= c.value ? "" : c.text + Text(ModelTexts.ExchangeVipTextKey);
            case ModelTexts.ExchangeFixedKey:
                return ModelTexts.ExchangeFixedAnswer;
            default:
                return "";
        }
    }

    public bool AreConditionsMet(ExchangeSample s)
    {
        return Array.TrueForAll(s.conditions, c => CheckCondition(c).Length == 0);
    }

    public string GetFirstFailureText(ExchangeSample s)
    {
        foreach (ExchangeCondition c in s.conditions)
        {
            string t = CheckCondition(c);
            if (t.Length > 0) return t;
        }
        return Text(ModelTexts.ExchangeAllMetTextKey);
    }

    public string[] GetConditionTexts(ExchangeSample s)
    {
        return Array.ConvertAll(s.conditions, c =>
        {
            string t = CheckCondition(c);
            return t.Length == 0 ? Text(ModelTexts.ExchangeMetTextKey) : t;
        });
    }

    // The amount of a cost the player holds; -1 for a prop he has none of
    // and for a type no cost is paid in.
    // What the player holds of a cost's kind; a prop not held is -1.
    public static long HeldOf(ExchangeCost cost) { return Held(cost); }

    private static long Held(ExchangeCost cost)
    {
        Player player = PlayerManager.GetInstance().player;
        StorageManager storage = StorageManager.GetInstance();
        switch (cost.type)
        {
            case 1: return player.currency1;
            case 2: return player.currency2;
            case 3:
                int props = storage.GetPropCount(cost.sid);
                return props > 0 ? props : -1;
            case 4:
                return storage.equips.items.FindAll(e => e.sid == cost.sid && e.stateBits != 1 && e.stateBits != 2).Count;
            case 5:
                return storage.cards.items.FindAll(c => c.sid == cost.sid && !IsMainOrInArmy(c)).Count;
            default:
                return -1;
        }
    }

    private static bool IsMainOrInArmy(Card c)
    {
        if (c.uid == PlayerManager.GetInstance().player.mainCardUid) return true;
        Army[] armies = ArmyManager.GetInstance().armies ?? new Army[0];
        foreach (Army a in armies)
            if (a != null && (Array.IndexOf(a.mainUids, c.uid) >= 0 || Array.IndexOf(a.substituteUids, c.uid) >= 0)) return true;
        return false;
    }

    public bool HasEnoughCosts(ExchangeSample s)
    {
        foreach (ExchangeCost cost in s.costs)
        {
            if (cost.type < 1 || cost.type > 5) continue;
            long held = Held(cost);
            if (held < 0 || held < cost.num) return false;
        }
        return true;
    }

    // A cost of no amount allows no exchange rather than a division by zero.
    // How many more times the offers of one kind can be taken now.
    public long CountAvailable(int kind)
    {
        long n = 0;
        foreach (Exchange e in exchanges)
            if (e != null && e.category == kind) n += GetMaxTakeTimes(e);
        return n;
    }

    public int GetMaxTakeTimes(Exchange e)
    {
        ExchangeSample s = e.GetSample();
        if (s == null) return 0;
        long times = e.GetRemainingTimes();
        foreach (ExchangeCost cost in s.costs)
        {
            long held = Held(cost);
            long n = held < 0 || cost.num <= 0 ? 0 : held / cost.num;
            times = Math.Min(times, n);
        }
        return (int)times;
    }

    public bool IsReady(Exchange e)
    {
        ExchangeSample s = e.GetSample();
        if (s == null) return false;
        int start = e.GetStartTime(), end = e.GetEndTime();
        long now = GameUtil.GetServerTimeSeconds();
        if ((start > 0 && now < start) || (end > 0 && now > end)) return false;
        return AreConditionsMet(s) && HasEnoughCosts(s);
    }

    public bool IsInTimeWindow(Exchange e, int now)
    {
        return Exchange.IsInsideStrict(e.GetStartTime(), e.GetEndTime(), now);
    }

    public int CountReadyOffers()
    {
        readyCount = exchanges.FindAll(e => e.HasSample() && AreConditionsMet(e.GetSample()) && HasEnoughCosts(e.GetSample())).Count;
        return readyCount;
    }

    public int GetReadyCount() { return readyCount; }

    private List<Exchange> Select(int category, int itemKind)
    {
        return exchanges.FindAll(e =>
        {
            ExchangeSample s = e.GetSample();
            return e.category == category && e.CanTakeMore() && s != null && (itemKind == 0 || s.itemKind == itemKind);
        });
    }

    public List<Exchange> GetOffers(int category) { return SortForDisplay(Select(category, 0)); }
    public List<Exchange> GetCardOffers(int category) { return SortForDisplay(Select(category, 5)); }
    public List<Exchange> GetPropOffers(int category) { return SortForDisplay(Select(category, 3)); }
    public List<Exchange> GetCategory4CardOffers() { return Select(4, 5); }
    public List<Exchange> GetCategory5EquipOffers() { return Select(5, 4); }
    public List<Exchange> GetCategory5Offers() { return Select(5, 0); }

    public int CountReadyInTab(int tab)
    {
        List<Exchange> list;
        if (tab == 0) list = GetCardOffers(1);
        else if (tab == 1) list = GetPropOffers(7);
        else if (tab == 2) list = GetPropOffers(1);
        else return 0;
        return list.FindAll(IsReady).Count;
    }

    public List<Exchange> GetNoticeOffers(int[] sids, int category, bool sort)
    {
        List<Exchange> list = new List<Exchange>();
        if (sids == null) return list;
        int now = GameUtil.GetServerTimeSeconds();
        foreach (int sid in sids)
            foreach (Exchange e in exchanges)
            {
                if (e.category != category || e.sid != sid) continue;
                if (e.RefreshTimeWindow() ? !e.IsExpired(now) : e.CanTakeMore()) list.Add(e);
            }
        return sort ? SortForDisplay(list) : list;
    }

    // The offers of the notice's kind that an activity notice lists, in
    // its order (sorted for display when asked): those that can still be
    // taken or whose time window holds; one whose conditions or costs the
    // player does not meet is listed blocked.
    public List<ExchangeListEntry> GetActivityEntries(int[] sids, int kind, int sorted)
    {
        List<ExchangeListEntry> list = new List<ExchangeListEntry>();
        foreach (Exchange e in GetNoticeOffers(sids, kind, sorted != 0))
        {
            ExchangeSample s = e.GetSample();
            if (s == null) continue;
            list.Add(new ExchangeListEntry { record = e, blocking = AreConditionsMet(s) && HasEnoughCosts(s) ? 0 : 1 });
        }
        return list;
    }

    // Every offer of a category, in the table's order, as an activity
    // notice lists them.
    public List<ExchangeListEntry> GetCategoryEntries(int category)
    {
        List<int> sids = new List<int>();
        foreach (Exchange e in exchanges) if (e.category == category && !sids.Contains(e.sid)) sids.Add(e.sid);
        return GetActivityEntries(sids.ToArray(), category, 0);
    }

    // What an exchange notice's offers hold for the player now: how many of
    // them can be taken at once; null for a notice without offers.
    public ExchangeOfferState FindOfferState(int[] sids, int kind, int now)
    {
        List<Exchange> offers = GetNoticeOffers(sids, kind, false);
        if (offers.Count == 0) return null;
        return new ExchangeOfferState { count = offers.FindAll(e => IsReady(e) && !e.IsOutOfTime(now)).Count };
    }

    public List<Exchange> GetSortedNoticeOffers(int[] sids, int category) { return GetNoticeOffers(sids, category, true); }

    public List<Exchange> GetAvailableNoticeOffers(int[] sids, int category, int now)
    {
        return GetNoticeOffers(sids, category, false).FindAll(e =>
        {
            ExchangeSample s = e.GetSample();
            return s != null && AreConditionsMet(s) && HasEnoughCosts(s) && !e.IsOutOfTime(now) && (s.limit == 0 || e.count < s.limit);
        });
    }

    // Ready offers, then met but not ready, then those with a failed
    // condition, each in list order.
    public List<Exchange> SortForDisplay(List<Exchange> list)
    {
        List<Exchange> ready = new List<Exchange>(), met = new List<Exchange>(), failed = new List<Exchange>();
        foreach (Exchange e in list)
        {
            ExchangeSample s = e.GetSample();
            if (s == null || !AreConditionsMet(s)) failed.Add(e);
            else if (IsReady(e)) ready.Add(e);
            else met.Add(e);
        }
        ready.AddRange(met);
        ready.AddRange(failed);
        return ready;
    }

    public List<Exchange> SplitReady(List<Exchange> list)
    {
        List<Exchange> result = list.FindAll(IsReady);
        result.AddRange(list.FindAll(e => !IsReady(e)));
        return result;
    }

    public Card CreateOfferCard(int sid)
    {
        ExchangeSampleManager table = ExchangeSampleManager.GetInstance();
        return table.HasSample(sid) ? CardManager.GetInstance().CreateCardBySid(table.GetSample(sid).itemSid) : null;
    }
}

// The state of an exchange notice's offers: how many can be taken now.
public class ExchangeOfferState
{
    public int count;
}
