// What a star-up costs, by equipment sample id: rows "sid|steps", steps
// being one "material sid,count,money,returned stones,returned money"
// entry per star level joined by '#'. A piece at star level n pays entry n
// to reach n + 1; the number of entries is the highest star level. A
// material piece given up with stars returns the stones and money of the
// entry at its star level. A piece without a row has no star-up.
using System.Collections.Generic;

public class EquipStarStep
{
    public int materialSid;
    public int materialCount;
    public int money;
    public int returnedStones;
    public int returnedMoney;
}

public class EquipStarRow
{
    public readonly List<EquipStarStep> steps = new List<EquipStarStep>();

    // The entry of a star level, none at or past the highest or below 0.
    public EquipStarStep StepAt(int starLevel)
    {
        return starLevel >= 0 && starLevel < steps.Count ? steps[starLevel] : null;
    }
}

public class EquipStarTable : ConfigManagerBase
{
    public const string TableName = "equip_star";
    public const char StepSeparator = '#';
    public const int StepFields = 5;

    private static EquipStarTable instance;
    private readonly Dictionary<int, EquipStarRow> rows = new Dictionary<int, EquipStarRow>();

    public static EquipStarTable GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new EquipStarTable());
    }

    public static void ResetInstance() { instance = null; }

    public EquipStarTable() { Load(TableName); }

    // A table of the given rows, for a caller that holds them already.
    public EquipStarTable(IEnumerable<string> lines)
    {
        foreach (string line in lines) ParseRow(line);
    }

    public override void ParseRow(string row)
    {
        string[] f = SplitFields(row);
        int sid;
        if (f.Length < 2 || !int.TryParse(f[0], out sid))
            throw new ConfigException(TableName + ": row is not \"sid|steps\": " + row);
        if (rows.ContainsKey(sid)) throw new ConfigException(TableName + ": duplicate sid " + sid);
        EquipStarRow parsed = new EquipStarRow();
        foreach (string entry in f[1].Split(StepSeparator))
        {
            string[] v = entry.Split(',');
            int[] n = new int[StepFields];
            if (v.Length != StepFields) throw new ConfigException(TableName + ": row " + sid + " has a step without " + StepFields + " values: " + entry);
            for (int i = 0; i < StepFields; i++)
                if (!int.TryParse(v[i], out n[i]) || n[i] < 0)
                    throw new ConfigException(TableName + ": row " + sid + " has a step value that is no count: " + entry);
            parsed.steps.Add(new EquipStarStep { materialSid = n[0], materialCount = n[1], money = n[2], returnedStones = n[3], returnedMoney = n[4] });
        }
        rows.Add(sid, parsed);
    }

    public EquipStarRow GetRow(int sid)
    {
        EquipStarRow row;
        return rows.TryGetValue(sid, out row) ? row : null;
    }

    // The stones and money a piece of the sid at the star level returns
    // when it is consumed; none without a row or a step there.
    public int[] GetReturns(int sid, int starLevel)
    {
        EquipStarRow row = GetRow(sid);
        EquipStarStep step = row == null ? null : row.StepAt(starLevel);
        return step == null ? new int[0] : new[] { step.returnedStones, step.returnedMoney };
    }
}
