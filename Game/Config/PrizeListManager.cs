// The prize lists: a row an id and its prizes, "id|type,sid,num#...". The
// lucky wheel fills its ring from one of them.
using System.Collections.Generic;

public class PrizeListManager : ConfigManagerBase
{
    public const string TableName = "prize_list";
    public const int Fields = 2;

    private static PrizeListManager instance;

    private readonly Dictionary<int, PrizeSample[]> rows = new Dictionary<int, PrizeSample[]>();

    public static PrizeListManager GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new PrizeListManager());
    }

    public PrizeListManager()
    {
        Load(TableName);
    }

    // A row needs an id and at least one prize of a known kind and an
    // amount above 0; "0" (no prize) has no place in a list.
    public override void ParseRow(string row)
    {
        string[] f = SplitFields(row);
        if (f.Length != Fields) throw new ConfigException("prize list row needs " + Fields + " fields: " + row);
        int id = GameUtil.ParseInt(f[0]);
        if (id <= 0) throw new ConfigException("prize list row needs an id above 0: " + row);
        if (rows.ContainsKey(id)) throw new ConfigException("prize list row " + id + " appears twice");
        PrizeSample[] prizes = PrizeSample.ParseList(f[1]);
        foreach (PrizeSample p in prizes)
            if (p.type <= 0 || p.num <= 0) throw new ConfigException("prize list row " + id + " holds a prize without a kind or an amount: " + row);
        rows[id] = prizes;
    }

    public bool HasSample(int id) { return rows.ContainsKey(id); }

    // A copy of the row's prizes; an unknown row gives an empty list.
    public PrizeSample[] GetSample(int id)
    {
        PrizeSample[] prizes;
        if (!rows.TryGetValue(id, out prizes)) return new PrizeSample[0];
        PrizeSample[] copy = new PrizeSample[prizes.Length];
        for (int i = 0; i < prizes.Length; i++) copy[i] = new PrizeSample { lead = prizes[i].lead, type = prizes[i].type, sid = prizes[i].sid, num = prizes[i].num };
        return copy;
    }
}
