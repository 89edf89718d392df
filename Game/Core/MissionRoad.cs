// The road of the mission being played: its events at their road
// positions, the path the road scene builds from them, and the points that
// events of one type at the same coordinates share.
using System.Collections.Generic;
using NuvraEngine;

// One event of the mission at a road position, with a cursor over its
// sub-events (1-based; 0 when there is none left).
public class MissionEvent
{
    public const int BattleKind = 3;
    public const int BossKind = 7;
    public const int EndKind = 5;
    public const int RewardKind = 2;

    public int[] coordinates;
    public string[] subEventIds;
    public MissionEventSample currentSubEvent;
    public MissionRoadPoint roadPoint;
    public int eventSampleId;
    public int cursor = 1;
    public bool confirmed;

    public MissionEvent(int eventSampleId, int[] coordinates, string[] subEventIds)
    {
        this.eventSampleId = eventSampleId;
        this.coordinates = coordinates;
        this.subEventIds = subEventIds;
    }

    // The sub-event sample of an id; null for an id the table lacks (the
    // road's data names it, so it is data gone wrong, not a crash).
    public static MissionEventSample SubEventSample(string id)
    {
        MissionEventSampleManager table = MissionEventSampleManager.GetInstance();
        int sid = GameUtil.ParseInt(id);
        if (table == null || table.IsRowMissing(sid)) return null;
        return table.GetSample(sid);
    }

    public MissionEventSample GetCurrentSubEvent()
    {
        if (cursor <= 0 || subEventIds == null || cursor - 1 >= subEventIds.Length) return null;
        currentSubEvent = SubEventSample(subEventIds[cursor - 1]);
        return currentSubEvent;
    }

    // The cursor before the step; 0 once past the last sub-event.
    public int NextSubEvent()
    {
        if (subEventIds != null && subEventIds.Length > 0 && cursor != 0 && cursor <= subEventIds.Length)
            return cursor++;
        cursor = 0;
        return 0;
    }

    public bool IsFinished()
    {
        if (cursor == 0 || subEventIds == null || subEventIds.Length == 0) return true;
        MissionEventSample s = GetCurrentSubEvent();
        return s == null || s.Kind == 0;
    }

    public bool IsAtFirstSubEvent() { return subEventIds != null && subEventIds.Length > 0 && cursor == 1; }

    // Battles are confirmed with the server first; every other step is.
    public bool IsConfirmed()
    {
        MissionEventSample s = GetCurrentSubEvent();
        if (s != null && (s.Kind == BattleKind || s.Kind == BossKind)) return confirmed;
        return true;
    }

    public bool IsSamePosition(MissionEvent other)
    {
        return other != null && coordinates[0] == other.coordinates[0] && coordinates[1] == other.coordinates[1];
    }

    public static bool IsEndSubEvent(int id)
    {
        MissionEventSample s = SubEventSample(id.ToString());
        return s != null && s.Kind == EndKind;
    }

    private MissionEventParamSample PointSample()
    {
        MissionEventParamSampleManager table = MissionEventParamSampleManager.GetInstance();
        if (table == null || table.IsRowMissing(eventSampleId)) return null;
        return table.GetSample(eventSampleId);
    }

    public int GetEventType() { MissionEventParamSample p = PointSample(); return p == null ? 0 : p.param1; }
    public int GetDecorationId() { MissionEventParamSample p = PointSample(); return p == null ? 0 : p.param2; }
    public int GetSampleValue() { MissionEventParamSample p = PointSample(); return p == null ? 0 : p.param3; }

    public string[] GetSubEventIds() { return subEventIds; }
    public int[] GetCoordinates() { return coordinates; }
    public void SetCursor(int value) { cursor = value; }
    public void ClearSubEventIds() { subEventIds = null; }
    public void StepCursorBack() { cursor--; }

    // Whether the road goes on by itself after this event's step, by the
    // road scene's mode (which some answers also change). The first event
    // waits for the player's go while it has a step left; once that go has
    // run its step, the road walks on as from any other finished event, so
    // one go both takes the start's step and walks.
    public bool ShouldAutoContinue()
    {
        Mission mission = MissionManager.GetInstance().currentMission;
        if (mission != null && mission.events != null && mission.events.Length > 0 && mission.events[0] == this && !IsFinished()) return false;
        int mode = MissionSceneController.roadMode;
        if (mode == 1) return false;
        if (IsFinished() && mode != 2) return true;
        MissionEventSample s = GetCurrentSubEvent();
        if (s == null) return false;
        int kind = s.Kind;
        if (mode == 2 && kind == EndKind) { MissionSceneController.roadMode = 0; return true; }
        if (mode != 2 && kind == BattleKind) return true;
        if (mode == 3 && kind == EndKind) { MissionSceneController.roadMode = 0; return true; }
        if (mode == 0 && (kind == BossKind || kind == RewardKind)) { MissionSceneController.roadMode = 2; return true; }
        return false;
    }
}

// One position of the road, shared by the events of one type that stand at
// the same coordinates.
public class MissionRoadPoint
{
    public GameObject pointObject;
    public int[] coordinates;
    public Component endFlag;
    public Transform decoration;
    public int iconKind;
    public Component icon;
    public Vector3 localPosition;
    public int roadIndex;

    // The road view's object for the point, found once.
    public GameObject GetPointObject()
    {
        if (pointObject != null) return pointObject;
        MissionSceneController c = MissionSceneController.instance;
        if (c != null) pointObject = c.FindPointObject(roadIndex + 1);
        return pointObject;
    }

    // Whether the road view shows this point.
    public bool IsInRange()
    {
        MissionSceneController c = MissionSceneController.instance;
        if (c == null || c.roadView == null) return false;
        return c.roadView.IsVisible(roadIndex + 1);
    }
}

// The road built for the road scene from the current mission's events.
public class MissionRoadPath
{
    public const int RandomMin = 50;
    public const int RandomMax = 2000;

    public MissionEvent[] events;
    public string roadPrefabName;
    public passObj loadHandle;
    public List<MissionRoadPoint> points;
    public Transform roadRoot;
    public Transform spare;

    public MissionRoadPath(string roadPrefabName) { this.roadPrefabName = roadPrefabName; }

    private static Mission Current() { return MissionManager.GetInstance().currentMission; }

    // Points for the events of the current event's type; an event at (0, 0)
    // stands at a random place of the road.
    public void BuildPoints()
    {
        points = new List<MissionRoadPoint>();
        Mission mission = Current();
        events = mission == null ? null : mission.events;
        if (events == null || events.Length == 0) return;
        MissionEvent current = mission.GetCurrentEvent();
        int type = current == null ? events[0].GetEventType() : current.GetEventType();
        for (int i = 0; i < events.Length; i++)
        {
            MissionEvent e = events[i];
            if (e == null || e.GetEventType() != type) continue;
            MissionRoadPoint shared = null;
            foreach (MissionRoadPoint p in points)
                if (p.coordinates[0] == e.coordinates[0] && p.coordinates[1] == e.coordinates[1]) { shared = p; break; }
            if (shared != null)
            {
                e.roadPoint = shared;
                continue;
            }
            Vector3 local = e.coordinates[0] == 0 && e.coordinates[1] == 0
                ? new Vector3(GameRandom.Range(RandomMin, RandomMax), 0, GameRandom.Range(RandomMin, RandomMax))
                : new Vector3(e.coordinates[0], 0, e.coordinates[1]);
            if (spare != null) spare.localPosition = local;
            MissionRoadPoint made = new MissionRoadPoint { coordinates = e.coordinates, localPosition = local, roadIndex = i };
            e.roadPoint = made;
            points.Add(made);
        }
    }

    private MissionRoadPoint PointAt(int index)
    {
        return events == null || index < 0 || index >= events.Length || events[index] == null ? null : events[index].roadPoint;
    }

    private static int StepIndex() { Mission m = Current(); return m == null ? 0 : m.stepIndex; }

    public MissionRoadPoint GetCurrentPoint() { return PointAt(StepIndex()); }

    public MissionRoadPoint GetPreviousPoint()
    {
        int i = StepIndex();
        return i < 1 ? null : PointAt(i - 1);
    }

    public MissionRoadPoint GetNextPoint() { return HasNext() ? PointAt(StepIndex() + 1) : null; }

    public bool HasNext() { return events != null && StepIndex() + 1 < events.Length; }

    public MissionEvent[] GetEvents() { return events; }

    public void SetLoadHandle(passObj handle) { loadHandle = handle; }

    public void ReleaseLoadHandle() { loadHandle = null; }

    public void Reset()
    {
        events = null;
        loadHandle = null;
        points = null;
        roadRoot = null;
        spare = null;
    }
}
