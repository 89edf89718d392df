// The growth fund of one notice: the fund options on offer, the deadline to
// buy, the option bought and when, and the award steps of the bought fund.
// Kept in the notice data under the notice's sid.
using System;
using System.Collections.Generic;

public class GrowthFundAward
{
    public const int StateWaiting = 0;
    public const int StateClaimable = 1;
    public const int StateClaimed = 2;

    public int id;
    public int step;
    public bool claimable;
    public bool claimed;
    public PrizeSample[] prizes = new PrizeSample[0];
}

public class GrowthFundOption
{
    public const int Allowed = 0;
    public const int LevelTooLow = 1;
    public const int VipTooLow = 2;
    public const int GemsTooFew = 3;
    public const int ValueTooLow = 4;

    public int id;
    public int price;
    public int vipLevel;
    public int playerLevel;
    // A further requirement on a value the server counts; 0 or less is none.
    public int fourthRequirement;
    public GrowthFundAward[] awards = new GrowthFundAward[0];

    public int CheckBuy(int level, int vip, int gems, int value)
    {
        if (level < playerLevel) return LevelTooLow;
        if (vip < vipLevel) return VipTooLow;
        if (gems < price) return GemsTooFew;
        if (fourthRequirement > 0 && value < fourthRequirement) return ValueTooLow;
        return Allowed;
    }

    // Cheaper options first, then by id.
    public static int Compare(GrowthFundOption a, GrowthFundOption b)
    {
        return a.price != b.price ? a.price.CompareTo(b.price) : a.id.CompareTo(b.id);
    }
}

public class GrowthFundRecord
{
    public int sid;
    public int deadline;
    // The value the fourth requirement is compared with.
    public int value;
    public GrowthFundOption[] options = new GrowthFundOption[0];
    public GrowthFundOption bought;
    public int purchaseTime;

    public bool IsBought { get { return bought != null; } }

    public GrowthFundAward[] Awards { get { return bought == null ? new GrowthFundAward[0] : bought.awards; } }

    public static GrowthFundRecord Of(int sid)
    {
        NoticeDataManager data = NoticeDataManager.GetInstance();
        GrowthFundRecord r = data.GetData(sid) as GrowthFundRecord;
        if (r != null) return r;
        r = new GrowthFundRecord { sid = sid };
        data.PutData(sid, r);
        return r;
    }

    public void RecordPurchase(GrowthFundOption option, int time)
    {
        bought = option;
        purchaseTime = time;
    }

    public void MarkClaimed(int awardId)
    {
        foreach (GrowthFundAward a in Awards)
            if (a.id == awardId)
            {
                a.claimed = true;
                a.claimable = false;
            }
    }

    public GrowthFundOption FindOption(int id)
    {
        return Array.Find(options, o => o.id == id);
    }

    // {Deadline, BoughtOptionId, Value, [{Id, Price, Vip, Level, Fourth,
    // [{AwardId, Step, State, Prizes}]}]}, where state 1 is claimable and 2
    // claimed and a bought id of 0 is none. The whole reply is read before
    // any of it is kept, so one that does not read changes nothing.
    public void ReadOptions(ErlTerm reply)
    {
        ErlTerm[] r = ReplyTerms.Tuple(reply, 4, "growth fund options");
        int readDeadline = ReplyTerms.Int(r[0], "growth fund deadline");
        int boughtId = ReplyTerms.Int(r[1], "growth fund bought option");
        int readValue = ReplyTerms.Int(r[2], "growth fund value");
        List<GrowthFundOption> read = new List<GrowthFundOption>();
        foreach (ErlTerm t in ReplyTerms.Elements(r[3], "growth fund option list"))
        {
            ErlTerm[] o = ReplyTerms.Tuple(t, 6, "growth fund option");
            GrowthFundOption option = new GrowthFundOption
            {
                id = ReplyTerms.Int(o[0], "growth fund option id"),
                price = ReplyTerms.Int(o[1], "growth fund price"),
                vipLevel = ReplyTerms.Int(o[2], "growth fund VIP level"),
                playerLevel = ReplyTerms.Int(o[3], "growth fund player level"),
                fourthRequirement = ReplyTerms.Int(o[4], "growth fund requirement"),
            };
            List<GrowthFundAward> awards = new List<GrowthFundAward>();
            foreach (ErlTerm at in ReplyTerms.Elements(o[5], "growth fund awards"))
            {
                ErlTerm[] a = ReplyTerms.Tuple(at, 4, "growth fund award");
                int state = ReplyTerms.Int(a[2], "growth fund award state");
                awards.Add(new GrowthFundAward
                {
                    id = ReplyTerms.Int(a[0], "growth fund award id"),
                    step = ReplyTerms.Int(a[1], "growth fund award step"),
                    claimable = state == GrowthFundAward.StateClaimable,
                    claimed = state == GrowthFundAward.StateClaimed,
                    prizes = ServerNotice.ReadAwardList(a[3]),
                });
            }
            option.awards = awards.ToArray();
            read.Add(option);
        }
        if (boughtId != 0 && !read.Exists(o => o.id == boughtId))
            throw new ReplyFormatException("growth fund bought option " + boughtId + " is not on offer");
        deadline = readDeadline;
        value = readValue;
        options = read.ToArray();
        bought = boughtId == 0 ? null : FindOption(boughtId);
    }
}
