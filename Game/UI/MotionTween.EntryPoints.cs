// The entry points game code starts tweens with. Each full form normalises
// the caller's table, writes the kind and method (and a default curve where
// the kind has one), may put the object into its starting state at once
// (the return forms) and starts the tween; each short form builds a table
// from plain values and calls its full form.
using System.Collections;
using NuvraEngine;

public partial class MotionTween
{
    private static Hashtable Complete(Hashtable args, string kind, string method)
    {
        args["kind"] = kind;
        if (method != null) args["method"] = method;
        return args;
    }

    private static void CurveOrLinear(Hashtable args)
    {
        if (!args.ContainsKey("curve")) args["curve"] = EaseKind.Linear;
    }

    private static void Launch(GameObject target, Hashtable args, string kind, string method)
    {
        StartTween(target, Complete(NormalizeArgs(args), kind, method));
    }

    // The game object of a component, or the object itself. Outside the
    // engine (the game's tests under plain mono) a component has no object
    // to ask for, and the answer is null.
    public static GameObject ObjectOf(object target)
    {
        GameObject o = target as GameObject;
        if (o != null) return o;
        Component c = target as Component;
        if (ReferenceEquals(c, null)) return null;
        try { return c.gameObject; }
        catch (System.MissingMethodException) { return null; }
    }

    // ---- values ------------------------------------------------------------

    public static void TweenValue(GameObject target, Hashtable args)
    {
        if (args == null) return;
        args = NormalizeArgs(args);
        if (!args.ContainsKey("onstep") || !args.ContainsKey("origin") || !args.ContainsKey("target"))
        {
            EngineLog.LogError("MotionTween: a value tween needs \"onstep\", \"origin\" and \"target\"");
            return;
        }
        object origin = args["origin"];
        string method;
        if (origin is Vector2) method = "planar";
        else if (origin is Vector3) method = "spatial";
        else if (origin is Rect) method = "region";
        else if (origin is float) method = "scalar";
        else if (origin is Color) method = "tint";
        else
        {
            EngineLog.LogError("MotionTween: a value tween runs over a float, Vector2, Vector3, Color or Rect, not " + (origin == null ? "nothing" : origin.GetType().Name));
            return;
        }
        Complete(args, "feed", method);
        CurveOrLinear(args);
        StartTween(target, args);
    }

    // ---- colours -----------------------------------------------------------

    private static void TintChildren(GameObject target, Hashtable args, bool toward)
    {
        if (args.ContainsKey("withchildren") && !TakeValue<bool>(args, "withchildren")) return;
        Transform t = target.transform;
        for (int i = 0; i < t.childCount; i++)
        {
            Hashtable copy = (Hashtable)args.Clone();
            copy["childcopy"] = true;
            if (toward) TintToward(t.GetChild(i).gameObject, copy);
            else TintReturn(t.GetChild(i).gameObject, copy);
        }
    }

    public static void TintToward(GameObject target, Color colour, float span) { TintToward(target, MakeArgs("tint", colour, "span", span)); }

    public static void TintToward(GameObject target, Hashtable args)
    {
        if (args == null) return;
        args = NormalizeArgs(args);
        TintChildren(target, args, true);
        CurveOrLinear(args);
        StartTween(target, Complete(args, "tint", "target"));
    }

    public static void TintReturn(GameObject target, Color colour, float span) { TintReturn(target, MakeArgs("tint", colour, "span", span)); }

    public static void TintReturn(GameObject target, Hashtable args)
    {
        if (args == null) return;
        args = NormalizeArgs(args);
        TintChildren(target, args, false);
        CurveOrLinear(args);
        ColorProperty property = ReadEnumeration(args, "colorprop", Defaults.colorProperty);
        Color[] held = ReadColours(target, property);
        Color former = held == null ? new Color(0f, 0f, 0f, 0f) : held[0];
        Color start = former;
        if (args.ContainsKey("tint")) start = TakeValue<Color>(args, "tint");
        else
        {
            if (args.ContainsKey("red")) start.r = TakeValue<float>(args, "red");
            if (args.ContainsKey("green")) start.g = TakeValue<float>(args, "green");
            if (args.ContainsKey("blue")) start.b = TakeValue<float>(args, "blue");
            if (args.ContainsKey("opacity")) start.a = TakeValue<float>(args, "opacity");
        }
        if (args.ContainsKey("quantity")) { start.a = TakeValue<float>(args, "quantity"); args.Remove("quantity"); }
        else if (args.ContainsKey("fade")) { start.a = TakeValue<float>(args, "fade"); args.Remove("fade"); }
        WriteFirstColour(target, start, property);
        args["tint"] = former;
        StartTween(target, Complete(args, "tint", "target"));
    }

    public static void FadeToward(GameObject target, float alpha, float span) { TintToward(target, MakeArgs("fade", alpha, "span", span)); }
    public static void FadeToward(GameObject target, Hashtable args) { TintToward(target, args); }
    public static void FadeReturn(GameObject target, float alpha, float span) { TintReturn(target, MakeArgs("fade", alpha, "span", span)); }
    public static void FadeReturn(GameObject target, Hashtable args) { TintReturn(target, args); }

    private static bool HasScreenFade()
    {
        if (fadeCurtain != null) return true;
        EngineLog.LogError("MotionTween: create the screen-fade object (CreateScreenFade) before a screen fade");
        return false;
    }

    public static void ScreenFadeToward(float alpha, float span) { ScreenFadeToward(MakeArgs("quantity", alpha, "span", span)); }
    public static void ScreenFadeToward(Hashtable args) { if (HasScreenFade()) TintToward(fadeCurtain, args); }
    public static void ScreenFadeReturn(float alpha, float span) { ScreenFadeReturn(MakeArgs("quantity", alpha, "span", span)); }
    public static void ScreenFadeReturn(Hashtable args) { if (HasScreenFade()) TintReturn(fadeCurtain, args); }

    // ---- sound -------------------------------------------------------------

    public static void SoundToward(GameObject target, float loudness, float tone, float span)
    {
        SoundToward(target, MakeArgs("loudness", loudness, "tone", tone, "span", span));
    }

    public static void SoundToward(GameObject target, Hashtable args)
    {
        if (args == null) return;
        args = NormalizeArgs(args);
        CurveOrLinear(args);
        StartTween(target, Complete(args, "sound", "target"));
    }

    public static void SoundReturn(GameObject target, float loudness, float tone, float span)
    {
        SoundReturn(target, MakeArgs("loudness", loudness, "tone", tone, "span", span));
    }

    public static void SoundReturn(GameObject target, Hashtable args)
    {
        if (args == null) return;
        args = NormalizeArgs(args);
        object source = args.ContainsKey("speaker") ? args["speaker"] : SoundSourceOf(target);
        if (source == null)
        {
            EngineLog.LogError("MotionTween: a sound tween needs an audio source on " + target.name + " or under \"speaker\"");
            return;
        }
        Vector2 former = SoundLevel(source), now = former;
        if (args.ContainsKey("loudness")) now.x = TakeValue<float>(args, "loudness");
        if (args.ContainsKey("tone")) now.y = TakeValue<float>(args, "tone");
        SetSoundLevel(source, now);
        args["loudness"] = former.x;
        args["tone"] = former.y;
        CurveOrLinear(args);
        StartTween(target, Complete(args, "sound", "target"));
    }

    public static void PlayOneshot(GameObject target, AudioClip clip, float wait) { PlayOneshot(target, MakeArgs("soundclip", clip, "wait", wait)); }

    public static void PlayOneshot(GameObject target, Hashtable args)
    {
        if (args == null) return;
        args = NormalizeArgs(args);
        StartTween(target, Complete(args, "oneshot", null));
    }

    // ---- looks ---------------------------------------------------------------

    public static void FaceToward(GameObject target, Vector3 focus, float span) { FaceToward(target, MakeArgs("focus", focus, "span", span)); }
    public static void FaceToward(GameObject target, Hashtable args) { if (args != null) Launch(target, args, "face", "target"); }

    public static void FaceReturn(GameObject target, Vector3 focus, float span) { FaceReturn(target, MakeArgs("focus", focus, "span", span)); }

    public static void FaceReturn(GameObject target, Hashtable args)
    {
        if (args == null) return;
        args = NormalizeArgs(args);
        Transform t = target.transform;
        Vector3 remembered = t.eulerAngles;
        LookAtFocus(t, args.ContainsKey("focus") ? args["focus"] : null, UpOf(args));
        if (args.ContainsKey("spinaxis")) t.eulerAngles = KeepAxis(TakeValue<string>(args, "spinaxis"), remembered, t.eulerAngles);
        else t.eulerAngles = t.eulerAngles;
        args["orientation"] = remembered;
        StartTween(target, Complete(args, "turn", "target"));
    }

    // ---- moves, scales, turns ---------------------------------------------

    // A Transform under key becomes its position, angles and scale as they
    // stand now, so the tween does not follow it.
    private static void Snapshot(Hashtable args, string key)
    {
        Transform t = args.ContainsKey(key) ? args[key] as Transform : null;
        if (t == null) return;
        args["location"] = t.position;
        args["orientation"] = t.eulerAngles;
        args["size"] = t.localScale;
    }

    public static void TweenToTransform(GameObject target, Vector3 location, float span) { TweenToTransform(target, MakeArgs("location", location, "span", span)); }

    public static void TweenToTransform(GameObject target, Hashtable args)
    {
        if (args == null) return;
        args = NormalizeArgs(args);
        Snapshot(args, "location");
        StartTween(target, Complete(args, "translate", "target"));
    }

    private static Vector3 StartingState(Hashtable args, string key, Vector3 current, System.Func<Transform, Vector3> ofTransform)
    {
        object v = args.ContainsKey(key) ? args[key] : null;
        if (v != null && v.GetType() == typeof(Transform)) return ofTransform((Transform)v);
        if (v is Vector3) return (Vector3)v;
        Vector3 r = current;
        if (args.ContainsKey("xpart")) r.x = TakeValue<float>(args, "xpart");
        if (args.ContainsKey("ypart")) r.y = TakeValue<float>(args, "ypart");
        if (args.ContainsKey("zpart")) r.z = TakeValue<float>(args, "zpart");
        return r;
    }

    public static void TranslateReturn(GameObject target, Vector3 location, float span) { TranslateReturn(target, MakeArgs("location", location, "span", span)); }

    public static void TranslateReturn(GameObject target, Hashtable args)
    {
        if (args == null) return;
        args = NormalizeArgs(args);
        Transform t = target.transform;
        bool local = args.ContainsKey("uselocal") ? TakeValue<bool>(args, "uselocal") : Defaults.useLocalSpace;
        if (args.ContainsKey("route"))
        {
            object route = args["route"];
            Vector3[] points = route is Vector3[] ? (Vector3[])((Vector3[])route).Clone() : PointsOf(TakeValue<Transform[]>(args, "route"));
            if (points.Length > 0)
            {
                if (points[points.Length - 1] != t.position)
                {
                    Vector3[] copy = (Vector3[])points.Clone();
                    copy[copy.Length - 1] = local ? t.localPosition : t.position;
                    points = copy;
                }
                if (local) t.localPosition = points[0];
                else t.position = points[0];
            }
            args["route"] = points;
        }
        else
        {
            Vector3 former = local ? t.localPosition : t.position;
            Vector3 start = StartingState(args, "location", former, x => x.position);
            if (local) t.localPosition = start;
            else t.position = start;
            args["location"] = former;
        }
        StartTween(target, Complete(args, "translate", "target"));
    }

    public static void TranslateAdditive(GameObject target, Vector3 quantity, float span) { TranslateAdditive(target, MakeArgs("quantity", quantity, "span", span)); }
    public static void TranslateAdditive(GameObject target, Hashtable args) { if (args != null) Launch(target, args, "translate", "additive"); }
    public static void TranslateRelative(GameObject target, Vector3 quantity, float span) { TranslateRelative(target, MakeArgs("quantity", quantity, "span", span)); }
    public static void TranslateRelative(GameObject target, Hashtable args) { if (args != null) Launch(target, args, "translate", "relative"); }

    public static void SizeToward(GameObject target, Vector3 size, float span) { SizeToward(target, MakeArgs("size", size, "span", span)); }

    public static void SizeToward(GameObject target, Hashtable args)
    {
        if (args == null) return;
        args = NormalizeArgs(args);
        Snapshot(args, "size");
        StartTween(target, Complete(args, "size", "target"));
    }

    public static void SizeReturn(GameObject target, Vector3 size, float span) { SizeReturn(target, MakeArgs("size", size, "span", span)); }

    public static void SizeReturn(GameObject target, Hashtable args)
    {
        if (args == null) return;
        args = NormalizeArgs(args);
        Transform t = target.transform;
        Vector3 former = t.localScale;
        t.localScale = StartingState(args, "size", former, x => x.localScale);
        args["size"] = former;
        StartTween(target, Complete(args, "size", "target"));
    }

    public static void SizeAdditive(GameObject target, Vector3 quantity, float span) { SizeAdditive(target, MakeArgs("quantity", quantity, "span", span)); }
    public static void SizeAdditive(GameObject target, Hashtable args) { if (args != null) Launch(target, args, "size", "additive"); }
    public static void SizeRelative(GameObject target, Vector3 quantity, float span) { SizeRelative(target, MakeArgs("quantity", quantity, "span", span)); }
    public static void SizeRelative(GameObject target, Hashtable args) { if (args != null) Launch(target, args, "size", "relative"); }

    public static void TurnToward(GameObject target, Vector3 orientation, float span) { TurnToward(target, MakeArgs("orientation", orientation, "span", span)); }

    public static void TurnToward(GameObject target, Hashtable args)
    {
        if (args == null) return;
        args = NormalizeArgs(args);
        Snapshot(args, "orientation");
        StartTween(target, Complete(args, "turn", "target"));
    }

    public static void TurnReturn(GameObject target, Vector3 orientation, float span) { TurnReturn(target, MakeArgs("orientation", orientation, "span", span)); }

    public static void TurnReturn(GameObject target, Hashtable args)
    {
        if (args == null) return;
        args = NormalizeArgs(args);
        Transform t = target.transform;
        bool local = args.ContainsKey("uselocal") ? TakeValue<bool>(args, "uselocal") : Defaults.useLocalSpace;
        Vector3 former = local ? t.localEulerAngles : t.eulerAngles;
        Vector3 start = StartingState(args, "orientation", former, x => x.eulerAngles);
        if (local) t.localEulerAngles = start;
        else t.eulerAngles = start;
        args["orientation"] = former;
        StartTween(target, Complete(args, "turn", "target"));
    }

    public static void TurnAdditive(GameObject target, Vector3 quantity, float span) { TurnAdditive(target, MakeArgs("quantity", quantity, "span", span)); }
    public static void TurnAdditive(GameObject target, Hashtable args) { if (args != null) Launch(target, args, "turn", "additive"); }
    public static void TurnRelative(GameObject target, Vector3 quantity, float span) { TurnRelative(target, MakeArgs("quantity", quantity, "span", span)); }
    public static void TurnRelative(GameObject target, Hashtable args) { if (args != null) Launch(target, args, "turn", "relative"); }

    // ---- shakes and punches ------------------------------------------------

    public static void JitterLocation(GameObject target, Vector3 quantity, float span) { JitterLocation(target, MakeArgs("quantity", quantity, "span", span)); }
    public static void JitterLocation(GameObject target, Hashtable args) { if (args != null) Launch(target, args, "jitter", "location"); }
    public static void JitterSize(GameObject target, Vector3 quantity, float span) { JitterSize(target, MakeArgs("quantity", quantity, "span", span)); }
    public static void JitterSize(GameObject target, Hashtable args) { if (args != null) Launch(target, args, "jitter", "size"); }
    public static void JitterOrientation(GameObject target, Vector3 quantity, float span) { JitterOrientation(target, MakeArgs("quantity", quantity, "span", span)); }
    public static void JitterOrientation(GameObject target, Hashtable args) { if (args != null) Launch(target, args, "jitter", "orientation"); }

    private static void LaunchJolt(GameObject target, Hashtable args, string method)
    {
        if (args == null) return;
        args = NormalizeArgs(args);
        args["curve"] = EaseKind.Jolt;
        StartTween(target, Complete(args, "jolt", method));
    }

    public static void JoltLocation(GameObject target, Vector3 quantity, float span) { JoltLocation(target, MakeArgs("quantity", quantity, "span", span)); }
    public static void JoltLocation(GameObject target, Hashtable args) { LaunchJolt(target, args, "location"); }
    public static void JoltOrientation(GameObject target, Vector3 quantity, float span) { JoltOrientation(target, MakeArgs("quantity", quantity, "span", span)); }
    public static void JoltOrientation(GameObject target, Hashtable args) { LaunchJolt(target, args, "orientation"); }
    public static void JoltSize(GameObject target, Vector3 quantity, float span) { JoltSize(target, MakeArgs("quantity", quantity, "span", span)); }
    public static void JoltSize(GameObject target, Hashtable args) { LaunchJolt(target, args, "size"); }

    // A tween that moves by nothing, to have the component's code loaded
    // before the first real tween.
    public static void Warmup(GameObject target) { TranslateRelative(target, Vector3.zero, 0f); }
}
