// The road prefab's own component: it knows the road's point objects (the
// nodes of its map path, or the children "1", "2", ... of its point holder
// on a road without one), the range of point indices the road shows, and
// walks the player's figure from point to point: a figure with a map walker
// walks itself, any other is moved by the view.
using System;
using System.Collections;
using NuvraEngine;

public class MissionRoadView : MonoBehaviour
{
    public Transform points;
    public int firstVisible = 1;
    public int lastVisible = 1;
    public float walkSpeed = 1.5f;
    // The road's map: its path, its node total and its segment kinds.
    public MapPath path;
    public int mapNodes;
    public string mapKinds = "";

    [NonSerialized] public MissionRoadSample record;
    [NonSerialized] public int figureIndex;
    [NonSerialized] public Transform figure;

    // The object of a point index (1-based), or null past the road's points.
    public GameObject GetPointObject(int index)
    {
        if (index < 1) return null;
        if (path != null)
        {
            Transform node = path.GetNode(index);
            return node == null ? null : node.gameObject;
        }
        if (points == null) return null;
        Transform t = points.FindChild(index.ToString());
        return t == null ? null : t.gameObject;
    }

    public bool IsVisible(int index) { return index >= firstVisible && index <= lastVisible; }

    // The highest point index the road holds.
    public int PointCount()
    {
        int n = 0;
        while (GetPointObject(n + 1) != null) n++;
        return n;
    }

    public void SetRecord(MissionRoadSample sample) { record = sample; }

    // Sets the figure on a point at once and reports it there.
    public void MoveTo(int index, Transform who, Action arrived)
    {
        figure = who;
        figureIndex = index;
        GameObject o = GetPointObject(index);
        if (o != null && figure != null) figure.position = o.transform.position;
        if (arrived != null) arrived();
    }

    // Walks the figure to a point at the view's speed; the controller hears
    // of the arrival.
    public void WalkTo(int index, Transform who, Action arrived)
    {
        figure = who;
        StopAllCoroutines();
        walkTarget = index;
        walking = true;
        MapWalker walker = WalkerOf(who);
        if (walker != null)
        {
            walkerArrived = arrived;
            walker.SetState(0);
            walker.WalkToCurrentNode(true);
            return;
        }
        StartCoroutine(Walk(index, arrived));
    }

    [NonSerialized] public Action walkerArrived;

    private static MapWalker WalkerOf(Transform who)
    {
        MapWalker walker = who == null ? null : who.GetComponent<MapWalker>();
        return walker != null && walker.roleModel != null ? walker : null;
    }

    // The figure's walker is at its node.
    public void OnWalkerArrived()
    {
        if (!walking) return;
        walking = false;
        figureIndex = walkTarget;
        Action arrived = walkerArrived;
        walkerArrived = null;
        if (arrived != null) arrived();
    }

    // The point a walk goes to, and whether one is under way.
    [NonSerialized] public int walkTarget;
    [NonSerialized] public bool walking;
    [NonSerialized] public int walksFinished;

    // The road's finishing touch when it hands the screen back: a walk under
    // way ends with the figure on the point it was walking to, and no one
    // hears of an arrival; a figure standing still stays where it is.
    public void FinishWalk()
    {
        walksFinished++;
        if (!walking) return;
        StopAllCoroutines();
        walking = false;
        walkerArrived = null;
        MapWalker walker = WalkerOf(figure);
        if (walker != null)
        {
            MotionTween.StopTweens(walker.gameObject);
            walker.isWalking = false;
            walker.SetState(1);
        }
        figureIndex = walkTarget;
        GameObject o = GetPointObject(walkTarget);
        if (o != null && figure != null) figure.position = o.transform.position;
    }

    private IEnumerator Walk(int index, Action arrived)
    {
        GameObject o = GetPointObject(index);
        if (o != null && figure != null)
        {
            Vector3 target = o.transform.position;
            float speed = walkSpeed <= 0 ? 1f : walkSpeed;
            while (Vector3.Distance(figure.position, target) > 1e-3f)
            {
                figure.position = Vector3.MoveTowards(figure.position, target, speed * Time.deltaTime);
                yield return null;
            }
            figure.position = target;
        }
        figureIndex = index;
        walking = false;
        if (arrived != null) arrived();
    }
}
