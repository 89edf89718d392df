// The PvP cup's configuration: its rows in two lists, the cup's rules
// (list 1) and its awards (list 2), one line of the cup info window's tab a
// row: "id|list|text". Rows come in id order.
using System.Collections.Generic;

public class PvpCupConfigManager : SampleManagerBase
{
    public const string TableName = "pvp_cup";
    public const int RulesList = 1;
    public const int AwardsList = 2;

    private static PvpCupConfigManager instance;

    public static PvpCupConfigManager GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new PvpCupConfigManager());
    }

    public PvpCupConfigManager() { Load(TableName); }

    public override void CreateSample(int id)
    {
        string[] f = SplitFields(GetRow(id));
        if (f.Length < 3) throw new ConfigException(TableName + ": row " + id + " needs a list and a text");
        AddSample(id, new PvpCupLine(id, GameUtil.ParseInt(f[1]), f[2]));
    }

    public PvpCupLine GetLine(int id) { return GetSampleOf<PvpCupLine>(id); }

    // The lines of one list, in id order; none for a list no row names.
    public object[] GetList(int list)
    {
        List<object> lines = new List<object>();
        foreach (int id in GetSortedSids())
        {
            PvpCupLine line = GetLine(id);
            if (line != null && line.list == list) lines.Add(line);
        }
        return lines.ToArray();
    }
}

// One line of the cup's rules or awards.
public class PvpCupLine
{
    public int id;
    public int list;
    public string text;

    public PvpCupLine(int id, int list, string text)
    {
        this.id = id;
        this.list = list;
        this.text = text ?? "";
    }

    public override string ToString() { return text; }
}
