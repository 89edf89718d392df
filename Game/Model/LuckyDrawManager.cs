// Every lucky draw of the player, built from the draw table when the first
// state list arrives and refreshed by each later one.
using System.Collections.Generic;

public class LuckyDrawManager
{
    public LuckyDraw[] draws;

    public static LuckyDrawManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("LuckyDrawManager") as LuckyDrawManager;
    }

    public void InitDraws()
    {
        int[] sids = LuckyDrawSampleManager.GetInstance().GetAllSids();
        LuckyDraw[] built = new LuckyDraw[sids.Length];
        for (int i = 0; i < sids.Length; i++) built[i] = new LuckyDraw(sids[i]);
        draws = built;
    }

    // Each state is [sid, free pulls, [[option id, bought pulls], ...], next
    // free time]; states of unknown draws and options change nothing.
    public void ParseDrawStates(ErlArray list)
    {
        if (draws == null || draws.Length == 0) InitDraws();
        if (draws.Length == 0) throw new System.InvalidOperationException("the lucky draw table holds no draw");
        foreach (ErlTerm t in ReplyTerms.Elements(list, "draw states"))
        {
            ErlArray state = t as ErlArray;
            if (state == null) continue;
            ErlTerm[] e = ReplyTerms.Tuple(state, 4, "draw state");
            LuckyDraw draw = GetDrawBySid(ReplyTerms.Int(e[0], "draw id"));
            if (draw == null) continue;
            int free = ReplyTerms.Count(e[1], "free pulls");
            int next = ReplyTerms.Int(e[3], "next free time");
            List<int[]> bought = new List<int[]>();
            foreach (ErlTerm o in ReplyTerms.Elements(e[2], "draw option states"))
            {
                ErlArray os = o as ErlArray;
                if (os == null) continue;
                ErlTerm[] p = ReplyTerms.Tuple(os, 2, "draw option state");
                bought.Add(new[] { ReplyTerms.Int(p[0], "draw option id"), ReplyTerms.Count(p[1], "bought pulls") });
            }
            draw.freePulls = free;
            draw.nextFreeTime = next;
            foreach (int[] b in bought) draw.SetBoughtPulls(b[0], b[1]);
        }
    }

    public const int PlainDrawSid = 81002;
    public const int SecondDrawSid = 81001;
    public const int TicketDrawSid1 = 81003;
    public const int TicketDrawProp1 = 71006;
    public const int TicketDrawSid2 = 81004;
    public const int TicketDrawProp2 = 71005;

    // The single pulls the player can pay for now: the two plain draws, and
    // each ticket draw while its ticket is held. A draw that is missing, has
    // no option or costs nothing counts none.
    public long CountPayableSinglePulls()
    {
        StorageManager storage = StorageManager.GetInstance();
        long n = PayablePulls(PlainDrawSid) + PayablePulls(SecondDrawSid);
        if (storage.HasPropCount(TicketDrawProp1, 1)) n += PayablePulls(TicketDrawSid1);
        if (storage.HasPropCount(TicketDrawProp2, 1)) n += PayablePulls(TicketDrawSid2);
        return n;
    }

    private long PayablePulls(int sid)
    {
        LuckyDraw d = GetDrawBySid(sid);
        if (d == null || d.options == null || d.options.Length == 0) return 0;
        int cost = d.GetFirstCost();
        long owned = d.GetOwnedCurrency();
        return cost <= 0 || owned <= 0 ? 0 : owned / cost;
    }

    // The draws of the draw window: those of no notice or of an open one
    // (whose window becomes the draw's), still available, of show kind 1.
    public List<LuckyDraw> GetListedDraws()
    {
        List<LuckyDraw> list = new List<LuckyDraw>();
        if (draws == null) return list;
        foreach (LuckyDraw d in draws)
        {
            LuckyDrawSample s = d.GetSample();
            if (s.NoticeId != 0)
            {
                Notice n = NoticeManager.GetInstance().FindListedNotice(s.NoticeId);
                if (n == null || !n.IsOpen()) continue;
                ApplyNoticeWindow(s, n);
            }
            if (d.IsAvailable() && s.ShowKind == 1) list.Add(d);
        }
        return list;
    }

    public static void ApplyNoticeWindow(LuckyDrawSample s, Notice n)
    {
        StartedNotice started = n as StartedNotice;
        if (started != null)
        {
            if (started.timeActivity == null) return;
            s.StartTime = started.timeActivity.GetActivityStart();
            s.EndTime = started.timeActivity.GetActivityEnd();
            return;
        }
        if (n is LuckyDrawNotice)
        {
            int[] t = n.GetActivityTime();
            if (t == null || t.Length < 2) return;
            s.StartTime = t[0];
            s.EndTime = t[1];
        }
    }

    public LuckyDraw GetFeaturedDraw()
    {
        if (draws == null) return null;
        foreach (LuckyDraw d in draws)
            if (d.IsAvailable() && d.GetSample().ShowKind == 2) return d;
        return null;
    }

    public LuckyDraw GetDrawBySid(int sid)
    {
        if (draws == null) return null;
        foreach (LuckyDraw d in draws) if (d.sid == sid) return d;
        return null;
    }

    public void SetNextFreeTime(int sid, int t)
    {
        LuckyDraw d = GetDrawBySid(sid);
        if (d != null) d.SetNextFreeTime(t);
    }

    // A draw put before the table's draws were made joins them: made alone,
    // it would stand for the whole table and hide its draws.
    public void PutDraw(int sid)
    {
        LuckyDraw d = new LuckyDraw(sid);
        if (draws == null) InitDraws();
        for (int i = 0; i < draws.Length; i++)
        {
            if (draws[i].sid != sid) continue;
            draws[i] = d;
            return;
        }
        LuckyDraw[] grown = new LuckyDraw[draws.Length + 1];
        draws.CopyTo(grown, 0);
        grown[draws.Length] = d;
        draws = grown;
    }
}
