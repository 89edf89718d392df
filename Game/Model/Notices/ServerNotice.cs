// A notice the server defines at run time: it carries its own notice row and
// its own schedule instead of reading the notice table, and the
// award lists of its record. The reply readers make one by kind, write its
// row and schedule, let it read the rest of its record and add it
// to a server-notice list of the notice manager.
using System.Collections.Generic;
using System.Text;

public class ServerNotice : Notice
{
    // Prize texts are "type,sid,num": a single-valued award has no sid.
    public const string NoSidSeparator = ",0,";
    public const char AwardSeparator = '#';
    public const char RewardTableEnd = ';';

    public List<ExchangeSample> exchangeOffers;
    public ScheduleDefinition timeSpec;
    public TimeActivity timeRule;
    public NoticeSample ownSample;
    public bool timeRuleDirty;

    private static Dictionary<string, int> kinds;

    public ServerNotice(int sid) : base(sid)
    {
        timeRuleDirty = true;
        timeSpec = new ScheduleDefinition();
    }

    // Gives the notice's sample its name and type and keeps it as the
    // table's sample of the sid.
    protected void RegisterSample(string name, int type)
    {
        NoticeSample s = GetSample();
        s.name = name;
        s.noticeType = type;
        NoticeSampleManager.GetInstance().PutSample(sid, s);
    }

    public static ServerNotice CreateByKind(string kind, int sid)
    {
        if (kinds == null)
        {
            kinds = new Dictionary<string, int>
            {
                { ProtocolLiterals.ServerNoticeRewardTable, 0 }, { ProtocolLiterals.ServerNoticeAwardRows, 1 },
                { ProtocolLiterals.ServerNoticeLuckyDraw, 2 }, { ProtocolLiterals.ServerNoticeLink, 3 },
                { ProtocolLiterals.ServerNoticeInfo, 4 }, { ProtocolLiterals.ServerNoticeDailyPack, 5 },
                { ProtocolLiterals.NoticePrizeKind, 6 },
            };
        }
        int k;
        if (kind == null || !kinds.TryGetValue(kind, out k)) return new ServerNotice(sid);
        switch (k)
        {
            case 0: return new RewardTableNotice(sid);
            case 1: return new AwardRowsNotice(sid);
            case 2: return new LuckyDrawNotice(sid);
            case 3: return new LinkServerNotice(sid);
            case 4: return new InfoServerNotice(sid);
            case 5: return new DailyPackNotice(sid);
            default: return new PrizeNotice(sid);
        }
    }

    public override bool IsOpen() { return IsInActivityTime(); }

    // A schedule of an unknown kind has no window: such a notice
    // stays closed and lists no times.
    public override bool IsInActivityTime()
    {
        if (!UsesTimeRule()) return true;
        TimeActivity w = GetOwnTimeRule();
        if (w == null)
        {
            EngineLog.Log("server notice " + sid + " has no window of time kind " + timeSpec.kind);
            return false;
        }
        int now = Now();
        w.Update(now);
        if (w.IsClosed()) return false;
        return w.GetAnnounceTime() < now && now < w.GetDisplayEnd();
    }

    // A notice without a time rule is open throughout: no window, as a
    // table notice without times reads, and it sorts before the timed ones.
    public override int[] GetActivityTime()
    {
        if (!UsesTimeRule()) return new[] { 0, 0 };
        TimeActivity w = GetOwnTimeRule();
        return w == null ? null : new[] { w.GetDisplayStart(), w.GetDisplayEnd() };
    }

    public override TimeActivity GetOwnTimeRule()
    {
        if (timeRule == null || timeRuleDirty)
        {
            timeRuleDirty = false;
            timeRule = TimeActivity.Create(timeSpec);
        }
        return timeRule;
    }

    // A server notice asks for its own minimum VIP level only: it has no
    // offers of the exchange table.
    public override bool IsVipEnough()
    {
        Player p = PlayerManager.GetInstance().player;
        return p != null && p.vipLevel >= GetSample().minVipLevel;
    }

    // Numbers the server left out read as 0.
    public override bool UsesTimeRule()
    {
        int[] p = timeSpec.values ?? new int[0];
        for (int i = 0; i < 3 && i < p.Length; i++)
            if (p[i] != 0) return true;
        return false;
    }

    public override NoticeSample GetSample()
    {
        if (ownSample == null) ownSample = new NoticeSample();
        return ownSample;
    }

    public virtual void Unregister()
    {
    }

    public virtual ServerNotice ReadServerData(ErlTerm data) { return this; }

    public virtual int CountOwnClaimable() { return 0; }

    // The notice's offers as the notice data holds them, made there when the
    // server has sent no count for an offer yet.
    public List<ServerNoticeExchange> GetExchangeEntries()
    {
        List<ServerNoticeExchange> list = new List<ServerNoticeExchange>();
        if (exchangeOffers == null) return list;
        NoticeShopRecord r = NoticeDataManager.GetInstance().GetData(sid) as NoticeShopRecord;
        if (r == null) throw new System.InvalidOperationException("no notice data for server notice " + sid);
        foreach (ExchangeSample offer in exchangeOffers)
        {
            ServerNoticeExchange x = r.entries.Get(offer.sid) as ServerNoticeExchange;
            if (x == null)
            {
                x = new ServerNoticeExchange(offer.sid, 0, offer, timeSpec) { noticeId = sid };
                r.entries.Put(offer.sid, x);
            }
            list.Add(x);
        }
        return list;
    }

    public ExchangeSample FindExchangeOffer(int id)
    {
        return exchangeOffers == null ? null : exchangeOffers.Find(x => x.sid == id);
    }

    // The value of the record's pair i (each pair is [key, value]).
    protected static ErlTerm PairValue(ErlTerm[] pairs, int i)
    {
        if (i >= pairs.Length) throw new ReplyFormatException("server notice record has " + pairs.Length + " pairs, needs " + (i + 1));
        return ReplyTerms.Tuple(pairs[i], 2, "server notice pair")[1];
    }

    protected static ErlTerm[] Pairs(ErlTerm data) { return ReplyTerms.Elements(data, "server notice record"); }

    // [kind atom, value, ...] per award; an unknown kind keeps a default prize.
    public static PrizeSample[] ReadAwardList(ErlTerm list)
    {
        ErlTerm[] awards = ReplyTerms.Elements(list, "award list");
        PrizeSample[] prizes = new PrizeSample[awards.Length];
        for (int i = 0; i < awards.Length; i++)
        {
            prizes[i] = new PrizeSample();
            ErlTerm[] a = ReplyTerms.Tuple(awards[i], 2, "award");
            string text = PrizeText(a[0].GetValueText(), a[1]);
            if (text != null) prizes[i] = PrizeSample.ConstructFromText(text, ',');
        }
        return prizes;
    }

    private static string PrizeText(string kind, ErlTerm value)
    {
        int type;
        switch (kind)
        {
            case ProtocolLiterals.ServerAwardType7: type = 7; break;
            case ProtocolLiterals.AwardGemName: type = 2; break;
            case ProtocolLiterals.AwardMoneyName: type = 1; break;
            case ProtocolLiterals.ServerAwardType9: type = 9; break;
            case ProtocolLiterals.ServerAwardType8: type = 8; break;
            case ProtocolLiterals.AwardHonorName: type = 14; break;
            case ProtocolLiterals.ServerAwardEntry:
                ErlTerm[] e = ReplyTerms.Tuple(value, 3, "award entry");
                return e[0].GetValueText() + "," + e[1].GetValueText() + "," + e[2].GetValueText();
            case ProtocolLiterals.ServerAwardType20: type = 20; break;
            default: return null;
        }
        return type + NoSidSeparator + ReplyTerms.Text(value, "award value");
    }

    public static string AwardText(ErlArray award)
    {
        ErlTerm[] a = ReplyTerms.Tuple(award, 3, "award");
        string kind = a[0].GetValueText();
        int value = ReplyTerms.Int(a[1], "award value");
        if (kind == ProtocolLiterals.AwardMoneyName || kind == ProtocolLiterals.AwardGemName) return kind + NoSidSeparator + value;
        return kind + "," + value + "," + a[2].GetValueText();
    }

    public static string JoinAwardTexts(ErlArray list)
    {
        StringBuilder b = new StringBuilder();
        foreach (ErlTerm t in ReplyTerms.Elements(list, "award list"))
        {
            ErlArray award = t as ErlArray;
            if (award == null) throw new ReplyFormatException("award is not a tuple but " + ReplyTerms.Kind(t));
            if (b.Length > 0) b.Append(AwardSeparator);
            b.Append(AwardText(award));
        }
        return b.ToString();
    }

    public static PrizeSample[] PrizesFromText(string text) { return PrizeSample.ParseList(text); }

    public const string RewardListForm = "list";
    public const string ExchangeNameText = "|notice_exchange|0|";
    public const string ExchangeTailText = "|0|0|0|";

    // Each record [limit, costs, reward form, reward] becomes an exchange
    // row numbered from 1 in record order; all are read before the offers
    // of an earlier read are replaced.
    public void ReadExchangeOffers(ErlTerm list)
    {
        ErlTerm[] records = ReplyTerms.Elements(list, "exchange offers");
        List<ExchangeSample> read = new List<ExchangeSample>();
        for (int i = 0; i < records.Length; i++)
        {
            ErlTerm[] r = ReplyTerms.Tuple(records[i], 4, "exchange offer");
            string cost = JoinAwardTexts(new ErlArray(ReplyTerms.Elements(r[1], "exchange costs")));
            string reward;
            if (r[2].GetValueText() == RewardListForm)
            {
                ErlArray awards = r[3] as ErlArray;
                if (awards == null) throw new ReplyFormatException("exchange reward is not a tuple but " + ReplyTerms.Kind(r[3]));
                reward = JoinAwardTexts(awards);
            }
            else reward = GetConfiguredAwardText(r[3]);
            string[] parts = reward.Split(AwardSeparator)[0].Split(',');
            if (parts.Length < 3) throw new ReplyFormatException("exchange reward needs type, sid and count: " + reward);
            string limit = r[0].GetValueText();
            foreach (string t in new[] { cost, limit, parts[1], parts[2] })
                if (t.IndexOf(ConfigManagerBase.FieldSeparator) >= 0 || t.IndexOf('*') >= 0)
                    throw new ReplyFormatException("exchange offer text holds a separator: " + t);
            string row = (i + 1) + ExchangeNameText + PrizeKindText.Normalize(parts[0]) + "|" + parts[1] + "|" + parts[2] + "|"
                + limit + ExchangeTailText + PrizeKindText.Normalize(cost).Replace(',', '*');
            ExchangeSample x = new ExchangeSample();
            try
            {
                x.Parse(i + 1, row);
            }
            catch (ConfigException e)
            {
                throw new ReplyFormatException("exchange offer " + (i + 1) + " of notice " + sid + ": " + e.Message);
            }
            read.Add(x);
        }
        exchangeOffers = read;
    }

    public static string GetConfiguredAwardText(ErlTerm id)
    {
        if (!(id is ErlInt || id is ErlByte)) throw new ReplyFormatException("award id is not a number but " + ReplyTerms.Kind(id));
        return AwardTextSampleManager.GetInstance().GetAwardText(ReplyTerms.Int(id, "award id"));
    }
}

public class NoticeIntPair
{
    public int first;
    public int second;
}

// A notice that sends the player to a window; its goods come with the record
// and become rows of the goods table, found and shown like configured goods.
public class LinkServerNotice : ServerNotice
{
    public const string OtherItemName = "?";
    public const string NoticeNameText = "|notice_goods|0|";
    public const string NoticeMiddleText = "|0|0|30|";
    public const string NoticeEndText = "|0";

    public string body;
    public int linkId = 1021;

    public LinkServerNotice(int sid) : base(sid) { }

    public static string GetItemName(int sid, int type)
    {
        switch (type)
        {
            case 3: return PropSampleManager.GetInstance().GetSample(sid).name;
            case 4: return EquipSampleManager.GetInstance().GetSample(sid).name;
            case 5: return CardSampleManager.GetInstance().GetSample(sid).name;
        }
        return OtherItemName;
    }

    // The goods, each offered in the shop its element 2 names.
    public void AddServerGoods(ErlTerm list)
    {
        foreach (KeyValuePair<GoodsSample, int> g in ReadGoods(list))
        {
            StoreGoods(g.Key);
            ShopManager.GetInstance().AddGoods(g.Value, g.Key.sid);
        }
    }

    // The goods and the notice's own row listing them as one goods group
    // keyed by the notice's sid.
    public void ReadGoodsNotice(ErlTerm list, int noticeSid, string value)
    {
        if (value.IndexOf(ConfigManagerBase.FieldSeparator) >= 0)
            throw new ReplyFormatException("server notice text holds the column separator: " + value);
        List<KeyValuePair<GoodsSample, int>> goods = ReadGoods(list);
        StringBuilder ids = new StringBuilder(noticeSid.ToString());
        foreach (KeyValuePair<GoodsSample, int> g in goods) ids.Append(',').Append(g.Key.sid);
        string row = noticeSid + NoticeNameText + noticeSid + "|" + value + NoticeMiddleText + ids + NoticeEndText;
        NoticeSample own = new NoticeSample();
        try
        {
            own.Parse(noticeSid, row);
        }
        catch (ConfigException e)
        {
            throw new ReplyFormatException("server notice " + noticeSid + ": " + e.Message);
        }
        foreach (KeyValuePair<GoodsSample, int> g in goods) StoreGoods(g.Key);
        ownSample = own;
        NoticeSampleManager.GetInstance().PutSample(noticeSid, own);
    }

    private static void StoreGoods(GoodsSample g)
    {
        GoodsSampleManager.GetInstance().PutSample(g.sid, g);
    }

    // Every record parsed into its goods sample, with its shop kind, before
    // anything is stored.
    private static List<KeyValuePair<GoodsSample, int>> ReadGoods(ErlTerm list)
    {
        List<KeyValuePair<GoodsSample, int>> read = new List<KeyValuePair<GoodsSample, int>>();
        ErlTerm[] records = ReplyTerms.Elements(list, "server goods");
        for (int i = 0; i < records.Length; i++)
        {
            ErlTerm[] r = ReplyTerms.Tuple(records[i], 18, "server goods");
            if (!(r[0] is ErlInt || r[0] is ErlByte)) throw new ReplyFormatException("goods id is not a number but " + ReplyTerms.Kind(r[0]));
            int id = ReplyTerms.Int(r[0], "goods id");
            string[] t = new string[18];
            for (int k = 2; k < 18; k++)
            {
                t[k] = r[k].GetValueText();
                if (t[k].IndexOf(ConfigManagerBase.FieldSeparator) >= 0 || (k >= 16 && t[k].IndexOf(',') >= 0))
                    throw new ReplyFormatException("server goods " + id + " text holds a separator: " + t[k]);
            }
            PrizeSample prize = PrizeSample.ConstructFromText(t[4] + "," + t[5] + "," + t[6], ',');
            string[] f = new string[GoodsSample.DataFields + 1];
            f[0] = id.ToString();
            f[1] = GetItemName(ReplyTerms.Int(r[5], "server goods " + id + " item id"), prize.type);
            f[2] = t[2];
            f[3] = prize.GetIconId().ToString();
            f[4] = prize.type.ToString();
            f[5] = t[5];
            f[6] = t[6];
            for (int k = 7; k <= 15; k++) f[k] = t[k];
            f[16] = i + "," + t[16] + "," + t[17];
            for (int k = 17; k < f.Length; k++) f[k] = "";
            if (f[1].IndexOf(ConfigManagerBase.FieldSeparator) >= 0) f[1] = OtherItemName;
            GoodsSample g = new GoodsSample();
            try
            {
                g.Parse(id, string.Join("|", f));
            }
            catch (ConfigException e)
            {
                throw new ReplyFormatException("server goods " + id + ": " + e.Message);
            }
            read.Add(new KeyValuePair<GoodsSample, int>(g, ReplyTerms.Int(r[2], "server goods " + id + " shop kind")));
        }
        return read;
    }
}

public class InfoServerNotice : ServerNotice
{
    public List<NoticeIntPair> pairs;
    public string title;
    public string body;
    public int linkId = 1021;

    // The guide's: the text shown to a player below the required level, the
    // level, the game function its go button opens (0: none) and the
    // awards it lists. A record without them has none.
    public const int TooLowPair = 3;
    public const int LevelPair = 5;
    public const int FunctionPair = 7;
    public const int AwardsPair = 10;
    public string tooLowText = "";
    public int requiredLevel;
    public int functionId;
    public PrizeSample[] awards = new PrizeSample[0];

    public InfoServerNotice(int sid) : base(sid) { }

    private static ErlTerm OptionalPair(ErlTerm[] p, int i) { return i < p.Length ? PairValue(p, i) : null; }

    // Pairs 1 and 2 are the title and body, pair 4 a list of number pairs;
    // pairs 3, 5, 7 and 10 the guide's.
    public override ServerNotice ReadServerData(ErlTerm data)
    {
        ErlTerm[] p = Pairs(data);
        string t = PairValue(p, 1).GetValueText();
        string b = PairValue(p, 2).GetValueText();
        ErlTerm listTerm = PairValue(p, 4);
        if (!(listTerm is ErlList || listTerm is ErlNil))
            throw new ReplyFormatException("server notice pairs are not a list but " + ReplyTerms.Kind(listTerm));
        List<NoticeIntPair> read = new List<NoticeIntPair>();
        foreach (ErlTerm x in ReplyTerms.Elements(listTerm, "server notice pairs"))
        {
            ErlTerm[] e = ReplyTerms.Tuple(x, 2, "server notice pair");
            read.Add(new NoticeIntPair { first = ReplyTerms.Int(e[0], "server notice pair"), second = ReplyTerms.Int(e[1], "server notice pair") });
        }
        ErlTerm low = OptionalPair(p, TooLowPair), level = OptionalPair(p, LevelPair);
        ErlTerm function = OptionalPair(p, FunctionPair), awardList = OptionalPair(p, AwardsPair);
        string lowText = low == null ? "" : ReplyTerms.Text(low, "server notice guide text");
        int levelRead = level == null ? 0 : ReplyTerms.Int(level, "server notice guide level");
        int functionRead = function == null ? 0 : ReplyTerms.Int(function, "server notice guide function");
        PrizeSample[] awardsRead = awardList == null ? new PrizeSample[0] : ReadAwardList(awardList);
        title = t;
        body = b;
        pairs = read;
        tooLowText = lowText;
        requiredLevel = levelRead;
        functionId = functionRead;
        awards = awardsRead;
        return this;
    }
}

public class RewardTableNotice : ServerNotice
{
    public string textA;
    public string textB;
    public string textC;
    public string textD;
    public PrizeSample[][] rewardGroups;
    public string[] groupNames;
    public int numberA;
    public int numberB;

    public RewardTableNotice(int sid) : base(sid) { }

    // The reward table is "name!prize|prize;name!prize;" with prizes "type,sid,num".
    public override ServerNotice ReadServerData(ErlTerm data)
    {
        ErlTerm[] p = Pairs(data);
        string a = PairValue(p, 0).GetValueText(), b = PairValue(p, 1).GetValueText();
        int na = ReplyTerms.Int(PairValue(p, 2), "reward table number");
        string c = PairValue(p, 3).GetValueText();
        int nb = ReplyTerms.Int(PairValue(p, 4), "reward table number");
        string d = PairValue(p, 5).GetValueText();
        string table = PairValue(p, 7).GetValueText();
        if (table.Length > 0 && table[table.Length - 1] == RewardTableEnd) table = table.Substring(0, table.Length - 1);
        string[] groups = table.Split(RewardTableEnd);
        PrizeSample[][] prizes = new PrizeSample[groups.Length][];
        string[] names = new string[groups.Length];
        for (int i = 0; i < groups.Length; i++)
        {
            string[] g = groups[i].Split('!');
            if (g.Length < 2) throw new ReplyFormatException("reward group without prizes: " + groups[i]);
            names[i] = g[0];
            string[] items = g[1].Split('|');
            prizes[i] = new PrizeSample[items.Length];
            for (int j = 0; j < items.Length; j++) prizes[i][j] = PrizeSample.ConstructFromText(items[j], ',');
        }
        textA = a; textB = b; textC = c; textD = d;
        numberA = na; numberB = nb;
        rewardGroups = prizes;
        groupNames = names;
        return this;
    }
}
