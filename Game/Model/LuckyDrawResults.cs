// What one purchase returned, in reply order, with its display list and
// the cursor of the reveal.
using System.Collections.Generic;

public class LuckyDrawResults
{
    public readonly List<LuckyDrawResult> results = new List<LuckyDrawResult>();
    public List<LuckyDrawShowItem> showList;
    public int requestValue;
    // The draw the pull was made on, kept by the draw port.
    public LuckyDraw draw;
    public int cursor;
    public bool missingFlag;

    // [kind atom, [entry, ...]].
    public void AddGroup(ErlTerm group)
    {
        ErlTerm[] g = ReplyTerms.Tuple(group, 2, "draw award group");
        string kind = g[0].GetValueText();
        foreach (ErlTerm t in ReplyTerms.Elements(g[1], "draw awards"))
        {
            ErlArray entry = t as ErlArray;
            if (entry == null) throw new ReplyFormatException("draw award is not a tuple but " + ReplyTerms.Kind(t));
            LuckyDrawResult r = new LuckyDrawResult(kind, entry);
            if (!missingFlag && !IsInStorage(r)) missingFlag = true;
            results.Add(r);
        }
    }

    public bool IsInStorage(LuckyDrawResult r)
    {
        StorageManager s = StorageManager.GetInstance();
        if (r.awardType == LuckyDrawResult.CardType) return s.cards.Contains(r.uid);
        if (r.awardType == LuckyDrawResult.PropType) return s.GetPropCount(r.sid) > 0;
        if (r.awardType == LuckyDrawResult.EquipLookupType) return s.equips.Contains(r.uid);
        return false;
    }

    public bool IsMissingFlagSet() { return missingFlag; }

    // Cards and equipment show one item a unit.
    public List<LuckyDrawShowItem> GetShowList()
    {
        if (showList != null) return showList;
        List<LuckyDrawShowItem> list = new List<LuckyDrawShowItem>();
        foreach (LuckyDrawResult r in results)
        {
            if (LuckyDrawResult.IsCurrency(r.awardType) || r.awardType == LuckyDrawResult.PropType)
                list.Add(Show(r, r.count));
            else if (r.awardType == LuckyDrawResult.CardType || r.awardType == LuckyDrawResult.EquipType)
                for (int i = 0; i < (r.count < 2 ? 1 : r.count); i++) list.Add(Show(r, 1));
        }
        showList = list;
        return showList;
    }

    private static LuckyDrawShowItem Show(LuckyDrawResult r, int count)
    {
        return new LuckyDrawShowItem { awardType = r.awardType, groupKind = r.groupKind, uid = r.uid, sid = r.sid, count = count };
    }

    // Cards move ahead of cards of lower quality; other items stay put.
    public List<LuckyDrawShowItem> SortShowListByQuality(List<LuckyDrawShowItem> list)
    {
        if (list == null) return null;
        List<LuckyDrawShowItem> cached = GetShowList();
        for (int i = 0; i < list.Count; i++)
        {
            for (int j = i + 1; j < list.Count; j++)
            {
                if (list[i].awardType != LuckyDrawResult.CardType || list[j].awardType != LuckyDrawResult.CardType) continue;
                if (QualityOf(cached[i]) >= QualityOf(cached[j])) continue;
                LuckyDrawShowItem t = list[i];
                list[i] = list[j];
                list[j] = t;
            }
        }
        return list;
    }

    private static int QualityOf(LuckyDrawShowItem item)
    {
        Card c = StorageManager.GetInstance().GetCard(item.uid) ?? CardManager.GetInstance().CreateCardBySid(item.sid);
        return c.GetQuality();
    }

    public LuckyDrawResult NextToReveal()
    {
        if (results.Count == 0) return null;
        while (true)
        {
            LuckyDrawResult r = results[cursor];
            if (r.StepForward()) return r;
            if (cursor >= results.Count - 1) return null;
            cursor++;
        }
    }

    public LuckyDrawResult PreviousToReveal()
    {
        if (results.Count == 0) return null;
        while (true)
        {
            LuckyDrawResult r = results[cursor];
            if (r.StepBack()) return r;
            if (cursor == 0) return null;
            cursor--;
        }
    }
}
