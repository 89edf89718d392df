// The points of a mission map with the story plots attached to them, the
// parameters of those points, and the roads the map draws between them.
using System.Collections.Generic;
using NuvraEngine;

public class Plot : CloneableObject
{
    public int kind;
    public int key;
    public int value1;
    public int value2;
}

public class MissionEventSample : ConfigSample
{
    public const int DataFields = 8;
    public const int StoryKind = 2;

    // Plots of kind 2 and all others, by key; both null for a point
    // without plots.
    public Dictionary<int, Plot> plotsOfKind2;
    public Dictionary<int, Plot> otherPlots;
    public int number1;
    public int number2;
    public int number3;
    public int number4;
    public int number5;
    public int number7;
    public int number8;

    // Clones share the plots.
    // The road reads the first columns as the sub-event's kind, its cost's
    // resource type (1 stamina, counted in the mission's total), the cost's
    // amount, an extra id (a boss's info key) and a further value.
    public int Kind { get { return number1; } }
    public int Flag { get { return number2; } }
    public int Value { get { return number3; } }
    public int CostType { get { return number2; } }
    public int CostAmount { get { return number3; } }
    public int ExtraId { get { return number4; } }
    public int FurtherValue { get { return number5; } }
    // What a reward step shows at the figure.
    public int ResultValue { get { return number7; } }

    public override void CopyTo(object target) { }

    public override void Parse(int id, string row)
    {
        string[] f = SplitChecked(id, row, DataFields);
        number1 = GameUtil.ParseInt(f[1]);
        number2 = GameUtil.ParseInt(f[2]);
        number3 = GameUtil.ParseInt(f[3]);
        number4 = GameUtil.ParseInt(f[4]);
        number5 = GameUtil.ParseInt(f[5]);
        ParsePlots(f[6]);
        number7 = GameUtil.ParseInt(f[7]);
        number8 = GameUtil.ParseInt(f[8]);
    }

    // Two plots of one key in one dictionary fail the row.
    private void ParsePlots(string text)
    {
        plotsOfKind2 = null;
        otherPlots = null;
        if (text == ConfigMarkers.None) return;
        Dictionary<int, Plot> story = new Dictionary<int, Plot>();
        Dictionary<int, Plot> other = new Dictionary<int, Plot>();
        foreach (string part in text.Split('#'))
        {
            string[] p = part.Split(',');
            if (p.Length < 4) throw new ConfigException("mission event " + sid + ": a plot needs a kind, a key and two values: " + part);
            Plot plot = new Plot { kind = GameUtil.ParseInt(p[0]), key = GameUtil.ParseInt(p[1]), value1 = GameUtil.ParseInt(p[2]), value2 = GameUtil.ParseInt(p[3]) };
            Dictionary<int, Plot> into = plot.kind == StoryKind ? story : other;
            if (into.ContainsKey(plot.key)) throw new ConfigException("mission event " + sid + ": two plots of key " + plot.key);
            into.Add(plot.key, plot);
        }
        plotsOfKind2 = story;
        otherPlots = other;
    }
}

public class MissionEventParamSample : ConfigSample
{
    public int param1;
    public int param2;
    public int param3;

    public override void CopyTo(object target) { }

    public override void Parse(int id, string row)
    {
        string[] f = SplitChecked(id, row, 3);
        param1 = GameUtil.ParseInt(f[1]);
        param2 = GameUtil.ParseInt(f[2]);
        param3 = GameUtil.ParseInt(f[3]);
    }
}

public class MissionEventSampleManager : SampleManagerBase
{
    public const string TableName = "mission_event";

    private static MissionEventSampleManager instance;
    private static bool constructLocked = true;

    public static MissionEventSampleManager GetInstance()
    {
        return TableGetter.Guarded(ref instance, ref constructLocked, () => new MissionEventSampleManager());
    }

    // Built outside the getter the table stays empty.
    public MissionEventSampleManager()
    {
        if (constructLocked) return;
        Load(TableName);
    }

    public override void CreateSample(int id) { AddParsed(id, new MissionEventSample()); }

    public MissionEventSample GetSample(int sid) { return GetSampleOf<MissionEventSample>(sid); }
}

public class MissionEventParamSampleManager : SampleManagerBase
{
    public const string TableName = "mission_event_param";

    private static MissionEventParamSampleManager instance;
    private static bool constructLocked = true;

    public static MissionEventParamSampleManager GetInstance()
    {
        return TableGetter.Guarded(ref instance, ref constructLocked, () => new MissionEventParamSampleManager());
    }

    public MissionEventParamSampleManager()
    {
        if (constructLocked) return;
        Load(TableName);
    }

    public override void CreateSample(int id) { AddParsed(id, new MissionEventParamSample()); }

    public MissionEventParamSample GetSample(int sid) { return GetSampleOf<MissionEventParamSample>(sid); }
}

// One road of a mission map: its steps, or a random road built from a
// source of step lengths.
public class MissionRoadSample
{
    public const string RandomMarker = "random";
    public const string MissingStepText = "mission road has no step ";

    public string textA;
    public string textB;
    public string[] steps;
    public int missionId;
    public int length;
    public bool isRandom;

    public MissionRoadSample(int missionId, string textA, string textB, int length, string stepsText)
    {
        this.missionId = missionId;
        this.textA = textA;
        this.textB = textB;
        this.length = length;
        isRandom = stepsText == RandomMarker;
        steps = isRandom ? null : stepsText.Split(',');
    }

    public void SetLength(int v) { length = v; }

    // Picks source entries at random until their lengths pass the road's
    // length; each step is the index of its entry. An empty source gives no
    // steps rather than drawing from nothing.
    public void BuildRandomPath(IList<int> source)
    {
        steps = null;
        List<string> picked = new List<string>();
        if (source != null && source.Count > 0)
        {
            long sum = 0;
            int guard = 0;
            while (sum <= length)
            {
                int i = GameRandom.Range(0, source.Count);
                sum += source[i];
                picked.Add(i.ToString(System.Globalization.CultureInfo.InvariantCulture));
                // Entries of no length would never end the road.
                if (source[i] <= 0 && ++guard > source.Count * 64) break;
            }
        }
        steps = picked.ToArray();
    }

    public Vector3 GetStepPosition(int index)
    {
        if (steps == null || index >= steps.Length) EngineLog.LogError(MissingStepText + index);
        return Vector3.zero;
    }
}

// Roads by mission id, filled by the mission map; the table has no file.
public class MissionRoadSampleManager : SampleManagerBase
{
    private static MissionRoadSampleManager instance;
    private static bool constructLocked = true;

    public readonly Dictionary<int, MissionRoadSample> roads = new Dictionary<int, MissionRoadSample>();

    public static MissionRoadSampleManager GetInstance()
    {
        return TableGetter.Guarded(ref instance, ref constructLocked, () => new MissionRoadSampleManager());
    }

    public override void CreateSample(int id)
    {
        string[] f = SplitFields(GetRow(id));
        AddSample(id, new MissionRoadSample(GameUtil.ParseInt(f[0]), f[2], f[1], GameUtil.ParseInt(f[3]), f[4]));
    }

    public MissionRoadSample GetSample(int sid) { return GetSampleOf<MissionRoadSample>(sid); }
}
