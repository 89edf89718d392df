// The other players that the mission map shows walking along it, from the
// last player-list reply.
using System.Collections.Generic;
using NuvraEngine;

public class MissionVisitor
{
    public string id;
    public string name;
    public int value2;
    public int vipLevel;
    public int modelVariant;
    public string modelId;
    public int ladderValueA = 1;
    public int ladderValueB = 1;
    // The scene's own state of the figure.
    public int eventIndex = -1;
    public int state = -1;
    public object figure;
}

public class MissionVisitorManager
{
    public List<MissionVisitor> visitors;
    public int figuresRemoved;

    public static MissionVisitorManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("MissionVisitorManager") as MissionVisitorManager;
    }

    public void Clear()
    {
        if (visitors == null) return;
        DestroyFigures();
        visitors.Clear();
    }

    // Every figure leaves the road; the visitors stay.
    public void DestroyFigures()
    {
        if (visitors == null) return;
        foreach (MissionVisitor r in visitors)
        {
            MissionVisitorFigure f = r.figure as MissionVisitorFigure;
            if (f != null) f.Remove();
            else if (r.figure != null)
            {
                r.figure = null;
                figuresRemoved++;
            }
        }
    }

    public static MissionRoadPoint PointOf(MissionVisitor r)
    {
        Mission mission = MissionManager.GetInstance().currentMission;
        if (mission == null || mission.events == null || r.eventIndex < 0 || r.eventIndex >= mission.events.Length) return null;
        MissionEvent e = mission.events[r.eventIndex];
        return e == null ? null : e.roadPoint;
    }

    public const string VisitorPrefab = "Mission/visitor";
    public const string NoFigureLine = "mission road: the figure's model did not load: ";
    public float timer;

    // Twice a second each placed visitor takes a turn: a figure appears when
    // its point comes into the road's view (at most four at once), goes
    // when it leaves it, and otherwise may walk on or sway.
    public void Update(float deltaTime)
    {
        if (visitors == null || visitors.Count == 0) return;
        if (timer < MoveInterval)
        {
            timer += deltaTime;
            return;
        }
        timer = 0;
        Mission mission = MissionManager.GetInstance().currentMission;
        int events = mission == null || mission.events == null ? 0 : mission.events.Length;
        foreach (MissionVisitor r in visitors.ToArray())
        {
            if (r.eventIndex == -1 || r.eventIndex >= events - 1) continue;
            MissionVisitorFigure f = r.figure as MissionVisitorFigure;
            MissionRoadPoint p = PointOf(r);
            if (f == null)
            {
                if (spawnedCount >= SpawnLimit || p == null || !p.IsInRange()) continue;
                SpawnFigure(r);
                continue;
            }
            if (p == null || !p.IsInRange())
            {
                f.Remove();
                continue;
            }
            if (f.busy) continue;
            int roll = GameRandom.Range(0, 15) - 1;
            if (roll == 1)
            {
                r.state = 2;
                f.WalkOn();
            }
            else if (roll == 2) f.Sway();
        }
    }

    public void SpawnFigure(MissionVisitor r)
    {
        MissionSceneController c = MissionSceneController.instance;
        GameObject prefab = BehaviourBase.LoadPrefab(VisitorPrefab).prefab;
        if (prefab == null)
        {
            Log.Error(NoFigureLine + VisitorPrefab, null);
            return;
        }
        GameObject o = (GameObject)NuvraEngine.Object.Instantiate(prefab);
        o.name = r.name;
        if (c != null && c.visitorsContainer != null) o.transform.parent = c.visitorsContainer;
        o.transform.localPosition = new Vector3(0f, 0.1f, 0f);
        o.transform.localScale = Vector3.one;
        MissionVisitorFigure f = o.GetComponent<MissionVisitorFigure>();
        if (f == null) f = o.AddComponent<MissionVisitorFigure>();
        f.Init(r);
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
        if (visitors == null || visitors.Count == 0) return;
        Mission mission = MissionManager.GetInstance().currentMission;
        int events = mission == null || mission.events == null ? 0 : mission.events.Length;
        plan = PlanGroups(events, visitors.Count);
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
        for (int j = (int)entry.y; j < (int)entry.z && visitors != null && j < visitors.Count; j++)
        {
            visitors[j].state = 1;
            visitors[j].eventIndex = GameRandom.Range(System.Math.Max(step - 4, 0), System.Math.Min(step + 8, events - 1));
        }
    }

    public void ClearMarks() { plan = null; }

    public void Add(MissionVisitor record)
    {
        if (visitors == null) visitors = new List<MissionVisitor>();
        visitors.Add(record);
    }
}
