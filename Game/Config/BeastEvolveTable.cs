// The beast evolution chains, one per row, in row order.
using System.Collections.Generic;

public class BeastEvolveTable : ConfigManagerBase
{
    public const string TableName = "beast_evolve";

    private static BeastEvolveTable instance;

    private readonly List<BeastEvolve> evolves = new List<BeastEvolve>();

    public static BeastEvolveTable GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new BeastEvolveTable());
    }

    public BeastEvolveTable()
    {
        Load(TableName);
    }

    public override void ParseRow(string row)
    {
        evolves.Add(new BeastEvolve(row));
    }

    public List<BeastEvolve> GetEvolves() { return evolves; }
}
