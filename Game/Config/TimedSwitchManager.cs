// Switches that open features from a moment on: "id|on|number|since|tail",
// open when on is 1 and since (server seconds) has passed. Rows stay raw.
public class TimedSwitchManager : SampleManagerBase
{
    public const string TableName = "timed_switch";

    private static TimedSwitchManager instance;

    public static TimedSwitchManager GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new TimedSwitchManager());
    }

    public TimedSwitchManager()
    {
        Load(TableName);
    }

    private string[] Fields(int id) { return SplitFields(GetRow(id)); }

    public bool IsOpenNow(int id)
    {
        if (IsRowMissing(id)) return false;
        string[] f = Fields(id);
        return f.Length > 3 && GameUtil.ParseInt(f[1]) == 1 && GetServerSeconds() > GameUtil.ParseInt(f[3]);
    }

    private static int GetServerSeconds() { return GameUtil.GetServerTimeSeconds(); }

    // The row after its fourth separator; after its last one when it has
    // fewer.
    public string GetRowTail(int id)
    {
        if (IsRowMissing(id)) return "";
        string row = GetRow(id);
        int at = -1;
        for (int n = 0; n < 4; n++)
        {
            int next = row.IndexOf(FieldSeparator, at + 1);
            if (next < 0) break;
            at = next;
        }
        return row.Substring(at + 1);
    }
}
