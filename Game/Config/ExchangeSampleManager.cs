// The exchange table: "id|name|category|item kind|item sid|number|limit|
// number|number|conditions|costs". Conditions are "#"-separated
// "key*value*text", costs "#"-separated "type*sid*num"; "0" or an empty
// column means none.
using System.Collections.Generic;

public class ExchangeCondition : CloneableObject
{
    public string key = "";
    public int value;
    public string text = "";
}

public class ExchangeCost : CloneableObject
{
    public const string Name1TextKey = "exchange_cost_1";
    public const string Name2TextKey = "exchange_cost_2";

    public int type;
    public int sid;
    public int num;

    // The name of what the cost takes.
    public string GetName()
    {
        return ExchangeSample.NameOf(type, sid, Name1TextKey, Name2TextKey, false);
    }
}

public class ExchangeSample : ConfigSample
{
    public const int Columns = 11;

    public string name = "";
    public int category;
    public int itemKind;
    public int itemSid;
    public int number5;
    public int limit;
    public int number7;
    public int number8;
    public ExchangeCondition[] conditions = new ExchangeCondition[0];
    public ExchangeCost[] costs = new ExchangeCost[0];

    // A copy owns its conditions and costs.
    public override void CopyTo(object target)
    {
        ExchangeSample t = (ExchangeSample)target;
        t.conditions = CloneEach(conditions);
        t.costs = CloneEach(costs);
    }

    public override void Parse(int id, string row)
    {
        sid = id;
        string[] f = ConfigManagerBase.SplitFields(row);
        if (f.Length != Columns)
            throw new ConfigException("exchange " + id + " has " + f.Length + " columns, expected " + Columns);
        name = f[1];
        category = GameUtil.ParseInt(f[2]);
        itemKind = GameUtil.ParseInt(f[3]);
        itemSid = GameUtil.ParseInt(f[4]);
        number5 = GameUtil.ParseInt(f[5]);
        limit = GameUtil.ParseInt(f[6]);
        number7 = GameUtil.ParseInt(f[7]);
        number8 = GameUtil.ParseInt(f[8]);
        List<ExchangeCondition> cs = new List<ExchangeCondition>();
        foreach (string[] p in Items(f[9], 3, id))
            cs.Add(new ExchangeCondition { key = p[0], value = GameUtil.ParseInt(p[1]), text = p[2] });
        conditions = cs.ToArray();
        List<ExchangeCost> costList = new List<ExchangeCost>();
        foreach (string[] p in Items(f[10], 3, id))
            costList.Add(new ExchangeCost { type = GameUtil.ParseInt(p[0]), sid = GameUtil.ParseInt(p[1]), num = GameUtil.ParseInt(p[2]) });
        costs = costList.ToArray();
    }

    public const string Award1TextKey = "exchange_award_1";
    public const string Award2TextKey = "exchange_award_2";
    public const string UnknownName = "?";

    // The name of what the offer gives.
    public string GetAwardName()
    {
        return NameOf(itemKind, itemSid, Award1TextKey, Award2TextKey, true);
    }

    public static string NameOf(int type, int sid, string key1, string key2, bool starSouls)
    {
        switch (type)
        {
            case PrizeSample.TypeCard: return CardSampleManager.GetInstance().GetSample(sid).name;
            case PrizeSample.TypeEquip: return EquipSampleManager.GetInstance().GetSample(sid).name;
            case PrizeSample.TypeItem: return PropSampleManager.GetInstance().GetSample(sid).name;
            case PrizeSample.TypeStarSoul:
                return starSouls ? StarSoulSampleManager.GetInstance().GetSample(sid).name : UnknownName;
            case 1: return TextTableManager.GetInstance().GetText(key1);
            case 2: return TextTableManager.GetInstance().GetText(key2);
            default: return UnknownName;
        }
    }

    private static List<string[]> Items(string text, int parts, int id)
    {
        List<string[]> list = new List<string[]>();
        if (text.Length == 0 || text == "0") return list;
        foreach (string item in text.Split('#'))
        {
            string[] p = item.Split('*');
            if (p.Length < parts) throw new ConfigException("exchange " + id + ": \"" + item + "\" needs " + parts + " parts");
            list.Add(p);
        }
        return list;
    }
}

public class ExchangeSampleManager : SampleManagerBase
{
    public const string TableName = "exchange";

    private static ExchangeSampleManager instance;

    public static ExchangeSampleManager GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new ExchangeSampleManager());
    }

    public ExchangeSampleManager()
    {
        Load(TableName);
    }

    public override void CreateSample(int id)
    {
        AddParsed(id, new ExchangeSample());
    }

    // A missing id is the table's missing-row error.
    public ExchangeSample GetSample(int sid)
    {
        return GetSampleOf<ExchangeSample>(sid);
    }

    // Whether the id has a row or a sample the server defined.
    public bool HasSample(int sid) { return !IsRowMissing(sid) || IsSampleCreated(sid); }

    // Every row id, ascending.
    public new int[] GetAllSids() { return GetSortedSids(); }

    // A row the server sent in place of the id's row, or a new one. It is
    // parsed first, so a row that does not parse changes nothing; a sample
    // already made takes the new values in place.
    public void UpdateRow(int id, string row)
    {
        ReplaceRow(id, row, new ExchangeSample());
    }

    public bool OverrideRow(int id, string row)
    {
        return OverrideParsed(id, row, new ExchangeSample());
    }
}
