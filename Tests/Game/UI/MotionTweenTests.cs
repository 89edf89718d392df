// The tween component's pure parts under plain mono: curves, routes, the
// argument tables and their enumeration rule, the kind dispatch and filter,
// the follow step and the traced lines. Expected values are worked from the
// curve formulas and route geometry by hand (or by an independent script),
// never read back from the component.
using System.Collections;
using NUnit.Framework;
using NuvraEngine;

[TestFixture]
public class MotionTweenTests
{
    private RecordingSink sink;

    [SetUp]
    public void SetUp()
    {
        sink = new RecordingSink();
        EngineLog.Sink = sink;
    }

    [TearDown]
    public void TearDown() { EngineLog.Sink = null; }

    private static void Near(float expected, float actual, string what)
    {
        if (float.IsNaN(expected)) { Assert.IsNaN(actual, what); return; }
        Assert.AreEqual(expected, actual, 1e-4 * System.Math.Max(1.0, System.Math.Abs(expected)), what);
    }

    // From 2 to 10 at t = 0, 0.5, 1 and 1.5.
    [TestCase(MotionTween.EaseKind.QuadIn, 2.0f, 4.0f, 10.0f, 20.0f)]
    [TestCase(MotionTween.EaseKind.QuadOut, 2.0f, 8.0f, 10.0f, 8.0f)]
    [TestCase(MotionTween.EaseKind.QuadInOut, 2.0f, 6.0f, 10.0f, 6.0f)]
    [TestCase(MotionTween.EaseKind.CubicIn, 2.0f, 3.0f, 10.0f, 29.0f)]
    [TestCase(MotionTween.EaseKind.CubicOut, 2.0f, 9.0f, 10.0f, 11.0f)]
    [TestCase(MotionTween.EaseKind.CubicInOut, 2.0f, 6.0f, 10.0f, 14.0f)]
    [TestCase(MotionTween.EaseKind.QuartIn, 2.0f, 2.5f, 10.0f, 42.5f)]
    [TestCase(MotionTween.EaseKind.QuartOut, 2.0f, 9.5f, 10.0f, 9.5f)]
    [TestCase(MotionTween.EaseKind.QuartInOut, 2.0f, 6.0f, 10.0f, 6.0f)]
    [TestCase(MotionTween.EaseKind.QuintIn, 2.0f, 2.25f, 10.0f, 62.75f)]
    [TestCase(MotionTween.EaseKind.QuintOut, 2.0f, 9.75f, 10.0f, 10.25f)]
    [TestCase(MotionTween.EaseKind.QuintInOut, 2.0f, 6.0f, 10.0f, 14.0f)]
    [TestCase(MotionTween.EaseKind.SineIn, 2.0f, 4.34315f, 10.0f, 15.65685f)]
    [TestCase(MotionTween.EaseKind.SineOut, 2.0f, 7.65685f, 10.0f, 7.65685f)]
    [TestCase(MotionTween.EaseKind.SineInOut, 2.0f, 6.0f, 10.0f, 6.0f)]
    [TestCase(MotionTween.EaseKind.ExpoIn, 2.00781f, 2.25f, 10.0f, 258.0f)]
    [TestCase(MotionTween.EaseKind.ExpoOut, 2.0f, 9.75f, 9.99219f, 9.99976f)]
    [TestCase(MotionTween.EaseKind.ExpoInOut, 2.00391f, 6.0f, 9.99609f, 10.0f)]
    [TestCase(MotionTween.EaseKind.CircIn, 2.0f, 3.0718f, 10.0f, float.NaN)]
    [TestCase(MotionTween.EaseKind.CircOut, 2.0f, 8.9282f, 10.0f, 8.9282f)]
    [TestCase(MotionTween.EaseKind.CircInOut, 2.0f, 6.0f, 10.0f, 6.0f)]
    [TestCase(MotionTween.EaseKind.Linear, 2.0f, 6.0f, 10.0f, 10.0f)]
    [TestCase(MotionTween.EaseKind.Spring, 2.0f, 10.40813f, 10.0f, 10.0f)]
    [TestCase(MotionTween.EaseKind.BounceIn, 2.0f, 3.875f, 10.0f, -5.125f)]
    [TestCase(MotionTween.EaseKind.BounceOut, 2.0f, 8.125f, 10.0f, 27.875f)]
    [TestCase(MotionTween.EaseKind.BounceInOut, 2.0f, 6.0f, 10.0f, 43.0f)]
    [TestCase(MotionTween.EaseKind.BackIn, 2.0f, 1.29842f, 10.0f, 44.31422f)]
    [TestCase(MotionTween.EaseKind.BackOut, 2.0f, 10.70158f, 10.0f, 16.10474f)]
    [TestCase(MotionTween.EaseKind.BackInOut, 2.0f, 6.0f, 10.0f, 34.75928f)]
    [TestCase(MotionTween.EaseKind.ElasticIn, 2.0f, 1.875f, 10.0f, -126.0f)]
    [TestCase(MotionTween.EaseKind.ElasticOut, 2.0f, 10.125f, 10.0f, 9.99976f)]
    [TestCase(MotionTween.EaseKind.ElasticInOut, 2.0f, 6.0f, 10.0f, 10.0f)]
    public void EveryCurveAtItsEndsMiddleAndBeyond(MotionTween.EaseKind kind, float at0, float atHalf, float at1, float atOneAndHalf)
    {
        MotionTween.EaseCurve curve = MotionTween.CurveOf(kind);
        Near(at0, curve(2f, 10f, 0f), kind + " at 0");
        Near(atHalf, curve(2f, 10f, 0.5f), kind + " at 0.5");
        Near(at1, curve(2f, 10f, 1f), kind + " at 1");
        Near(atOneAndHalf, curve(2f, 10f, 1.5f), kind + " at 1.5");
    }

    [Test]
    public void ExponentialCurvesMissTheirEndsByAThousandAndTwentyFourthAndBackInDips()
    {
        Assert.AreEqual(2f + 8f / 1024f, MotionTween.CurveExpoIn(2f, 10f, 0f), 1e-6);
        Assert.AreEqual(10f - 8f / 1024f, MotionTween.CurveExpoOut(2f, 10f, 1f), 1e-6);
        Assert.AreEqual(2f, MotionTween.CurveElasticIn(2f, 10f, 0f), "the elastic curves hit their ends exactly");
        Assert.AreEqual(10f, MotionTween.CurveElasticOut(2f, 10f, 1f));
        Assert.Less(MotionTween.CurveBackIn(0f, 10f, 0.3f), 0f, "back-in goes below its start first");
        Assert.IsNull(MotionTween.CurveOf(MotionTween.EaseKind.Jolt), "the jolt kind has no curve");
        Assert.IsNull(MotionTween.CurveOf((MotionTween.EaseKind)40));
    }

    [TestCase(350f, 10f, 0.5f, 360f)]
    [TestCase(10f, 350f, 0.5f, 0f)]
    [TestCase(10f, 350f, 1f, -10f)]
    [TestCase(350f, 10f, 1f, 370f)]
    [TestCase(0f, 180f, 1f, 180f)]
    [TestCase(0f, 181f, 1f, -179f)]
    [TestCase(90f, 45f, 0.5f, 67.5f)]
    public void AnglesTurnTheShortWayAcrossThreeSixty(float s, float e, float t, float expected)
    {
        Assert.AreEqual(expected, MotionTween.CurveAngle(s, e, t), 1e-4);
    }

    [TestCase(1f, 0.05f, 0.61237f)]
    [TestCase(1f, 0.15f, 0f)]
    [TestCase(1f, 0.075f, 0.59460f)]
    [TestCase(3f, 0f, 0f)]
    [TestCase(3f, 1f, 0f)]
    public void TheJoltWaveDecaysWithAPeriodOfThreeTenths(float amplitude, float t, float expected)
    {
        Assert.AreEqual(expected, MotionTween.JoltWave(amplitude, t), 1e-4);
    }

    // ---- routes ------------------------------------------------------------

    private static readonly Vector3[] Straight = { new Vector3(0, 0, 0), new Vector3(10, 0, 0) };

    [Test]
    public void ControlPointsMirrorTheEndsOrCloseTheLoop()
    {
        Assert.AreEqual(new[] { new Vector3(-10, 0, 0), new Vector3(0, 0, 0), new Vector3(10, 0, 0), new Vector3(20, 0, 0) },
            MotionTween.RouteControlPoints(Straight));
        Vector3[] square = { new Vector3(0, 0, 0), new Vector3(10, 0, 0), new Vector3(10, 10, 0), new Vector3(0, 10, 0), new Vector3(0, 0, 0) };
        Vector3[] c = MotionTween.RouteControlPoints(square);
        Assert.AreEqual(new Vector3(0, 10, 0), c[0], "a closed route leaves the joint the way it arrived");
        Assert.AreEqual(new Vector3(10, 0, 0), c[6]);
        Assert.AreEqual(new Vector3(0, 0, 0), square[0], "the input is not changed");
    }

    [TestCase(0f, 0f)]
    [TestCase(0.5f, 5f)]
    [TestCase(1f, 10f)]
    [TestCase(1.1f, 11f)]
    public void APointAtAFractionOfAStraightRoute(float t, float x)
    {
        Vector3 p = MotionTween.RoutePointAt(Straight, t);
        Assert.AreEqual(x, p.x, 1e-4);
        Assert.AreEqual(0f, p.y, 1e-6);
    }

    [Test]
    public void SectionsShareTheFractionEquallyAndLengthsSumTwentyChordsAPoint()
    {
        Vector3[] bend = { new Vector3(0, 0, 0), new Vector3(10, 0, 0), new Vector3(10, 10, 0) };
        Assert.AreEqual(new Vector3(10, 0, 0), MotionTween.RoutePointAt(bend, 0.5f));
        Assert.AreEqual(new Vector3(10, 10, 0), MotionTween.RoutePointAt(bend, 1f));
        Assert.AreEqual(10f, MotionTween.RouteLength(Straight), 1e-3);
        float bent = MotionTween.RouteLength(bend);
        Assert.That(bent, Is.GreaterThan(19f).And.LessThan(20f * 1.2f), "a little more than the two legs' chords");
    }

    [Test]
    public void ARouteCurveKeepsItsOwnCopyOfThePoints()
    {
        Vector3[] c = MotionTween.RouteControlPoints(Straight);
        MotionTween.RouteCurve curve = new MotionTween.RouteCurve(c);
        c[1] = new Vector3(9, 9, 9);
        Assert.AreEqual(new Vector3(0, 0, 0), curve.PointAt(0f));
        Assert.AreEqual(new Vector3(5, 0, 0), curve.PointAt(0.5f));
    }

    [Test]
    public void FractionsBelowZeroAndRoutesOfFewerThanTwoPointsAnswerTheFirstPoint()
    {
        Assert.AreEqual(new Vector3(0, 0, 0), MotionTween.RoutePointAt(Straight, -0.1f));
        Assert.AreEqual(new Vector3(3, 4, 5), MotionTween.RoutePointAt(new[] { new Vector3(3, 4, 5) }, 0.5f));
        Assert.AreEqual(Vector3.zero, MotionTween.RoutePointAt(new Vector3[0], 0.5f));
        Assert.AreEqual(0f, MotionTween.RouteLength(new[] { new Vector3(3, 4, 5) }));
        Assert.AreEqual(4, sink.Count("error:"), "each refusal is logged");
    }

    // ---- argument tables -----------------------------------------------------

    [Test]
    public void MakeArgsPairsKeysWithValuesAndRefusesAnOddCount()
    {
        Hashtable t = MotionTween.MakeArgs("span", 2f, "onstep", "Step");
        Assert.AreEqual(new object[] { 2, 2f, "Step" }, new object[] { t.Count, t["span"], t["onstep"] });
        Assert.AreEqual(0, MotionTween.MakeArgs().Count);
        Assert.IsNull(MotionTween.MakeArgs("span", 1f, "wait"));
        Assert.AreEqual(1, sink.Count("error:"));
        Assert.Throws<System.ArgumentException>(delegate { MotionTween.MakeArgs("span", 1f, "span", 2f); }, "a key twice");
    }

    [Test]
    public void NormalisingLowersKeysAndTurnsNumbersIntoFloatsInTheCallersTable()
    {
        Hashtable given = MotionTween.MakeArgs("Span", 2, "WAIT", 0.25, "OnStep", "Step", "quantity", new Vector3(1, 2, 3));
        Hashtable n = MotionTween.NormalizeArgs(given);
        Assert.AreEqual(new object[] { 2f, 0.25f, "Step", new Vector3(1, 2, 3) }, new object[] { n["span"], n["wait"], n["onstep"], n["quantity"] });
        Assert.IsInstanceOf<float>(n["span"]);
        Assert.IsInstanceOf<float>(given["Span"], "the caller's own table is converted as well");
        Assert.IsFalse(n.ContainsKey("Span"));
        Assert.AreNotSame(given, n);
    }

    [Test]
    public void KeysThatDifferOnlyInCaseAreRefusedBeforeAnyChange()
    {
        Hashtable given = MotionTween.MakeArgs("span", 1, "SPAN", 2);
        Assert.Throws<System.ArgumentException>(delegate { MotionTween.NormalizeArgs(given); });
        Assert.IsInstanceOf<int>(given["span"], "nothing was converted");
    }

    [TestCase("Linear", MotionTween.EaseKind.Linear, 0)]
    [TestCase("lInEaR", MotionTween.EaseKind.Linear, 0)]
    [TestCase("backout", MotionTween.EaseKind.BackOut, 0)]
    [TestCase("16", MotionTween.EaseKind.ExpoOut, 1)]
    [TestCase("21", MotionTween.EaseKind.ExpoOut, 1)]
    [TestCase(" Linear", MotionTween.EaseKind.ExpoOut, 1)]
    [TestCase("Linear, QuadIn", MotionTween.EaseKind.ExpoOut, 1)]
    [TestCase("glide", MotionTween.EaseKind.ExpoOut, 1)]
    [TestCase("", MotionTween.EaseKind.ExpoOut, 1)]
    public void CurvesAreNamedByTheirMembersOnly(string text, MotionTween.EaseKind expected, int warnings)
    {
        Assert.AreEqual(expected, MotionTween.ReadEnumeration(MotionTween.MakeArgs("curve", text), "curve", MotionTween.Defaults.easeKind));
        Assert.AreEqual(warnings, sink.Count("warn:"));
    }

    [Test]
    public void AbsentKeysGiveTheirDefaultsAndANumberIsNoMember()
    {
        Hashtable none = new Hashtable();
        Assert.AreEqual(MotionTween.LoopKind.None, MotionTween.ReadEnumeration(none, "repeat", MotionTween.LoopKind.None));
        Assert.AreEqual(Space.Self, MotionTween.ReadEnumeration(none, "movespace", MotionTween.Defaults.moveSpace), "moves are in the object's own axes by default");
        Assert.AreEqual(0, sink.Count("warn:"));
        Hashtable numbered = MotionTween.NormalizeArgs(MotionTween.MakeArgs("repeat", 1));
        Assert.AreEqual(MotionTween.LoopKind.None, MotionTween.ReadEnumeration(numbered, "repeat", MotionTween.LoopKind.None));
        Assert.AreEqual(1, sink.Count("warn:"), "a float repeat is neither the enumeration nor a name");
        Hashtable given = MotionTween.MakeArgs("repeat", MotionTween.LoopKind.Restart, "movespace", "world");
        Assert.AreEqual(MotionTween.LoopKind.Restart, MotionTween.ReadEnumeration(given, "repeat", MotionTween.LoopKind.None));
        Assert.AreEqual(Space.World, MotionTween.ReadEnumeration(given, "movespace", MotionTween.Defaults.moveSpace));
        Assert.AreEqual(Space.Self, MotionTween.ReadEnumeration(MotionTween.MakeArgs("movespace", "Local"), "movespace", Space.World));
    }

    [Test]
    public void IdsAreFifteenCharactersAndDiffer()
    {
        string a = MotionTween.NewTweenId(), b = MotionTween.NewTweenId();
        Assert.AreEqual(15, a.Length);
        Assert.AreNotEqual(a, b);
    }

    [Test]
    public void BoxedFloatsOfTheSameValueAreEqualTablesButNotTheSameBox()
    {
        object x = 2f, y = 2f;
        Assert.IsFalse(x == y, "reference comparison of boxes finds no duplicate");
        Assert.IsTrue(object.Equals(x, y));
    }

    // ---- the entry points' tables, as they would start ------------------------

    private static Hashtable Started(System.Action start)
    {
        Hashtable seen = null;
        MotionTween.startRecorder = delegate(GameObject o, Hashtable t) { seen = t; };
        try { start(); }
        finally { MotionTween.startRecorder = null; }
        return seen;
    }

    [Test]
    public void ValueTweensPickTheirMethodByTheOriginsTypeAndDefaultToLinear()
    {
        object[][] rows =
        {
            new object[] { 3, "scalar" }, new object[] { 1.5, "scalar" }, new object[] { new Vector2(1, 2), "planar" },
            new object[] { new Vector3(1, 2, 3), "spatial" }, new object[] { new Rect(0, 0, 1, 1), "region" },
            new object[] { new Color(1, 0, 0, 1), "tint" },
        };
        foreach (object[] row in rows)
        {
            Hashtable t = Started(delegate { MotionTween.TweenValue(null, MotionTween.MakeArgs("origin", row[0], "target", row[0], "onstep", "S")); });
            Assert.AreEqual(new object[] { "feed", row[1], MotionTween.EaseKind.Linear }, new object[] { t["kind"], t["method"], t["curve"] }, row[0].ToString());
            Assert.AreEqual(15, ((string)t["uid"]).Length);
        }
        Assert.IsNull(Started(delegate { MotionTween.TweenValue(null, MotionTween.MakeArgs("origin", 0f, "target", 1f)); }), "no onstep");
        Assert.IsNull(Started(delegate { MotionTween.TweenValue(null, MotionTween.MakeArgs("origin", "a", "target", "b", "onstep", "S")); }), "a text origin");
        Assert.AreEqual(2, sink.Count("error:"));
        Hashtable curved = Started(delegate { MotionTween.TweenValue(null, MotionTween.MakeArgs("origin", 0f, "target", 1f, "onstep", "S", "curve", "BackOut")); });
        Assert.AreEqual("BackOut", curved["curve"], "a given curve stays");
    }

    [Test]
    public void EntryPointsWriteTheirKindAndMethodOverTheCallers()
    {
        Hashtable jolt = Started(delegate { MotionTween.JoltLocation(null, MotionTween.MakeArgs("quantity", Vector3.one, "curve", "BackOut", "kind", "feed")); });
        Assert.AreEqual(new object[] { "jolt", "location", MotionTween.EaseKind.Jolt }, new object[] { jolt["kind"], jolt["method"], jolt["curve"] });
        Hashtable shake = Started(delegate { MotionTween.JitterLocation(null, new Vector3(1, 0, 0), 0.5f); });
        Assert.AreEqual(new object[] { "jitter", "location", new Vector3(1, 0, 0), 0.5f }, new object[] { shake["kind"], shake["method"], shake["quantity"], shake["span"] });
        Hashtable warm = Started(delegate { MotionTween.Warmup(null); });
        Assert.AreEqual(new object[] { "translate", "relative", Vector3.zero, 0f }, new object[] { warm["kind"], warm["method"], warm["quantity"], warm["span"] });
        Hashtable sound = Started(delegate { MotionTween.SoundToward(null, 0.5f, 2f, 1f); });
        Assert.AreEqual(new object[] { "sound", "target", 0.5f, 2f, MotionTween.EaseKind.Linear }, new object[] { sound["kind"], sound["method"], sound["loudness"], sound["tone"], sound["curve"] });
    }

    // ---- kinds -----------------------------------------------------------------

    [TestCase("translate", "relative", false, "BuildTranslateOffsetEnds", "ApplyTranslateOffset")]
    [TestCase("translate", "additive", false, "BuildTranslateOffsetEnds", "ApplyTranslateOffset")]
    [TestCase("translate", "target", false, "BuildTranslateTargetEnds", "ApplyTranslateTarget")]
    [TestCase("translate", "target", true, "BuildRouteEnds", "ApplyRoute")]
    [TestCase("size", "relative", false, "BuildSizeRelativeEnds", "ApplySize")]
    [TestCase("size", "additive", false, "BuildSizeAdditiveEnds", "ApplySize")]
    [TestCase("turn", "additive", false, "BuildTurnAdditiveEnds", "ApplyTurnOffset")]
    [TestCase("turn", "relative", false, "BuildTurnRelativeEnds", "ApplyTurnOffset")]
    [TestCase("turn", "target", false, "BuildTurnTargetEnds", "ApplyTurnTarget")]
    [TestCase("jitter", "size", false, "BuildJitterSizeEnds", "ApplyJitterSize")]
    [TestCase("jolt", "size", false, "BuildJoltSizeEnds", "ApplyJoltSize")]
    [TestCase("jolt", "orientation", false, "BuildJoltOrientationEnds", "ApplyJoltOrientation")]
    [TestCase("feed", "region", false, "BuildRegionFeedEnds", "ApplyRegionFeed")]
    [TestCase("oneshot", null, false, "BuildOneShotEnds", "ApplyOneShot")]
    [TestCase("oneshot", "whatever", false, "BuildOneShotEnds", "ApplyOneShot")]
    [TestCase("Translate", "target", false, null, null)]
    [TestCase("translate", "Target", false, null, null)]
    [TestCase("translate", null, false, null, null)]
    [TestCase("spin", "target", false, null, null)]
    [TestCase(null, "target", false, null, null)]
    public void KindsAndMethodsPickTheirSteps(string kind, string method, bool route, string generation, string apply)
    {
        string g, a;
        Assert.AreEqual(generation != null, MotionTween.TryResolveSteps(kind, method, route, out g, out a));
        Assert.AreEqual(new[] { generation, apply }, new[] { g, a });
    }

    [TestCase("translate", "target", "translate", true)]
    [TestCase("translate", "additive", "TRANSLATE", true)]
    [TestCase("translate", "additive", "translateadditive", true)]
    [TestCase("translate", "target", "translateadditive", false)]
    [TestCase("translate", "target", "translatetargetandmore", false)]
    [TestCase("oneshot", null, "oneshot", true)]
    [TestCase("size", "target", "", true)]
    public void TheKindFilterComparesTheStartOfKindAndMethod(string kind, string method, string filter, bool passes)
    {
        Assert.AreEqual(passes, MotionTween.PassesKindFilter(kind, method, filter));
    }

    // ---- follow functions ------------------------------------------------------

    [TestCase(0.05f, 0.85487f)]
    [TestCase(0.0075f, 0.15312f)]
    [TestCase(0f, 0.0001f)]
    public void AFollowStepAtSixtyFramesCoversAFixedShare(float smoothTime, float left)
    {
        float step = MotionTween.DampStep(1f, 0f, smoothTime, 1f / 60f);
        if (smoothTime == 0f) Assert.That(step, Is.GreaterThanOrEqualTo(0f).And.LessThan(left), "practically on the target");
        else Assert.AreEqual(left, step, 1e-4);
        Assert.AreEqual(0.2f + 0.8f * (1f - 0.85487f), MotionTween.DampAngleStep(0.2f, 1f, 0.05f, 1f / 60f), 1e-4, "close values step as plain ones");
        Assert.That(MotionTween.DampAngleStep(350f, 10f, 0.05f, 1f / 60f), Is.GreaterThan(350f), "up through 360, the short way");
    }

    // ---- tracing ---------------------------------------------------------------

    [Test]
    public void TracedLinesAndRoutesAreTheirSegments()
    {
        Assert.AreEqual(0, MotionTween.TracedSegments(new Vector3[0], false).Length);
        Vector3[] lines = MotionTween.TracedSegments(new[] { Vector3.zero, Vector3.one, 2 * Vector3.one }, false);
        Assert.AreEqual(new[] { Vector3.zero, Vector3.one, Vector3.one, 2 * Vector3.one }, lines, "two segments between neighbours");
        Vector3[] route = MotionTween.TracedSegments(Straight, true);
        Assert.AreEqual(80, route.Length, "twenty chords a point");
        Assert.AreEqual(new Vector3(10, 0, 0), route[78], "the last chord starts at the route's end");
        MotionTween.TraceLineEditor(new[] { Vector3.zero, Vector3.one, Vector3.up, Vector3.right });
        Assert.AreEqual(3, sink.Count("error:"), "the editor's form logs one error a segment and draws nothing");
    }
}
