// The two tables of the goddess astrolabe: its stars, kept in row order, and
// its levels (rings), keyed by level number.
using System.Collections.Generic;

public class AstrolabeStarTable : ConfigManagerBase
{
    public const string TableName = "goddess_astrolabe_star";

    public readonly List<GoddessAstrolabeSample> stars = new List<GoddessAstrolabeSample>();

    public static AstrolabeStarTable GetInstance() { return TableGetter.Registry<AstrolabeStarTable>(); }

    public AstrolabeStarTable() { Load(TableName); }

    public override void ParseRow(string row) { stars.Add(new GoddessAstrolabeSample(row)); }

    // The first star of the id; null when none has it.
    public GoddessAstrolabeSample FindStar(int starId)
    {
        AstrolabeStarIdMatcher matcher = new AstrolabeStarIdMatcher();
        matcher.SetStarId(starId);
        return stars.Find(matcher.Matches);
    }
}

public class AstrolabeSampleTable : SampleManagerBase
{
    public const string TableName = "goddess_astrolabe_level";

    public static AstrolabeSampleTable GetInstance() { return TableGetter.Registry<AstrolabeSampleTable>(); }

    public AstrolabeSampleTable() { Load(TableName); }

    public override void CreateSample(int id)
    {
        AstrolabeLevelSample level = new AstrolabeLevelSample();
        level.Parse(id, GetRow(id));
        AddSample(id, level);
    }

    public AstrolabeLevelSample GetSample(int id) { return GetSampleOf<AstrolabeLevelSample>(id); }
}
