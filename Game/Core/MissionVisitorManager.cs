// The other players that the mission map shows walking along it, from the
// last player-list reply.
using System.Collections.Generic;
using NuvraEngine;

public class MissionVisitor
{
    public string id;
    public string name;
    public string modelId;
    public object figure;
    // Reply elements 3, 2 and 4; element 4 dresses the figure.
    public int vipLevel;
    public int value2;
    public int modelVariant;
    // The event the visitor stands at; -1 until placed.
    public int eventIndex = -1;
    public int ladderValueA = 1;
    public int ladderValueB = 1;
    // -1 new, 1 placed, 2 walking on, 3 figure removed.
    public int state = -1;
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
            MissionVisitorFigure f = r.figure as MissionVisitorFigure;
            MissionRoadPoint p = r.eventIndex < 0 ? null : PointOf(r);
            Turn turn = DecideTurn(r.eventIndex, events, f != null, spawnedCount, p != null && p.IsInRange(), f != null && f.busy);
            if (turn == Turn.Spawn) SpawnFigure(r);
            else if (turn == Turn.Remove) f.Remove();
            else if (turn == Turn.Act)
            {
                turn = ActionOf(GameRandom.Range(0, 15) - 1);
                if (turn == Turn.WalkOn)
                {
                    r.state = 2;
                    f.WalkOn();
                }
                else if (turn == Turn.Sway) f.Sway();
            }
        }
    }

    public enum Turn { Skip, Spawn, Remove, Act, WalkOn, Sway, Stay }

    // One visitor's turn: one not placed or at the road's last event waits;
    // without a figure it gets one when its point is in view and fewer than
    // the limit stand; a figure whose point left the view goes; an idle one
    // acts.
    public static Turn DecideTurn(int eventIndex, int eventCount, bool hasFigure, int spawned, bool pointInView, bool busy)
    {
        if (eventIndex == -1 || eventIndex >= eventCount - 1) return Turn.Skip;
        if (!hasFigure) return spawned < SpawnLimit && pointInView ? Turn.Spawn : Turn.Skip;
        if (!pointInView) return Turn.Remove;
        return busy ? Turn.Skip : Turn.Act;
    }

    // The roll, from -1 to 13: 1 walks on, 2 sways, the rest stand.
    public static Turn ActionOf(int roll)
    {
        return roll == 1 ? Turn.WalkOn : roll == 2 ? Turn.Sway : Turn.Stay;
    }

    public void SpawnFigure(MissionVisitor r)
    {
        MissionSceneController c = MissionSceneController.instance;
        string model = PlayerManager.GetInstance().GetVisitorModelPrefab(r.modelId);
        GameObject prefab = BehaviourBase.LoadPrefab(model).prefab;
        if (prefab == null)
        {
            Log.Error(NoFigureLine + model, null);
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
