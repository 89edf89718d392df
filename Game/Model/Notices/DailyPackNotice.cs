// Notice type 31: the player chooses one of the offered packs and claims its
// entries one a day, each on its day counted from the day of the choice.
// Made from a notice row it answers from the row; made from a server record
// it answers as a server notice from its own sample.
using System.Collections.Generic;

public class DailyPackNotice : ServerNotice
{
    public const int Switch = 6;
    public const int NoticeType = 31;
    public const string OwnName = "daily_pack";

    public List<int> claimedDays;
    public DailyPackSample chosenPack;
    public bool usesTable;
    public int startTime;

    public DailyPackNotice(int sid) : base(sid)
    {
        usesTable = !NoticeSampleManager.GetInstance().IsRowMissing(sid);
    }

    public override bool IsInActivityTime() { return usesTable ? RowIsInActivityTime() : base.IsInActivityTime(); }
    public override int[] GetActivityTime() { return usesTable ? RowActivityTime() : base.GetActivityTime(); }
    public override TimeActivity GetOwnTimeRule() { return usesTable ? RowOwnTimeRule() : base.GetOwnTimeRule(); }
    public override bool UsesTimeRule() { return usesTable ? RowUsesTimeRule() : base.UsesTimeRule(); }
    public override NoticeSample GetSample() { return usesTable ? RowSample() : base.GetSample(); }

    // A chosen pack keeps the notice open, whatever its window, until every
    // entry is claimed.
    public override bool IsOpen()
    {
        if (!TimedSwitchManager.GetInstance().IsOpenNow(Switch)) return false;
        if (chosenPack != null && IsAllClaimed()) chosenPack = null;
        if (chosenPack != null) return true;
        if (!(usesTable ? RowIsOpen() : base.IsOpen())) return false;
        DailyPackContent c = Content();
        return c != null && c.IsMetBy(PlayerManager.GetInstance().player);
    }

    public override void Unregister()
    {
    }

    public override ServerNotice ReadServerData(ErlTerm data)
    {
        DailyPackContent content = new DailyPackContent();
        content.ReadServer(data);
        NoticeSample s = base.GetSample();
        s.name = OwnName;
        s.noticeType = NoticeType;
        s.text3 = TextTableManager.GetInstance().GetText(ModelTexts.DailyPackTextId);
        s.content = content;
        return this;
    }

    private DailyPackContent Content()
    {
        NoticeSample s = GetSample();
        return s == null ? null : s.content as DailyPackContent;
    }

    public void SetChosenPack(int packId, int startTime, List<int> claimedDays)
    {
        chosenPack = FindPack(packId);
        this.claimedDays = claimedDays;
        this.startTime = startTime;
    }

    public void AddClaimedDay(int day)
    {
        if (claimedDays == null) claimedDays = new List<int>();
        claimedDays.Add(day);
    }

    public bool IsAllClaimed()
    {
        if (chosenPack == null) return true;
        return (claimedDays == null ? 0 : claimedDays.Count) >= chosenPack.entries.Length;
    }

    public DailyPackSample[] GetPacks()
    {
        DailyPackContent c = Content();
        return c == null ? new DailyPackSample[0] : c.GetPacks();
    }

    public DailyPackSample FindPack(int id)
    {
        foreach (DailyPackSample p in GetPacks()) if (p != null && p.sid == id) return p;
        return null;
    }

    // 1 on the day of the choice, game days starting at 00:00 UTC+8.
    public int DayIndex()
    {
        return (int)((TimeKit.DayStart(Now()) - TimeKit.DayStart(startTime)) / 86400) + 1;
    }

    private bool IsClaimed(int day) { return claimedDays != null && claimedDays.Contains(day); }

    public DailyPackDay[] GetOpenEntries()
    {
        if (chosenPack == null) throw new System.InvalidOperationException("no daily pack chosen in notice " + sid);
        int today = DayIndex();
        List<DailyPackDay> open = new List<DailyPackDay>();
        foreach (DailyPackDay e in chosenPack.entries)
        {
            if (IsClaimed(e.day)) continue;
            e.reached = today >= e.day;
            open.Add(e);
        }
        return open.ToArray();
    }

    // The tab's answers: the pack's switch is open and a chosen pack holds
    // an entry whose day has come; none chosen counts nothing.
    public bool IsClaimable()
    {
        return TimedSwitchManager.GetInstance().IsOpenNow(Switch) && GetClaimableCount() > 0;
    }

    public int GetClaimableCount() { return chosenPack == null ? 0 : CountClaimableEntries(); }

    public int CountClaimableEntries()
    {
        if (chosenPack == null) throw new System.InvalidOperationException("no daily pack chosen in notice " + sid);
        int today = DayIndex(), n = 0;
        foreach (DailyPackDay e in chosenPack.entries)
            if (!IsClaimed(e.day) && e.day <= today) n++;
        return n;
    }
}

// The content of type 31: "min level#min VIP#pack id,pack id,...".
public class DailyPackContent : NoticeContent
{
    public const int NoLevel = 10000;

    public int[] packIds = new int[0];
    public DailyPackSample[] packs;
    public int minLevel;
    public int minVip;

    public override void Parse(string text)
    {
        string[] p = text.Split('#');
        if (p.Length < 3) throw new ConfigException("daily pack content needs three parts: " + text);
        minLevel = GameUtil.ParseInt(p[0]);
        minVip = GameUtil.ParseInt(p[1]);
        packIds = p[2].Length == 0 ? new int[0] : ConfigManagerBase.ParseInts(p[2], ',');
    }

    public bool IsMetBy(Player player)
    {
        return player.level >= minLevel && player.vipLevel >= minVip;
    }

    public DailyPackSample[] GetPacks()
    {
        if (packs != null) return packs;
        DailyPackSample[] built = new DailyPackSample[packIds.Length];
        for (int i = 0; i < packIds.Length; i++) built[i] = DailyPackSampleManager.GetInstance().GetSample(packIds[i]);
        packs = built;
        return packs;
    }

    // Each pack is read before any is kept, so a bad record changes nothing.
    public void ReadServer(ErlTerm records)
    {
        ErlTerm[] r = records == null ? new ErlTerm[0] : ReplyTerms.Elements(records, "daily packs");
        if (r.Length == 0)
        {
            packs = new DailyPackSample[0];
            return;
        }
        DailyPackSample[] read = new DailyPackSample[r.Length];
        int level = NoLevel;
        for (int i = 0; i < read.Length; i++)
        {
            read[i] = DailyPackSample.FromServer(r[i]);
            level = System.Math.Min(level, read[i].levelRequirement);
        }
        packs = read;
        minLevel = level;
    }
}
