// The raid attempts a player may buy for his mine raids: a base count and
// an extra count for each VIP level.
using System;

public class MineAttemptSample : ConfigSample
{
    public const int DataFields = 2;

    public int baseCount;
    public int[] extraByVip = new int[0];

    // "id|base|extra,extra,...".
    public override void Parse(int id, string row)
    {
        string[] f = SplitChecked(id, row, DataFields);
        baseCount = GameUtil.ParseInt(f[1]);
        string[] extras = f[2].Split(',');
        extraByVip = new int[extras.Length];
        for (int i = 0; i < extras.Length; i++) extraByVip[i] = GameUtil.ParseInt(extras[i]);
    }

    // The attempts a player of this VIP level may buy; a level beyond the
    // list has the last level's extra, one below it none.
    public int LimitFor(int vipLevel)
    {
        if (vipLevel < 0 || extraByVip.Length == 0) return baseCount;
        return baseCount + extraByVip[Math.Min(vipLevel, extraByVip.Length - 1)];
    }
}

public class MineAttemptSampleManager : SampleManagerBase
{
    public const string TableName = "mine_attempt";
    public const int PurchaseRow = 1;

    public static MineAttemptSampleManager GetInstance() { return TableGetter.Registry<MineAttemptSampleManager>(); }

    public MineAttemptSampleManager() { Load(TableName); }

    public override void CreateSample(int id) { AddParsed(id, new MineAttemptSample()); }

    public MineAttemptSample GetSample(int id) { return GetSampleOf<MineAttemptSample>(id); }
}
