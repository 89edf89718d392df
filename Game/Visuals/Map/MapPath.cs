// The mission map's path: numbered nodes 1, 2, 3, ... across segments, the
// segments placed lazily one every 0.1 s as far as the current target asks,
// the kinds in the order the map's configuration lists them. The scene looks
// nodes up by number to place its markers and walk its figure.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

// The map's configuration: its total node number and the kinds of its
// segments in path order, as decimal texts.
public class MapConfig
{
    public int nodeTotal;
    public string[] segmentKinds;

    public MapConfig(int nodeTotal, string[] segmentKinds)
    {
        this.nodeTotal = nodeTotal;
        this.segmentKinds = segmentKinds ?? new string[0];
    }

    // "0,1,0" and a total.
    public static MapConfig Parse(int nodeTotal, string kinds)
    {
        string[] parts = string.IsNullOrEmpty(kinds) ? new string[0] : kinds.Split(',');
        for (int i = 0; i < parts.Length; i++) parts[i] = parts[i].Trim();
        return new MapConfig(nodeTotal, parts);
    }
}

public class MapPath : BehaviourBase
{
    public const string ExtendMethod = "ExtendRoutine";
    public const float SegmentInterval = 0.1f;
    public const string BadKindLine = "mission map: the map names a segment kind without a prefab: ";
    public const string PlacedLine = "mission map: segment ";

    public MapSegment[] segmentPrefabs;
    [NonSerialized] public Action onReady;
    public Transform segmentParent;
    [NonSerialized] public List<MapSegment> placedSegments;
    [NonSerialized] public List<Transform> nodes;
    [NonSerialized] public string[] segmentKinds = new string[0];
    [NonSerialized] public MapConfig mapConfig;
    [NonSerialized] public int maxNodes;
    [NonSerialized] public int currentNode = 1;
    [NonSerialized] public int placedNodeCount;
    public int lookAhead = 5;
    public int keepBehind = 2;
    [NonSerialized] public Vector3 nextPosition = Vector3.zero;
    public bool stopEarly;
    [NonSerialized] public int firstNodeNumber = 1;
    // False when the configuration names a kind the path has no prefab for:
    // nothing is placed and whoever waits is told at once.
    [NonSerialized] public bool configValid = true;

    public void Awake()
    {
        if (segmentPrefabs != null)
            foreach (MapSegment s in segmentPrefabs)
            {
                if (s == null) continue;
                s.CountNodes();
                s.gameObject.SetActive(false);
            }
        placedSegments = new List<MapSegment>();
        nodes = new List<Transform>();
    }

    public void SetConfig(MapConfig config)
    {
        mapConfig = config;
        maxNodes = config == null ? 0 : config.nodeTotal;
        segmentKinds = config == null ? new string[0] : config.segmentKinds;
        configValid = true;
        foreach (string k in segmentKinds)
            if (PrefabOf(k) == null)
            {
                Log.Error(BadKindLine + k, null);
                configValid = false;
                return;
            }
    }

    private MapSegment PrefabOf(string kind)
    {
        int k;
        if (!int.TryParse(kind, System.Globalization.NumberStyles.Integer, System.Globalization.CultureInfo.InvariantCulture, out k)) return null;
        if (segmentPrefabs == null || k < 0 || k >= segmentPrefabs.Length) return null;
        return segmentPrefabs[k];
    }

    private int PrefabNodeCount(int index)
    {
        MapSegment s = index < 0 || index >= segmentKinds.Length ? null : PrefabOf(segmentKinds[index]);
        return s == null ? 0 : s.nodeCount;
    }

    public int FindSegmentIndex(int n)
    {
        int total = 0;
        for (int i = 0; i < segmentKinds.Length; i++)
        {
            total += PrefabNodeCount(i);
            if (total >= n) return i;
        }
        return 0;
    }

    public int SumNodeCounts(int n)
    {
        int total = 0;
        for (int i = 0; i <= n && i < segmentKinds.Length; i++) total += PrefabNodeCount(i);
        return total;
    }

    public Transform GetNode(int number)
    {
        int index = number - firstNodeNumber;
        if (nodes == null || index < 0 || index >= nodes.Count) return null;
        return nodes[index];
    }

    public void AddSegment(string kind)
    {
        MapSegment prefab = PrefabOf(kind);
        if (prefab == null) return;
        MapSegment segment = ((GameObject)Instantiate(prefab.gameObject)).GetComponent<MapSegment>();
        Transform t = segment.transform;
        t.parent = segmentParent;
        t.localPosition = Vector3.zero;
        t.localScale = Vector3.one;
        t.localRotation = Quaternion.identity;
        segment.gameObject.SetActive(true);
        segment.CountNodes();
        t.position = nextPosition;
        if (segment.endAnchor != null) nextPosition = segment.endAnchor.position;
        placedSegments.Add(segment);
        segment.lastNodeNumber = placedNodeCount + segment.nodeCount;
        placedNodeCount += segment.nodeCount;
        nodes.AddRange(segment.GetNodes());
        Log.Debug(PlacedLine + kind + " to node " + placedNodeCount);
    }

    public void Rebuild(int n, Action callback)
    {
        int s = FindSegmentIndex(n);
        if (s > 0)
        {
            placedNodeCount = s == 1 ? 0 : SumNodeCounts(s - 2);
            firstNodeNumber = placedNodeCount + 1;
            AddSegment(segmentKinds[s - 1]);
        }
        else
        {
            placedNodeCount = 0;
            firstNodeNumber = 1;
        }
        ExtendTo(n, callback);
    }

    public void ExtendTo(int n, Action callback)
    {
        currentNode = n;
        onReady = callback;
        StartCoroutine(ExtendMethod, n);
    }

    private void CallReady()
    {
        Action ready = onReady;
        onReady = null;
        if (ready != null) ready();
    }

    public IEnumerator ExtendRoutine(int target)
    {
        // A map placed whole has nothing to add: another segment would run
        // past the map's total at every walk.
        if (!configValid || segmentKinds.Length == 0 || placedNodeCount >= maxNodes)
        {
            CallReady();
            yield break;
        }
        if (stopEarly && target + lookAhead <= placedNodeCount)
        {
            CallReady();
            yield break;
        }
        int before = placedNodeCount;
        AddSegment(segmentKinds[FindSegmentIndex(placedNodeCount + 1)]);
        // A list whose kinds bring fewer nodes than the total, or a segment
        // without nodes, would place forever: it ends here.
        if (placedNodeCount >= maxNodes || placedNodeCount == before || placedNodeCount >= SumNodeCounts(segmentKinds.Length - 1))
        {
            CallReady();
            yield break;
        }
        yield return new WaitForSeconds(SegmentInterval);
        if (stopEarly)
        {
            if (currentNode + lookAhead > placedNodeCount) StartCoroutine(ExtendMethod, target + 1);
            else CallReady();
        }
        else StartCoroutine(ExtendMethod, target + 1);
    }

    public void TrimBehind()
    {
        for (int i = placedSegments.Count - 1; i >= 0; i--)
        {
            MapSegment s = placedSegments[i];
            if (s.lastNodeNumber > currentNode - keepBehind) continue;
            s.gameObject.SetActive(false);
            placedSegments.RemoveAt(i);
        }
    }

    public void StopExtending() { StopAllCoroutines(); }
}
