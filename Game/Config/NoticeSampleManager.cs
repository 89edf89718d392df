// The notice table: "sid|name|time spec|text|time-rule key|number|display
// order|notice type|content|minimum VIP level". The time spec is either one
// number, the time kind (the window then comes from the time-rule key), or
// three: kind, fixed start and fixed end. The content column is parsed by the
// content class of the notice type.
using System.Collections.Generic;

public class NoticeSample : ConfigSample
{
    public const int Columns = 10;

    public string name = "";
    public int[] timeSpec = new int[0];
    public string text3 = "";
    public int timeKey;
    public int number5;
    public int displayOrder;
    public int noticeType;
    public NoticeContent content;
    public int minVipLevel;

    public override void Parse(int id, string row)
    {
        sid = id;
        string[] f = ConfigManagerBase.SplitFields(row);
        if (f.Length != Columns)
            throw new ConfigException("notice " + id + " has " + f.Length + " columns, expected " + Columns);
        name = f[1];
        timeSpec = f[2].Length == 0 ? new int[0] : ConfigManagerBase.ParseInts(f[2], ',');
        text3 = f[3];
        timeKey = GameUtil.ParseInt(f[4]);
        number5 = GameUtil.ParseInt(f[5]);
        displayOrder = GameUtil.ParseInt(f[6]);
        noticeType = GameUtil.ParseInt(f[7]);
        content = NoticeContent.Create(noticeType);
        content.Parse(f[8]);
        minVipLevel = GameUtil.ParseInt(f[9]);
    }

    public int GetTimeKind() { return timeSpec.Length > 0 ? timeSpec[0] : 0; }

    public bool HasFixedTimes() { return timeSpec.Length == 3; }

    public bool HasFirstModeOne() { return GetTimeKind() == 1; }
}

public class NoticeSampleManager : SampleManagerBase
{
    public const string TableName = "notice";

    private static NoticeSampleManager instance;

    public static NoticeSampleManager GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new NoticeSampleManager());
    }

    public NoticeSampleManager()
    {
        Load(TableName);
    }

    public override void CreateSample(int id)
    {
        if (!IsRowMissing(id)) AddParsed(id, new NoticeSample());
    }

    public NoticeSample GetSample(int sid)
    {
        return GetSampleOf<NoticeSample>(sid);
    }

    // A notice the server defines keeps its own sample here, in place of
    // any sample of the id.
    public void PutSample(int sid, NoticeSample sample) { AddSample(sid, sample); }

    public void RemoveSample(int sid)
    {
        if (IsSampleCreated(sid)) samples.Remove(sid);
    }

    // Whether the sample of the sid was made already.
    public bool HasSample(int sid) { return IsSampleCreated(sid); }

    public bool OverrideRow(int id, string row)
    {
        return OverrideParsed(id, row, new NoticeSample());
    }
}
