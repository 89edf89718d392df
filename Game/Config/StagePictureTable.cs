// The picture of each stage's row: "stage|picture", the picture a name the
// row's texture path is made from. A stage without a row here has none.
using System;

public class StagePictureSample : ConfigSample
{
    public string picture = "";

    public override void Parse(int id, string row)
    {
        string[] f = SplitChecked(id, row, 1);
        picture = f[1];
        if (picture.Length == 0) throw new ConfigException("stage picture " + id + ": the picture's name is empty");
    }
}

public class StagePictureTable : SampleManagerBase
{
    public const string TableName = "stage_picture";

    private static StagePictureTable instance;
    private static bool constructLocked = true;

    public static StagePictureTable GetInstance()
    {
        return TableGetter.Guarded(ref instance, ref constructLocked, () => new StagePictureTable());
    }

    public StagePictureTable()
    {
        CheckGuard(constructLocked);
        Load(TableName);
    }

    public override void CreateSample(int id) { AddParsed(id, new StagePictureSample()); }

    public StagePictureSample GetSample(int sid) { return GetSampleOf<StagePictureSample>(sid); }

    // The picture's name of a stage, empty for a stage without one.
    public string PictureOf(int stageSid)
    {
        return IsRowMissing(stageSid) && !IsSampleCreated(stageSid) ? "" : GetSample(stageSid).picture;
    }
}
