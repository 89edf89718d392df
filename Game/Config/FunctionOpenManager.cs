// The function-open table: per row id the player level or count at which a
// feature opens.
using System.Collections.Generic;

public class FunctionOpenManager : ConfigManagerBase
{
    public const string TableName = "function_open";
    // The row whose value the guild reply's last element counts from.
    public const int GuildRow = 5;

    private static FunctionOpenManager instance;

    private readonly Dictionary<int, int> values = new Dictionary<int, int>();

    public static FunctionOpenManager GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new FunctionOpenManager());
    }

    public FunctionOpenManager()
    {
        Load(TableName);
    }

    public override void ParseRow(string row)
    {
        string[] f = SplitFields(row);
        if (f.Length < 2) throw new ConfigException("function-open row needs an id and a value: " + row);
        values[GameUtil.ParseInt(f[0])] = GameUtil.ParseInt(f[1]);
    }

    // 0 for a row the table lacks.
    public int GetRowValue(int id)
    {
        int v;
        return values.TryGetValue(id, out v) ? v : 0;
    }
}
