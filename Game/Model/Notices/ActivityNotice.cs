// Notices the notice update builds from the server's groups: an activity
// notice keeps the record it was built from and the entry lists it was given,
// and whether the server refreshed its condition since; a prize notice also
// keeps its prize rows and an extra text. The entry notices list their
// entries as prizes the player takes one by one.
using System.Collections.Generic;

public class ActivityNotice : ServerNotice
{
    public bool updated;
    public ErlTerm[] record = new ErlTerm[0];
    public ErlTerm[] entries = new ErlTerm[0];
    public int entryMode;
    public ErlTerm[] exchangeEntries = new ErlTerm[0];
    public NoticeTextRecord textRecord;

    public ActivityNotice(int sid) : base(sid) { }

    public virtual void ReadRecord(ErlTerm list)
    {
        record = ReplyTerms.Elements(list, "notice record");
    }

    public void ReadEntries(ErlTerm list, int mode)
    {
        entries = ReplyTerms.Elements(list, "notice entries");
        entryMode = mode;
        prizeList = null;
    }

    public void ReadExchangeEntries(ErlTerm list)
    {
        exchangeEntries = ReplyTerms.Elements(list, "notice exchange entries");
        prizeList = null;
    }

    // The prizes of an entry notice, read once from its entries
    // {entry id, type, sid, count, taken}; an entry of another form is
    // left out with a line, so one bad entry keeps the others listed.
    private List<PrizeSample> prizeList;

    public List<PrizeSample> GetPrizeList()
    {
        if (prizeList != null) return prizeList;
        prizeList = new List<PrizeSample>();
        foreach (ErlTerm e in entries)
        {
            try
            {
                prizeList.Add(PrizeEntry.Read(e));
            }
            catch (ReplyFormatException x)
            {
                EngineLog.LogWarning("notice " + sid + ": prize entry left out: " + x.Message);
            }
        }
        return prizeList;
    }

    // The hunters' and the festival prize notices count the prizes the
    // player has still to take: their row's badge, and what the notices
    // have to claim. Other activity notices count none of their own.
    public const int PrizeOfferType = 100;
    public const int PrizeActivityType = 200;

    public override int CountOwnClaimable()
    {
        int type = GetNoticeType();
        if (type != PrizeOfferType && type != PrizeActivityType) return 0;
        int n = 0;
        foreach (PrizeSample p in GetPrizeList())
        {
            PrizeEntry e = p as PrizeEntry;
            if (e != null && !e.taken) n++;
        }
        return n;
    }
}

// One prize of an entry notice: the award, the entry's id the claim names,
// and whether the player has taken it.
public class PrizeEntry : PrizeSample
{
    public int entryId;
    public bool taken;

    public static PrizeEntry Read(ErlTerm entry)
    {
        ErlTerm[] e = ReplyTerms.Tuple(entry, 5, "prize entry");
        PrizeEntry p = new PrizeEntry();
        p.entryId = ReplyTerms.Int(e[0], "prize entry id");
        p.type = ReplyTerms.Int(e[1], "prize entry type");
        p.sid = ReplyTerms.Int(e[2], "prize entry sid");
        p.num = ReplyTerms.Int(e[3], "prize entry count");
        p.taken = ReplyTerms.Int(e[4], "prize entry taken") == 1;
        return p;
    }
}

public class PrizeNotice : ActivityNotice
{
    public string extraText = "";
    public PrizeSample[] prizes = new PrizeSample[0];
    public int timedSid;
    public string timedText;

    public PrizeNotice(int sid) : base(sid) { }

    public void ReadPrizes(ErlTerm list)
    {
        prizes = ReadAwardList(list);
    }

    public void ReadTimedPrizes(ErlTerm list, int sid, string text)
    {
        prizes = ReadAwardList(list);
        timedSid = sid;
        timedText = text;
    }
}

// Seven fields of a notice's text, read from one text split at '#'; fields
// 3 and 4 are numbers. A text of fewer than seven parts changes nothing.
public class NoticeTextRecord
{
    public const char Separator = '#';
    public const int FieldCount = 7;

    public string text0, text1, text2, text5, text6;
    public int number3, number4;

    public void Parse(string text)
    {
        string[] p = (text ?? "").Split(Separator);
        if (p.Length < FieldCount) return;
        text0 = p[0];
        text1 = p[1];
        text2 = p[2];
        number3 = GameUtil.ParseInt(p[3]);
        number4 = GameUtil.ParseInt(p[4]);
        text5 = p[5];
        text6 = p[6];
    }
}
