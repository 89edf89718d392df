// The cross-server fight's table: rows 1 to 6 are the six divisions
// ("id|icon|name|awards by zone|sid|minimum score"), rows 100 to 105 the
// season's parameters, read by InterServiceFightManager.
using System;

public class ISFDanSample
{
    public string iconName = "";
    public string displayName = "";
    public int[] zoneAwards = new int[0];
    public int sid;
    public int minScore;

    // The award of the player's zone; 0 when the row has no award for it.
    public int GetZoneAward()
    {
        int zone = InterServiceFightManager.GetInstance().zoneIndex;
        return zone >= 0 && zone < zoneAwards.Length ? zoneAwards[zone] : 0;
    }
}

public class ISFDanSampleManager : SampleManagerBase
{
    public const string TableName = "isf_dan";
    public const int Divisions = 6;

    private static ISFDanSampleManager instance;

    public static ISFDanSampleManager GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new ISFDanSampleManager());
    }

    public ISFDanSampleManager() { Load(TableName); }

    // Division d (1 to 6); none for a division the table lacks.
    public ISFDanSample GetSample(int d)
    {
        object made;
        if (samples.TryGetValue(d, out made)) return (ISFDanSample)made;
        if (d < 1 || d > Divisions || IsRowMissing(d)) return null;
        string[] f = SplitFields(rows[d]);
        if (f.Length < 6) throw new ConfigException("cross-server division " + d + " has " + f.Length + " fields, needs 6");
        ISFDanSample s = new ISFDanSample
        {
            iconName = f[1], displayName = f[2], zoneAwards = GameUtil.SplitToInts(f[3], ','), sid = GameUtil.ParseInt(f[4]),
            minScore = GameUtil.ParseInt(f[5]),
        };
        samples[d] = s;
        return s;
    }

    // Column c of a parameter row split on "|"; "" when the row or the
    // column is missing.
    public string GetColumn(int row, int column)
    {
        if (IsRowMissing(row)) return "";
        string[] f = SplitFields(rows[row]);
        return column < f.Length ? f[column] : "";
    }
}
