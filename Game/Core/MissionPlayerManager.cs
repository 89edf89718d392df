// The other players that the mission map shows walking along it, from the
// last player-list reply.
using System.Collections.Generic;
using NuvraEngine;

public class MissionPlayerRecord
{
    public string playerId;
    public string name;
    public int value2;
    public int vipLevel;
    public int modelVariant;
    public string modelKind;
    public int ladderValueA = 1;
    public int ladderValueB = 1;
    // The scene's own state of the figure.
    public int point = -1;
    public int state = -1;
    public object figure;
}

public class MissionPlayerManager
{
    public List<MissionPlayerRecord> records;
    public int figuresRemoved;

    public static MissionPlayerManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("MissionPlayerManager") as MissionPlayerManager;
    }

    public void Clear()
    {
        if (records == null) return;
        foreach (MissionPlayerRecord r in records)
            if (r.figure != null)
            {
                r.figure = null;
                figuresRemoved++;
            }
        records.Clear();
    }

    public const int SpawnLimit = 4;
    public const float MoveInterval = 0.5f;

    // One (road index, first visitor, end visitor) entry per group.
    public List<Vector3> plan;
    public int spawnedCount;

    // Plans where the visitors stand: a group of three every quarter of the
    // road (every second event at least), then places the first group.
    public void Distribute()
    {
        if (MissionSceneController.instance == null)
        {
            Clear();
            spawnedCount = 0;
            return;
        }
        if (records == null || records.Count == 0) return;
        Mission mission = MissionManager.GetInstance().currentMission;
        int events = mission == null || mission.events == null ? 0 : mission.events.Length;
        plan = PlanGroups(events, records.Count);
        PlaceGroupAt(0);
    }

    public static List<Vector3> PlanGroups(int eventCount, int visitorCount)
    {
        List<Vector3> planned = new List<Vector3>();
        int step = eventCount / 4;
        if (step < 2) step = 2;
        int first = 0, end = 3;
        for (int i = 0; i < eventCount; i += step)
        {
            first = Clamp(first, visitorCount - 1);
            end = Clamp(end, visitorCount - 1);
            if (i == 0 && first == 0 && end == 0) break;
            planned.Add(new Vector3(i, first, end));
            if (end + 1 == visitorCount) break;
            first += 3;
            end += 3;
        }
        return planned;
    }

    private static int Clamp(int v, int max) { return v < 0 ? 0 : v > max ? (max < 0 ? 0 : max) : v; }

    // The group planned at the road index stands at random events around
    // the mission's step.
    public void PlaceGroupAt(int roadIndex)
    {
        if (plan == null || plan.Count == 0) return;
        Vector3 entry = Vector3.zero;
        bool found = false;
        foreach (Vector3 e in plan) if ((int)e.x == roadIndex) { entry = e; found = true; break; }
        if (!found || entry == Vector3.zero) return;
        Mission mission = MissionManager.GetInstance().currentMission;
        int step = mission == null ? 0 : mission.stepIndex;
        int events = mission == null || mission.events == null ? 0 : mission.events.Length;
        for (int j = (int)entry.y; j < (int)entry.z && records != null && j < records.Count; j++)
        {
            records[j].state = 1;
            records[j].point = GameRandom.Range(System.Math.Max(step - 4, 0), System.Math.Min(step + 8, events - 1));
        }
    }

    public void ClearMarks() { plan = null; }

    public void Add(MissionPlayerRecord record)
    {
        if (records == null) records = new List<MissionPlayerRecord>();
        records.Add(record);
    }
}
