// Another player's figure on the road: it stands at its visitor's event
// and walks on to the next point the road shows.
using System.Collections;
using NuvraEngine;

public class MissionVisitorFigure : MonoBehaviour
{
    public float walkSpeed = 0.6f;
    [System.NonSerialized] public MissionVisitor visitor;
    [System.NonSerialized] public bool busy;

    // Placed at the visitor's event, dressed, and counted on the road.
    public void Init(MissionVisitor record)
    {
        visitor = record;
        record.figure = this;
        MissionVisitorManager.GetInstance().spawnedCount++;
        MissionRoadPoint point = MissionVisitorManager.PointOf(record);
        GameObject o = point == null ? null : point.GetPointObject();
        if (o != null) transform.position = o.transform.position + new Vector3(0.08f, 0.05f, 0f);
    }

    public MissionRoadPoint Point() { return visitor == null ? null : MissionVisitorManager.PointOf(visitor); }

    // Removed from the road: its object goes and the record forgets it.
    public void Remove()
    {
        if (visitor != null)
        {
            visitor.state = 3;
            visitor.figure = null;
            visitor = null;
            MissionVisitorManager m = MissionVisitorManager.GetInstance();
            if (m.spawnedCount > 0) m.spawnedCount--;
            m.figuresRemoved++;
        }
        Destroy(gameObject);
    }

    // Walks to the next event whose point the road shows.
    public void WalkOn()
    {
        if (visitor == null) return;
        Mission mission = MissionManager.GetInstance().currentMission;
        int count = mission == null || mission.events == null ? 0 : mission.events.Length;
        for (int i = visitor.eventIndex + 1; i < count; i++)
        {
            MissionRoadPoint p = mission.events[i] == null ? null : mission.events[i].roadPoint;
            if (p == null || !p.IsInRange()) continue;
            visitor.eventIndex = i;
            GameObject o = p.GetPointObject();
            if (o != null) StartCoroutine(Walk(o.transform.position + new Vector3(0.08f, 0.05f, 0f)));
            return;
        }
    }

    // A small step aside and back.
    public void Sway() { StartCoroutine(Walk(transform.position + new Vector3(0.04f, 0f, 0f), true)); }

    private IEnumerator Walk(Vector3 target, bool back = false)
    {
        busy = true;
        Vector3 from = transform.position;
        while (Vector3.Distance(transform.position, target) > 1e-3f)
        {
            transform.position = Vector3.MoveTowards(transform.position, target, walkSpeed * Time.deltaTime);
            yield return null;
        }
        if (back) transform.position = from;
        busy = false;
    }
}
