// One piece of the mission map's path: its nodes in path order and the
// anchor where the next piece starts. The path places copies of it.
using System;
using NuvraEngine;

public class MapSegment : BehaviourBase
{
    public Transform[] nodeObjects;
    public Transform endAnchor;
    public GameObject[] renderObjects;
    public int lightmapIndex;
    [NonSerialized] public int lastNodeNumber;
    [NonSerialized] public int nodeCount;

    public void Awake()
    {
        ApplyLightmap();
        CountNodes();
    }

    public void ApplyLightmap()
    {
        if (renderObjects == null) return;
        foreach (GameObject o in renderObjects)
        {
            Renderer r = o == null ? null : o.GetComponent<Renderer>();
            if (r != null) r.lightmapIndex = lightmapIndex;
        }
    }

    public void CountNodes() { nodeCount = nodeObjects == null ? 0 : nodeObjects.Length; }

    public Transform[] GetNodes()
    {
        int n = Math.Min(nodeCount, nodeObjects == null ? 0 : nodeObjects.Length);
        Transform[] nodes = new Transform[n];
        Array.Copy(nodeObjects, nodes, n);
        return nodes;
    }
}
