// Kinds and methods: the dispatch that picks a tween's generation and apply
// steps, and the generation steps, which read the table and the object once
// when a run first begins and fill the start and end stores.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public partial class MotionTween
{
    private static Dictionary<string, int> kindTable;
    private static readonly Dictionary<string, Dictionary<string, int>> methodTables = new Dictionary<string, Dictionary<string, int>>();

    private static readonly string[][] MethodNames =
    {
        new[] { "feed", "scalar", "0", "planar", "1", "spatial", "2", "tint", "3", "region", "4" },
        new[] { "tint", "target", "0" },
        new[] { "sound", "target", "0" },
        new[] { "translate", "target", "0", "relative", "1", "additive", "1" },
        new[] { "size", "target", "0", "relative", "1", "additive", "2" },
        new[] { "turn", "target", "0", "additive", "1", "relative", "2" },
        new[] { "jitter", "location", "0", "size", "1", "orientation", "2" },
        new[] { "jolt", "location", "0", "orientation", "1", "size", "2" },
        new[] { "face", "target", "0" },
    };

    private static readonly string[] KindNames = { "feed", "tint", "sound", "translate", "size", "turn", "jitter", "jolt", "face", "oneshot" };

    private static int KindIndex(string kind)
    {
        if (kindTable == null)
        {
            Dictionary<string, int> table = new Dictionary<string, int>(StringComparer.Ordinal);
            for (int i = 0; i < KindNames.Length; i++) table[KindNames[i]] = i;
            kindTable = table;
        }
        int index;
        return kindTable.TryGetValue(kind, out index) ? index : -1;
    }

    private static int MethodIndex(int kind, string method)
    {
        string[] row = MethodNames[kind];
        Dictionary<string, int> table;
        if (!methodTables.TryGetValue(row[0], out table))
        {
            table = new Dictionary<string, int>(StringComparer.Ordinal);
            for (int i = 1; i < row.Length; i += 2) table[row[i]] = int.Parse(row[i + 1], System.Globalization.CultureInfo.InvariantCulture);
            methodTables[row[0]] = table;
        }
        int index;
        return table.TryGetValue(method, out index) ? index : -1;
    }

    // The generation and apply steps of a kind and method, or false when
    // either name is unknown. Names are compared exactly.
    public static bool TryResolveSteps(string kind, string method, bool hasRoute, out string generation, out string apply)
    {
        generation = apply = null;
        if (kind == null) return false;
        int k = KindIndex(kind);
        if (k < 0) return false;
        int m = 0;
        if (kind != "oneshot")
        {
            if (method == null) return false;
            m = MethodIndex(k, method);
            if (m < 0) return false;
        }
        string[] pair = StepPair(k, m, hasRoute);
        generation = pair[0];
        apply = pair[1];
        return true;
    }

    private static string[] StepPair(int kind, int method, bool hasRoute)
    {
        switch (kind)
        {
            case 0:
                string[] feeds = { "Scalar", "Planar", "Spatial", "Tint", "Region" };
                return new[] { "Build" + feeds[method] + "FeedEnds", "Apply" + feeds[method] + "Feed" };
            case 1: return new[] { "BuildTintEnds", "ApplyTint" };
            case 2: return new[] { "BuildSoundEnds", "ApplySound" };
            case 3:
                if (method == 0) return hasRoute ? new[] { "BuildRouteEnds", "ApplyRoute" } : new[] { "BuildTranslateTargetEnds", "ApplyTranslateTarget" };
                return new[] { "BuildTranslateOffsetEnds", "ApplyTranslateOffset" };
            case 4:
                string[] sizes = { "BuildSizeTargetEnds", "BuildSizeRelativeEnds", "BuildSizeAdditiveEnds" };
                return new[] { sizes[method], "ApplySize" };
            case 5:
                if (method == 0) return new[] { "BuildTurnTargetEnds", "ApplyTurnTarget" };
                return new[] { method == 1 ? "BuildTurnAdditiveEnds" : "BuildTurnRelativeEnds", "ApplyTurnOffset" };
            case 6:
                string[] jitters = { "Location", "Size", "Orientation" };
                return new[] { "BuildJitter" + jitters[method] + "Ends", "ApplyJitter" + jitters[method] };
            case 7:
                string[] jolts = { "Location", "Orientation", "Size" };
                return new[] { "BuildJolt" + jolts[method] + "Ends", "ApplyJolt" + jolts[method] };
            case 8: return new[] { "BuildFaceEnds", "ApplyFace" };
            default: return new[] { "BuildOneShotEnds", "ApplyOneShot" };
        }
    }

    private static readonly Dictionary<string, Action<MotionTween>> Steps = new Dictionary<string, Action<MotionTween>>
    {
        { "BuildScalarFeedEnds", t => t.BuildScalarFeedEnds() }, { "ApplyScalarFeed", t => t.ApplyScalarFeed() },
        { "BuildPlanarFeedEnds", t => t.BuildPlanarFeedEnds() }, { "ApplyPlanarFeed", t => t.ApplyPlanarFeed() },
        { "BuildSpatialFeedEnds", t => t.BuildSpatialFeedEnds() }, { "ApplySpatialFeed", t => t.ApplySpatialFeed() },
        { "BuildTintFeedEnds", t => t.BuildTintFeedEnds() }, { "ApplyTintFeed", t => t.ApplyTintFeed() },
        { "BuildRegionFeedEnds", t => t.BuildRegionFeedEnds() }, { "ApplyRegionFeed", t => t.ApplyRegionFeed() },
        { "BuildTintEnds", t => t.BuildTintEnds() }, { "ApplyTint", t => t.ApplyTint() },
        { "BuildSoundEnds", t => t.BuildSoundEnds() }, { "ApplySound", t => t.ApplySound() },
        { "BuildOneShotEnds", t => t.BuildOneShotEnds() }, { "ApplyOneShot", t => t.ApplyOneShot() },
        { "BuildRouteEnds", t => t.BuildRouteEnds() }, { "ApplyRoute", t => t.ApplyRoute() },
        { "BuildTranslateTargetEnds", t => t.BuildTranslateTargetEnds() }, { "ApplyTranslateTarget", t => t.ApplyTranslateTarget() },
        { "BuildTranslateOffsetEnds", t => t.BuildTranslateOffsetEnds() }, { "ApplyTranslateOffset", t => t.ApplyTranslateOffset() },
        { "BuildSizeTargetEnds", t => t.BuildSizeTargetEnds() }, { "BuildSizeRelativeEnds", t => t.BuildSizeRelativeEnds() },
        { "BuildSizeAdditiveEnds", t => t.BuildSizeAdditiveEnds() }, { "ApplySize", t => t.ApplySize() },
        { "BuildTurnTargetEnds", t => t.BuildTurnTargetEnds() }, { "ApplyTurnTarget", t => t.ApplyTurnTarget() },
        { "BuildTurnAdditiveEnds", t => t.BuildTurnAdditiveEnds() }, { "BuildTurnRelativeEnds", t => t.BuildTurnRelativeEnds() },
        { "ApplyTurnOffset", t => t.ApplyTurnOffset() },
        { "BuildFaceEnds", t => t.BuildFaceEnds() }, { "ApplyFace", t => t.ApplyFace() },
        { "BuildJitterLocationEnds", t => t.BuildJitterLocationEnds() }, { "ApplyJitterLocation", t => t.ApplyJitterLocation() },
        { "BuildJitterSizeEnds", t => t.BuildJitterSizeEnds() }, { "ApplyJitterSize", t => t.ApplyJitterSize() },
        { "BuildJitterOrientationEnds", t => t.BuildJitterOrientationEnds() }, { "ApplyJitterOrientation", t => t.ApplyJitterOrientation() },
        { "BuildJoltLocationEnds", t => t.BuildJoltLocationEnds() }, { "ApplyJoltLocation", t => t.ApplyJoltLocation() },
        { "BuildJoltOrientationEnds", t => t.BuildJoltOrientationEnds() }, { "ApplyJoltOrientation", t => t.ApplyJoltOrientation() },
        { "BuildJoltSizeEnds", t => t.BuildJoltSizeEnds() }, { "ApplyJoltSize", t => t.ApplyJoltSize() },
    };

    private void ResolveKind()
    {
        string generation, apply;
        if (!TryResolveSteps(kindName, methodName, arguments.ContainsKey("route"), out generation, out apply)) return;
        Steps[generation](this);
        Action<MotionTween> step = Steps[apply];
        kindStep = step;
        kindStepIndex = Array.IndexOf(DirectSteps, apply);
        applyStep = () => step(this);
        kindsApplyStep = applyStep;
    }

    // The kind's step and the applyStep ResolveKind made from it: while
    // applyStep is still that one, each frame makes the kind's step itself
    // (RunKindStep), rather than through the closure around it.
    private Action<MotionTween> kindStep;
    private ApplyStep kindsApplyStep;
    private int kindStepIndex = -1;

    // The steps of the moving kinds, which run every frame for as long as a
    // tween runs, in RunKindStep's order.
    private static readonly string[] DirectSteps =
    {
        "ApplyTranslateTarget", "ApplyTranslateOffset", "ApplyRoute", "ApplySize", "ApplyTurnTarget", "ApplyTurnOffset",
        "ApplyFace", "ApplyTint",
    };

    private void RunKindStep()
    {
        switch (kindStepIndex)
        {
            case 0: ApplyTranslateTarget(); break;
            case 1: ApplyTranslateOffset(); break;
            case 2: ApplyRoute(); break;
            case 3: ApplySize(); break;
            case 4: ApplyTurnTarget(); break;
            case 5: ApplyTurnOffset(); break;
            case 6: ApplyFace(); break;
            case 7: ApplyTint(); break;
            default: kindStep(this); break;
        }
    }

    // ---- shared reading rules ---------------------------------------------

    // A Transform (exactly) or a point under key; false for anything else.
    private bool TransformOrVector(string key, Func<Transform, Vector3> ofTransform, out Vector3 value)
    {
        object v = arguments[key];
        if (v != null && v.GetType() == typeof(Transform)) { value = ofTransform((Transform)v); return true; }
        if (v is Vector3) { value = (Vector3)v; return true; }
        value = Vector3.zero;
        return false;
    }

    // xpart, ypart and zpart, each combined with the matching component.
    private Vector3 ByParts(Vector3 start, Func<float, float, float> combine)
    {
        Vector3 r = start;
        if (Has("xpart")) r.x = combine(start.x, Arg<float>("xpart"));
        if (Has("ypart")) r.y = combine(start.y, Arg<float>("ypart"));
        if (Has("zpart")) r.z = combine(start.z, Arg<float>("zpart"));
        return r;
    }

    private static float SetPart(float start, float part) { return part; }

    private void ApplyPace(double distance)
    {
        if (Has("pace")) duration = (float)(Math.Abs(distance) / Arg<float>("pace"));
    }

    private static Vector3 ShortestWay(Vector3 start, Vector3 end)
    {
        return new Vector3(CurveAngle(start.x, end.x, 1f), CurveAngle(start.y, end.y, 1f), CurveAngle(start.z, end.z, 1f));
    }

    // ---- feed, tint, sound, oneshot ----------------------------------------

    private void BuildScalarFeedEnds()
    {
        floatStore = new float[3];
        floatStore[0] = Arg<float>("origin");
        floatStore[1] = Arg<float>("target");
        ApplyPace(floatStore[0] - (double)floatStore[1]);
    }

    private void BuildPlanarFeedEnds()
    {
        vec2Store = new Vector2[3];
        vec2Store[0] = Arg<Vector2>("origin");
        vec2Store[1] = Arg<Vector2>("target");
        ApplyPace(Vector3.Distance(new Vector3(vec2Store[0].x, vec2Store[0].y, 0f), new Vector3(vec2Store[1].x, vec2Store[1].y, 0f)));
    }

    private void BuildSpatialFeedEnds()
    {
        vec3Store = new Vector3[3];
        vec3Store[0] = Arg<Vector3>("origin");
        vec3Store[1] = Arg<Vector3>("target");
        ApplyPace(Vector3.Distance(vec3Store[0], vec3Store[1]));
    }

    private void BuildTintFeedEnds()
    {
        colorStore = new Color[1, 3];
        colorStore[0, 0] = Arg<Color>("origin");
        colorStore[0, 1] = Arg<Color>("target");
    }

    private void BuildRegionFeedEnds()
    {
        rectStore = new Rect[3];
        rectStore[0] = Arg<Rect>("origin");
        rectStore[1] = Arg<Rect>("target");
    }

    // The end colour of one row from tint, the channel keys and the alpha keys.
    private Color TintEnd(Color start)
    {
        Color end = start;
        if (Has("tint")) end = Arg<Color>("tint");
        else
        {
            if (Has("red")) end.r = Arg<float>("red");
            if (Has("green")) end.g = Arg<float>("green");
            if (Has("blue")) end.b = Arg<float>("blue");
            if (Has("opacity")) end.a = Arg<float>("opacity");
        }
        if (Has("quantity")) end.a = Arg<float>("quantity");
        else if (Has("fade")) end.a = Arg<float>("fade");
        return end;
    }

    private void BuildTintEnds()
    {
        Color[] starts = ReadColours(gameObject, colorProperty);
        if (starts == null) starts = new[] { new Color(0f, 0f, 0f, 0f) };
        colorStore = new Color[starts.Length, 3];
        for (int i = 0; i < starts.Length; i++)
        {
            colorStore[i, 0] = starts[i];
            colorStore[i, 1] = TintEnd(starts[i]);
        }
    }

    private object SpeakerOrOwnSource()
    {
        if (Has("speaker")) return arguments["speaker"];
        return SoundSourceOf(gameObject);
    }

    private void BuildSoundEnds()
    {
        soundSource = SpeakerOrOwnSource();
        if (soundSource == null)
        {
            EngineLog.LogError("MotionTween: a sound tween needs an audio source on " + gameObject.name + " or under \"speaker\"");
            Retire();
            return;
        }
        vec2Store = new Vector2[3];
        Vector2 level = SoundLevel(soundSource);
        vec2Store[0] = vec2Store[1] = level;
        if (Has("loudness")) vec2Store[1].x = Arg<float>("loudness");
        if (Has("tone")) vec2Store[1].y = Arg<float>("tone");
    }

    private void BuildOneShotEnds()
    {
        soundSource = SpeakerOrOwnSource();
        if (soundSource == null) soundSource = AddSoundSource(gameObject);
        AudioClip clip = Arg<AudioClip>("soundclip");
        Vector2 level = SoundLevel(soundSource);
        if (Has("tone")) level.y = Arg<float>("tone");
        if (Has("loudness")) level.x = Arg<float>("loudness");
        duration = PrepareOneShot(soundSource, clip, level);
    }

    // ---- translate -----------------------------------------------------

    private Vector3 OwnPosition { get { return useLocalSpace ? ownTransform.localPosition : ownTransform.position; } }

    private void Steering(Vector3 end)
    {
        if (Has("steer") && Arg<bool>("steer"))
        {
            arguments["focus"] = end;
            FocusGiven();
        }
    }

    private void BuildTranslateTargetEnds()
    {
        vec3Store = new Vector3[3];
        vec3Store[0] = vec3Store[1] = OwnPosition;
        Vector3 end;
        if (Has("location")) { if (TransformOrVector("location", t => t.position, out end)) vec3Store[1] = end; }
        else vec3Store[1] = ByParts(vec3Store[0], SetPart);
        Steering(vec3Store[1]);
        ApplyPace(Vector3.Distance(vec3Store[0], vec3Store[1]));
    }

    private void BuildTranslateOffsetEnds()
    {
        vec3Store = new Vector3[6];
        vec3Store[0] = vec3Store[1] = vec3Store[3] = ownTransform.position;
        vec3Store[4] = ownTransform.eulerAngles;
        if (Has("quantity")) vec3Store[1] = vec3Store[0] + Arg<Vector3>("quantity");
        else vec3Store[1] = ByParts(vec3Store[0], (s, p) => s + p);
        Steering(vec3Store[1]);
        ApplyPace(Vector3.Distance(vec3Store[0], vec3Store[1]));
    }

    private void BuildRouteEnds()
    {
        object value = arguments["route"];
        Vector3[] points;
        if (value is Vector3[]) points = (Vector3[])((Vector3[])value).Clone();
        else points = PointsOf(TakeValue<Transform[]>(arguments, "route") ?? new Transform[0]);
        if (points.Length < 2)
        {
            EngineLog.LogError("MotionTween: a route move needs at least two route points, not " + points.Length);
            Retire();
            return;
        }
        Vector3 here = ownTransform.position;
        bool join = here != points[0] && !(Has("joinpath") && !Arg<bool>("joinpath"));
        int first = join ? 2 : 1;
        vec3Store = new Vector3[points.Length + first + 1];
        if (join) vec3Store[1] = here;
        Array.Copy(points, 0, vec3Store, first, points.Length);
        int last = vec3Store.Length - 1;
        vec3Store[0] = vec3Store[1] + (vec3Store[1] - vec3Store[2]);
        vec3Store[last] = vec3Store[last - 1] + (vec3Store[last - 1] - vec3Store[last - 2]);
        if (vec3Store[1] == vec3Store[last - 1])
        {
            vec3Store[0] = vec3Store[last - 2];
            vec3Store[last] = vec3Store[2];
        }
        routeCurve = new RouteCurve(vec3Store);
        if (Has("pace")) ApplyPace(RouteLength(vec3Store));
    }

    // ---- size, turn, face ------------------------------------------------

    private void BuildSizeTargetEnds()
    {
        vec3Store = new Vector3[3];
        vec3Store[0] = vec3Store[1] = ownTransform.localScale;
        Vector3 end;
        if (Has("size")) { if (TransformOrVector("size", t => t.localScale, out end)) vec3Store[1] = end; }
        else vec3Store[1] = ByParts(vec3Store[0], SetPart);
        ApplyPace(Vector3.Distance(vec3Store[0], vec3Store[1]));
    }

    private void BuildSizeRelativeEnds()
    {
        vec3Store = new Vector3[3];
        vec3Store[0] = vec3Store[1] = ownTransform.localScale;
        if (Has("quantity")) vec3Store[1] = Vector3.Scale(vec3Store[1], Arg<Vector3>("quantity"));
        else vec3Store[1] = ByParts(vec3Store[0], (s, p) => s * p);
        ApplyPace(Vector3.Distance(vec3Store[0], vec3Store[1]));
    }

    private void BuildSizeAdditiveEnds()
    {
        vec3Store = new Vector3[3];
        vec3Store[0] = vec3Store[1] = ownTransform.localScale;
        if (Has("quantity")) vec3Store[1] = vec3Store[1] + Arg<Vector3>("quantity");
        else vec3Store[1] = ByParts(vec3Store[0], (s, p) => s + p);
        ApplyPace(Vector3.Distance(vec3Store[0], vec3Store[1]));
    }

    private void BuildTurnTargetEnds()
    {
        vec3Store = new Vector3[3];
        vec3Store[0] = vec3Store[1] = useLocalSpace ? ownTransform.localEulerAngles : ownTransform.eulerAngles;
        Vector3 end;
        if (Has("orientation")) { if (TransformOrVector("orientation", t => t.eulerAngles, out end)) vec3Store[1] = end; }
        else vec3Store[1] = ByParts(vec3Store[0], SetPart);
        vec3Store[1] = ShortestWay(vec3Store[0], vec3Store[1]);
        ApplyPace(Vector3.Distance(vec3Store[0], vec3Store[1]));
    }

    private void BuildTurnOffsetEnds(float unit)
    {
        vec3Store = new Vector3[4];
        vec3Store[0] = vec3Store[1] = vec3Store[3] = ownTransform.eulerAngles;
        if (Has("quantity")) vec3Store[1] = vec3Store[0] + unit * Arg<Vector3>("quantity");
        else vec3Store[1] = ByParts(vec3Store[0], (s, p) => s + unit * p);
        ApplyPace(Vector3.Distance(vec3Store[0], vec3Store[1]));
    }

    private void BuildTurnAdditiveEnds() { BuildTurnOffsetEnds(1f); }
    private void BuildTurnRelativeEnds() { BuildTurnOffsetEnds(360f); }

    private static Vector3 KeepAxis(string axis, Vector3 start, Vector3 turned)
    {
        switch (axis)
        {
            case "xpart": return new Vector3(turned.x, start.y, start.z);
            case "ypart": return new Vector3(start.x, turned.y, start.z);
            case "zpart": return new Vector3(start.x, start.y, turned.z);
            default: return turned;
        }
    }

    private static Vector3 UpOf(Hashtable args)
    {
        object up = args.ContainsKey("upward") ? args["upward"] : null;
        return up is Vector3 ? (Vector3)up : Defaults.upVector;
    }

    private static void LookAtFocus(Transform self, object focus, Vector3 up)
    {
        if (focus != null && focus.GetType() == typeof(Transform)) self.LookAt((Transform)focus, up);
        else if (focus is Vector3) self.LookAt((Vector3)focus, up);
    }

    private void BuildFaceEnds()
    {
        vec3Store = new Vector3[3];
        vec3Store[0] = vec3Store[1] = ownTransform.eulerAngles;
        if (!Has("focus"))
        {
            EngineLog.LogError("MotionTween: a face tween needs a \"focus\"");
            Retire();
            return;
        }
        LookAtFocus(ownTransform, arguments["focus"], UpOf(arguments));
        vec3Store[1] = ownTransform.eulerAngles;
        ownTransform.eulerAngles = vec3Store[0];
        if (Has("spinaxis")) vec3Store[1] = KeepAxis(Arg<string>("spinaxis"), vec3Store[0], vec3Store[1]);
        vec3Store[1] = ShortestWay(vec3Store[0], vec3Store[1]);
        ApplyPace(Vector3.Distance(vec3Store[0], vec3Store[1]));
    }

    // ---- jitter, jolt ----------------------------------------------------

    private Vector3 Amount()
    {
        if (Has("quantity")) return Arg<Vector3>("quantity");
        return ByParts(Vector3.zero, SetPart);
    }

    private void BuildShakeEnds(int entries, Vector3 start)
    {
        vec3Store = new Vector3[entries];
        vec3Store[0] = start;
        vec3Store[1] = Amount();
    }

    private void BuildJitterLocationEnds() { BuildShakeEnds(3, OwnPosition); }
    private void BuildJitterSizeEnds() { BuildShakeEnds(3, ownTransform.localScale); }
    private void BuildJitterOrientationEnds() { BuildShakeEnds(3, ownTransform.eulerAngles); }

    private void BuildJoltLocationEnds()
    {
        BuildShakeEnds(5, ownTransform.position);
        vec3Store[4] = ownTransform.eulerAngles;
    }

    private void BuildJoltOrientationEnds() { BuildShakeEnds(4, ownTransform.eulerAngles); }
    private void BuildJoltSizeEnds() { BuildShakeEnds(3, ownTransform.localScale); }
}
