// Two server notices that install configuration: a lucky draw defined by the
// server becomes a row of the draw table and a draw of the draw manager,
// and both notices install the award rows their activity windows show.
// Every part of a record is read before anything is installed, so a record
// that fails to read installs nothing.
using System.Collections.Generic;

public class LuckyDrawNotice : ServerNotice
{
    public const int DrawType = 17;
    public const int FeaturedType = 1111;
    public const string OwnName = "lucky_draw";
    public const string FeaturedName = "lucky_draw_featured";
    public const string FeaturedKind = "featured";
    public const string VipOption = "vip";
    // The showcase of the server names its kind by word, the table by code.
    public const string CardKindWord = "card";

    public LuckyDrawNotice(int sid) : base(sid)
    {
        RegisterSample(OwnName, DrawType);
    }

    // Pairs: 0 the content (the draw id first), 2 [showcase, options,
    // description], 3 numbered rows, 4 threshold rows, 5 the kind, 6 options.
    public override ServerNotice ReadServerData(ErlTerm data)
    {
        ErlTerm[] p = Pairs(data);
        bool featured = PairValue(p, 5).GetValueText() == FeaturedKind;
        int type = featured ? FeaturedType : DrawType;
        NoticeContent content = NoticeContent.Create(type);
        content.Parse(PairValue(p, 0).GetValueText());
        int[] ids = content is IdListContent ? ((IdListContent)content).ids : new int[0];
        if (ids.Length == 0) throw new ReplyFormatException("lucky draw notice " + sid + " names no draw");
        int drawId = ids[0];
        ErlTerm[] parts = ReplyTerms.Tuple(PairValue(p, 2), 3, "lucky draw definition");
        string row = DrawRow(drawId, sid, featured, parts[0].GetValueText().Replace(CardKindWord, LuckyDraw.CardShowcaseCode.ToString()),
            parts[1].GetValueText(), parts[2].GetValueText());
        LuckyDrawSample draw = new LuckyDrawSample();
        try
        {
            draw.Parse(drawId, row);
        }
        catch (ConfigException e)
        {
            throw new ReplyFormatException("lucky draw notice " + sid + ": " + e.Message);
        }
        ErlTerm thresholdTerm = PairValue(p, 4);
        ActivityAwardEntry[] thresholds = thresholdTerm is ErlList || thresholdTerm is ErlNil ? AwardRows.Thresholds(thresholdTerm, sid, true) : null;
        ActivityAwardEntry[] numbered = AwardRows.Numbered(PairValue(p, 3), sid, true);
        int vip = -1;
        foreach (ErlTerm o in ReplyTerms.Elements(PairValue(p, 6), "lucky draw options"))
        {
            ErlTerm[] kv = ReplyTerms.Tuple(o, 2, "lucky draw option");
            if (kv[0].GetValueText() != VipOption) continue;
            vip = ReplyTerms.Int(kv[1], "lucky draw vip level");
            break;
        }

        NoticeSample own = GetSample();
        own.noticeType = type;
        if (featured) own.name = FeaturedName;
        own.content = content;
        if (vip >= 0) own.minVipLevel = vip;
        LuckyDrawSampleManager.GetInstance().PutSample(drawId, draw);
        LuckyDrawManager.GetInstance().PutDraw(drawId);
        AwardRows.Install(sid, thresholds, numbered);
        NoticeSampleManager.GetInstance().PutSample(sid, own);
        return this;
    }

    // The draw's table row: the server's showcase, options and description
    // in their columns, no times of its own (the notice's window is used),
    // no pull limit, the notice's sid as its notice. A featured draw is shown
    // apart from the list.
    public static string DrawRow(int drawId, int noticeSid, bool featured, string showcase, string options, string description)
    {
        foreach (string t in new[] { showcase, options, description })
            if (t.IndexOf(ConfigManagerBase.FieldSeparator) >= 0)
                throw new ReplyFormatException("lucky draw text holds the column separator: " + t);
        string[] f = { drawId.ToString(), OwnName, "0", description, showcase, "0", "0", "-1", "0", "0", "0", options, featured ? "2" : "1", noticeSid.ToString(), "" };
        return string.Join(ConfigManagerBase.FieldSeparator.ToString(), f);
    }
}

public class AwardRowsNotice : ServerNotice
{
    public const int OwnType = 40;
    public const string OwnName = "award_rows";

    public AwardRowsNotice(int sid) : base(sid)
    {
        RegisterSample(OwnName, OwnType);
    }

    // Pair 3 the numbered rows, pair 4 the threshold rows.
    public override ServerNotice ReadServerData(ErlTerm data)
    {
        ErlTerm[] p = Pairs(data);
        ActivityAwardEntry[] numbered = AwardRows.Numbered(PairValue(p, 3), sid, false);
        ActivityAwardEntry[] thresholds = AwardRows.Thresholds(PairValue(p, 4), sid, false);
        AwardRows.Install(sid, thresholds, numbered);
        return this;
    }

    public override void Unregister()
    {
        FunctionOpenManager.GetInstance().RemoveTierEntries(sid);
        FunctionOpenManager.GetInstance().RemoveClaimEntries(sid);
        NoticeSampleManager.GetInstance().RemoveSample(sid);
    }
}

// The award rows of a server list.
public static class AwardRows
{
    public const string RangeSeparator = "-";

    // [x, awards] with the threshold at element 1 of x (the draws' form) or
    // [threshold, awards]; sorted by threshold, then labelled by range.
    public static ActivityAwardEntry[] Thresholds(ErlTerm list, int noticeSid, bool drawForm)
    {
        List<ActivityAwardEntry> rows = new List<ActivityAwardEntry>();
        foreach (ErlTerm t in ReplyTerms.Elements(list, "threshold rows"))
        {
            ErlTerm[] e = ReplyTerms.Tuple(t, 2, "threshold row");
            ErlTerm threshold = drawForm ? ReplyTerms.Tuple(e[0], 2, "threshold")[1] : e[0];
            rows.Add(new ActivityAwardEntry
            {
                kind = ActivityAwardEntry.TierKind, activityId = noticeSid,
                tierValue = ReplyTerms.Int(threshold, "threshold"), prizes = ServerNotice.ReadAwardList(e[1]),
            });
        }
        ActivityAwardEntry[] a = rows.ToArray();
        for (int p = 0; p < a.Length; p++)
            for (int q = p + 1; q < a.Length; q++)
                if (a[q].tierValue < a[p].tierValue)
                {
                    ActivityAwardEntry x = a[p];
                    a[p] = a[q];
                    a[q] = x;
                }
        for (int i = 0; i < a.Length; i++) a[i].text = Label(i == 0 ? 1 : a[i - 1].tierValue, a[i].tierValue);
        return a;
    }

    public static string Label(int previous, int threshold)
    {
        string range = threshold > previous + 1 ? (previous + 1) + RangeSeparator + threshold : threshold.ToString();
        return TextTableManager.GetInstance().GetTextWithOneArg(ModelTexts.AwardRangeTextId, range);
    }

    // [number, awards]; the draws' form also numbers the rows from 1.
    public static ActivityAwardEntry[] Numbered(ErlTerm list, int noticeSid, bool drawForm)
    {
        ErlTerm[] items = ReplyTerms.Elements(list, "numbered rows");
        ActivityAwardEntry[] rows = new ActivityAwardEntry[items.Length];
        for (int i = 0; i < items.Length; i++)
        {
            ErlTerm[] e = ReplyTerms.Tuple(items[i], 2, "numbered row");
            rows[i] = new ActivityAwardEntry
            {
                kind = ActivityAwardEntry.ClaimKind, activityId = noticeSid, claimValueA = ReplyTerms.Int(e[0], "row number"),
                prizes = ServerNotice.PrizesFromText(ServerNotice.JoinAwardTexts(new ErlArray(ReplyTerms.Elements(e[1], "awards")))),
                claimValueB = drawForm ? i + 1 : 0,
            };
        }
        return rows;
    }

    // A record read again replaces the rows it installed before.
    public static void Install(int noticeSid, ActivityAwardEntry[] thresholds, ActivityAwardEntry[] numbered)
    {
        FunctionOpenManager f = FunctionOpenManager.GetInstance();
        if (thresholds != null)
        {
            f.RemoveTierEntries(noticeSid);
            f.AddTierEntries(thresholds);
        }
        f.RemoveClaimEntries(noticeSid);
        f.AddClaimEntries(numbered);
    }
}
