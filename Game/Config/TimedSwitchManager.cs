// Switches that open features from a moment on: "id|on|number|since", open
// when on is 1 and since (server seconds) has passed.
using System.Collections.Generic;

public class TimedSwitchManager : ConfigManagerBase
{
    public const string TableName = "timed_switch";

    private static TimedSwitchManager instance;

    private readonly Dictionary<int, int[]> switches = new Dictionary<int, int[]>();

    public static TimedSwitchManager GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new TimedSwitchManager());
    }

    public TimedSwitchManager()
    {
        Load(TableName);
    }

    public override void ParseRow(string row)
    {
        int[] v = ParseInts(row, FieldSeparator);
        if (v.Length < 4) throw new ConfigException("timed switch row needs four fields: " + row);
        switches[v[0]] = v;
    }

    public bool IsOpenNow(int id)
    {
        int[] v;
        return switches.TryGetValue(id, out v) && v[1] == 1 && v[3] < GameUtil.GetServerTimeSeconds();
    }
}
