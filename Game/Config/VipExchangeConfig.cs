// The VIP exchange's table, one row: the lowest VIP level that exchanges,
// the entries (gems for money) and the prizes its notice shows. Row
// "id|lowest VIP level|entries|prizes": entries "#"-separated
// "id*name key*gem price*money amount", prizes "#"-separated
// "type*sid*count". The last row holds.
using System.Collections.Generic;

public class VipExchangeEntry
{
    public int id;
    public string name = "";
    public int price;
    public int amount;
}

public class VipExchangeConfig : ConfigManagerBase
{
    public const string TableName = "vip_exchange";
    public const int RowFields = 4;
    public const int EntryFields = 4;
    public const int PrizeFields = 3;

    private static VipExchangeConfig instance;

    public int minVipLevel;
    public readonly List<int> entryIds = new List<int>();
    public readonly Dictionary<int, VipExchangeEntry> entries = new Dictionary<int, VipExchangeEntry>();
    public List<PrizeSample> prizes = new List<PrizeSample>();

    public static VipExchangeConfig GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new VipExchangeConfig());
    }

    public VipExchangeConfig() { Load(TableName); }

    // A row of the wrong shape is refused whole, naming what is wrong.
    public override void ParseRow(string row)
    {
        string[] f = row.Split(FieldSeparator);
        if (f.Length != RowFields) throw new ConfigException(TableName + ": fields " + f.Length + ", expected " + RowFields);
        List<VipExchangeEntry> read = new List<VipExchangeEntry>();
        foreach (string e in f[2].Split(new[] { '#' }, System.StringSplitOptions.RemoveEmptyEntries))
        {
            string[] p = e.Split('*');
            if (p.Length != EntryFields) throw new ConfigException(TableName + ": entry \"" + e + "\" has " + p.Length + " parts, expected " + EntryFields);
            read.Add(new VipExchangeEntry { id = GameUtil.ParseInt(p[0]), name = p[1], price = GameUtil.ParseInt(p[2]), amount = GameUtil.ParseInt(p[3]) });
        }
        List<PrizeSample> prizeList = new List<PrizeSample>();
        foreach (string e in f[3].Split(new[] { '#' }, System.StringSplitOptions.RemoveEmptyEntries))
        {
            string[] p = e.Split('*');
            if (p.Length != PrizeFields) throw new ConfigException(TableName + ": prize \"" + e + "\" has " + p.Length + " parts, expected " + PrizeFields);
            prizeList.Add(PrizeSample.ConstructFromValues(GameUtil.ParseInt(p[0]), GameUtil.ParseInt(p[1]), GameUtil.ParseInt(p[2])));
        }
        minVipLevel = GameUtil.ParseInt(f[1]);
        entryIds.Clear();
        entries.Clear();
        foreach (VipExchangeEntry e in read)
        {
            if (!entries.ContainsKey(e.id)) entryIds.Add(e.id);
            entries[e.id] = e;
        }
        prizes = prizeList;
    }

    public int[] GetEntryIds() { return entryIds.ToArray(); }

    public VipExchangeEntry GetEntry(int id)
    {
        VipExchangeEntry e;
        return entries.TryGetValue(id, out e) ? e : null;
    }
}
