// The notice table: one row per notice or activity. The server can replace
// the whole table while the game runs; a lock on the table keeps a reload
// from interleaving with a lookup.
public class NoticeSample : ConfigSample
{
    public const int DataFields = 9;

    public string label = "";
    public int[] modeValues;
    public string text3 = "";
    public string text4 = "";
    public string content = "";
    public int value5;
    public int value6;
    public int noticeType;
    public int modeExtra;
    public int value9;

    public override void CopyTo(object target)
    {
    }

    public override void Parse(int id, string row)
    {
        string[] f = SplitChecked(id, row, DataFields);
        label = f[1];
        string[] mode = f[2].Split(',');
        if (mode.Length == 2)
        {
            modeValues = new[] { GameUtil.ParseInt(mode[0]) };
            modeExtra = GameUtil.ParseInt(mode[1]);
        }
        else if (mode.Length == 3)
        {
            modeValues = new[] { GameUtil.ParseInt(mode[0]), GameUtil.ParseInt(mode[1]), GameUtil.ParseInt(mode[2]) };
        }
        text3 = f[3];
        text4 = f[4];
        value5 = GameUtil.ParseInt(f[5]);
        value6 = GameUtil.ParseInt(f[6]);
        noticeType = GameUtil.ParseInt(f[7]);
        content = f[8];
        value9 = GameUtil.ParseInt(f[9]);
    }

    public bool HasFirstModeOne()
    {
        return modeValues != null && modeValues.Length > 0 && modeValues[0] == 1;
    }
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
        AddParsed(id, new NoticeSample());
    }

    public NoticeSample GetSample(int sid)
    {
        lock (this) return GetSampleOf<NoticeSample>(sid);
    }

    public bool HasSample(int sid)
    {
        return IsSampleCreated(sid);
    }

    // The new text is parsed into fresh tables first, every row included;
    // only a text that parses whole replaces the table, so a bad text from
    // the server keeps the table the game has.
    public void Reload(string text)
    {
        lock (this)
        {
            System.Collections.Generic.Dictionary<int, string> oldRows = rows;
            System.Collections.Generic.Dictionary<int, object> oldSamples = samples;
            rows = new System.Collections.Generic.Dictionary<int, string>();
            samples = new System.Collections.Generic.Dictionary<int, object>();
            try
            {
                Parse(text);
                foreach (int id in GetAllSids()) CreateSample(id);
            }
            catch
            {
                rows = oldRows;
                samples = oldSamples;
                throw;
            }
            NoticeManager notices = NoticeManager.GetInstance();
            if (notices != null) notices.ClearNotices();
        }
    }
}
