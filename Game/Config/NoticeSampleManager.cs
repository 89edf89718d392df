// The notice table: "sid|name|modes|text|time-rule key|number|display
// order|notice type|content|minimum VIP level". The modes column is either
// two numbers, the time kind (the window then comes from the time-rule key)
// and an extra value, or three: kind, fixed start and fixed end; any other
// form gives no modes. The content column is parsed by the content class of
// the notice type.
using System.Collections.Generic;

public class NoticeSample : ConfigSample
{
    public const int Columns = 10;

    public string name = "";
    // None unless the modes column has two or three parts.
    public int[] modeValues;
    public int modeExtra;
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
        ParseModes(f[2]);
        text3 = f[3];
        timeKey = GameUtil.ParseInt(f[4]);
        number5 = GameUtil.ParseInt(f[5]);
        displayOrder = GameUtil.ParseInt(f[6]);
        noticeType = GameUtil.ParseInt(f[7]);
        content = NoticeContent.Create(noticeType);
        content.Parse(f[8]);
        minVipLevel = GameUtil.ParseInt(f[9]);
    }

    // Two parts give the first mode and the extra value, three parts the
    // three modes; any other count leaves both as they were.
    private void ParseModes(string text)
    {
        int[] parts = ConfigManagerBase.ParseInts(text, ',');
        if (parts.Length == 2)
        {
            modeValues = new[] { parts[0] };
            modeExtra = parts[1];
        }
        else if (parts.Length == 3)
        {
            modeValues = parts;
        }
    }

    public int GetTimeKind() { return modeValues != null && modeValues.Length > 0 ? modeValues[0] : 0; }

    public bool HasFixedTimes() { return modeValues != null && modeValues.Length == 3; }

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
