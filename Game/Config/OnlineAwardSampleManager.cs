// The online awards: "id|required seconds|prize (type,sid,count)|title|text",
// one award a row, listed in the table's key order.
using System.Collections.Generic;

public class OnlineAwardSample
{
    public int requiredSeconds;
    public PrizeSample prize;
    public string title = "";
    public string text = "";
}

// One award as the windows list it: its row's id and sample.
public class OnlineAwardEntry
{
    public OnlineAwardSample sample;
    public int id;

    public OnlineAwardEntry(int id)
    {
        this.id = id;
        sample = OnlineAwardSampleManager.GetInstance().GetSample(id);
    }
}

// By required time, ascending; never "equal", so two awards of the same
// time both stay in the list in an order the sort picks.
public class OnlineAwardComparer : Comparator
{
    public int Compare(object a, object b)
    {
        return ((OnlineAwardEntry)b).sample.requiredSeconds < ((OnlineAwardEntry)a).sample.requiredSeconds ? 1 : -1;
    }
}

public class OnlineAwardSampleManager : SampleManagerBase
{
    public const string TableName = "online_award";
    public const int DataFields = 4;

    private static OnlineAwardSampleManager instance;

    public static OnlineAwardSampleManager GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new OnlineAwardSampleManager());
    }

    public OnlineAwardSampleManager()
    {
        Load(TableName);
    }

    public OnlineAwardSample GetSample(int id) { return GetSampleOf<OnlineAwardSample>(id); }

    public override void CreateSample(int id)
    {
        string[] f = SplitFields(GetRow(id));
        if (f.Length < DataFields + 1) throw new ConfigException("online award " + id + " needs seconds, a prize, a title and a text");
        OnlineAwardSample s = new OnlineAwardSample
        {
            requiredSeconds = GameUtil.ParseInt(f[1]),
            prize = PrizeSample.ConstructFromText(f[2], ','),
            title = f[3],
            text = f[4],
        };
        samples[id] = s;
    }

    // Every award of the table, in key order.
    public List<OnlineAwardEntry> GetEntries()
    {
        List<OnlineAwardEntry> list = new List<OnlineAwardEntry>();
        foreach (int id in GetSortedSids()) list.Add(new OnlineAwardEntry(id));
        return list;
    }
}
