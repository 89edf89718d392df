using System.Collections;
using System.Collections.Generic;
using NUnit.Framework;
using NuvraEngine;

[TestFixture]
public class MapPathTests
{
    private class Node : Transform { }

    private class Errors : IEngineSink
    {
        public readonly List<string> lines = new List<string>();
        public void Log(string text) { lines.Add(text); }
        public void LogWarning(string text) { }
        public void LogError(string text) { lines.Add(text); }
        public void LogException(System.Exception e) { }
        public void PrintMessage(string text) { }
        public int GetPrefInt(string key) { return 0; }
        public bool ObjectExists(string name) { return false; }
    }

    private Errors errors;


    [SetUp]
    public void SetUp() { EngineLog.Sink = errors = new Errors(); }

    [TearDown]
    public void TearDown() { EngineLog.Sink = null; }

    private static MapSegment Segment(int nodes)
    {
        MapSegment s = new MapSegment { nodeObjects = new Transform[nodes] };
        s.CountNodes();
        return s;
    }

    // Kinds 0, 1, 0 over prefabs of 3 and 4 nodes: nodes 1-3, 4-7, 8-10.
    private static MapPath Path(string kinds, int total)
    {
        MapPath path = new MapPath { segmentPrefabs = new[] { Segment(3), Segment(4) } };
        path.placedSegments = new List<MapSegment>();
        path.nodes = new List<Transform>();
        path.SetConfig(MapConfig.Parse(total, kinds));
        return path;
    }

    [TestCase(1, 0)]
    [TestCase(3, 0)]
    [TestCase(4, 1)]
    [TestCase(7, 1)]
    [TestCase(8, 2)]
    [TestCase(10, 2)]
    [TestCase(11, 0)]
    public void SegmentsAreFoundByTheNumbersTheyHold(int node, int segment)
    {
        Assert.AreEqual(segment, Path("0,1,0", 10).FindSegmentIndex(node));
    }

    [TestCase(0, 3)]
    [TestCase(1, 7)]
    [TestCase(2, 10)]
    public void NodeCountsAddUpToAnIndexInclusive(int index, int sum)
    {
        Assert.AreEqual(sum, Path("0,1,0", 10).SumNodeCounts(index));
    }

    // A path rebuilt at node 8 holds nodes from 4 on: a number below them
    // is not found, rather than read at a negative index.
    [Test]
    public void ANodeBelowTheFirstNumberIsNotFound()
    {
        MapPath path = Path("0,1,0", 10);
        path.firstNodeNumber = 4;
        Transform[] held = { new Node(), new Node(), new Node() };
        path.nodes.AddRange(held);
        Assert.IsNull(path.GetNode(3));
        Assert.IsNull(path.GetNode(1));
        Assert.AreSame(held[0], path.GetNode(4));
        Assert.AreSame(held[2], path.GetNode(6));
        Assert.IsNull(path.GetNode(7));
    }

    private static int ReadyCalls(MapPath path, int target)
    {
        int calls = 0;
        path.currentNode = target;
        path.onReady = delegate { calls++; };
        IEnumerator run = path.ExtendRoutine(target);
        while (run.MoveNext()) { }
        return calls;
    }

    // In stop-early mode with node 3 current and 10 placed, nothing more is
    // placed and the waiter is told at once.
    [Test]
    public void AnExtensionWithEnoughAheadEndsAtOnce()
    {
        MapPath path = Path("0,1,0", 10);
        path.stopEarly = true;
        path.placedNodeCount = 10;
        Assert.AreEqual(1, ReadyCalls(path, 3));
        Assert.IsNull(path.onReady);
        Assert.AreEqual(10, path.placedNodeCount);
    }

    // Once the whole map is placed, a walk's extension adds nothing.
    [Test]
    public void AWholeMapIsNotExtendedPastItsTotal()
    {
        MapPath path = Path("0,1,0", 10);
        path.placedNodeCount = 10;
        Assert.AreEqual(1, ReadyCalls(path, 9));
        Assert.AreEqual(10, path.placedNodeCount);
    }

    // A kind without a prefab is found when the map is configured: nothing
    // is placed, and whoever waits for the map still hears of it.
    [TestCase("0,2,0")]
    [TestCase("0,x")]
    [TestCase("-1")]
    public void AKindWithoutAPrefabStopsTheBuildButStillTellsTheWaiter(string kinds)
    {
        MapPath path = Path(kinds, 10);
        Assert.IsFalse(path.configValid);
        Assert.That(errors.lines, Has.Some.Contains("the map names a segment kind without a prefab"));
        Assert.AreEqual(1, ReadyCalls(path, 1));
        Assert.AreEqual(0, path.placedNodeCount);
    }
}

[TestFixture]
public class MapWalkerTimingTests
{
    // Five units a second: a walk of length 10 takes 2 s, one already on
    // its node none.
    [TestCase(10f, 2f)]
    [TestCase(0f, 0f)]
    [TestCase(2.5f, 0.5f)]
    public void AWalkTakesAFifthOfASecondAUnit(float length, float seconds)
    {
        Assert.AreEqual(seconds, MapWalker.WalkDuration(new Vector3(length, 0, 0), Vector3.zero), 1e-5f);
    }

    // The idle variation comes 4 s after standing began and every 4 s
    // after; while walking the clock stands still.
    [Test]
    public void TheIdleVariationComesEveryFourSecondsWhileStanding()
    {
        float timer = MapWalker.IdlePeriod;
        List<int> at = new List<int>();
        for (int frame = 1; frame <= 40; frame++)
            if (MapWalker.TickIdle(ref timer, 1, 0.25f)) at.Add(frame);
        Assert.AreEqual(new[] { 16, 32 }, at.ToArray());
        float walking = 0.01f;
        Assert.IsFalse(MapWalker.TickIdle(ref walking, 0, 1f));
        Assert.AreEqual(0.01f, walking);
    }

    // The background moves against the way walked so far, level only.
    [Test]
    public void TheBackgroundPansAgainstTheWalk()
    {
        Vector3 step = MapWalker.PanStep(new Vector3(3, 5, -2), new Vector3(1, 0, 0));
        Assert.AreEqual(-0.006f, step.x, 1e-7f);
        Assert.AreEqual(0f, step.y);
        Assert.AreEqual(0.006f, step.z, 1e-7f);
    }

    // At a screen height of 640 a boss's bar floats 233.3 pixels above its
    // node; at 960, 350.
    [TestCase(640f, 233.333f)]
    [TestCase(960f, 350f)]
    public void TheNodeBarRiseScalesWithTheScreen(float height, float rise)
    {
        Assert.AreEqual(rise, MissionNodeMarker.Rise(height), 1e-3f);
    }
}
