// The astrolabe's groups (rings), keyed by group number: each group's stars
// in display order and its final star. The stars themselves are the
// astrolabe manager's table.
using System.Collections.Generic;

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
