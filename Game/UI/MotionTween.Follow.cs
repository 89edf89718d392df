// Follow functions: called once a frame, each moves one property of an
// object a damped step towards a target that may itself move. They start no
// tween and keep nothing between calls. Also the solid screen texture of the
// screen fade.
using System.Collections;
using NuvraEngine;

public partial class MotionTween
{
    // The smoothing time of a follow step: span × seekTimeScale, else seekTime.
    private static float SeekTime(Hashtable args)
    {
        return args.ContainsKey("span") ? (float)(TakeValue<float>(args, "span") * Defaults.seekTimeScale) : Defaults.seekTime;
    }

    // One damped step from rest over deltaTime.
    public static float DampStep(float current, float target, float smoothTime, float deltaTime)
    {
        float velocity = 0f;
        return Mathf.SmoothDamp(current, target, ref velocity, smoothTime, deltaTime);
    }

    public static float DampAngleStep(float current, float target, float smoothTime, float deltaTime)
    {
        float velocity = 0f;
        return Mathf.SmoothDampAngle(current, target, ref velocity, smoothTime, deltaTime);
    }

    private static Vector3 DampStep(Vector3 current, Vector3 target, float smoothTime, bool angles)
    {
        float dt = Time.deltaTime;
        if (angles)
            return new Vector3(DampAngleStep(current.x, target.x, smoothTime, dt), DampAngleStep(current.y, target.y, smoothTime, dt), DampAngleStep(current.z, target.z, smoothTime, dt));
        return new Vector3(DampStep(current.x, target.x, smoothTime, dt), DampStep(current.y, target.y, smoothTime, dt), DampStep(current.z, target.z, smoothTime, dt));
    }

    private static bool UsesLocal(Hashtable args)
    {
        return args.ContainsKey("uselocal") ? TakeValue<bool>(args, "uselocal") : Defaults.useLocalSpace;
    }

    private static Vector3 PartsOver(Hashtable args, Vector3 start)
    {
        if (args.ContainsKey("xpart")) start.x = TakeValue<float>(args, "xpart");
        if (args.ContainsKey("ypart")) start.y = TakeValue<float>(args, "ypart");
        if (args.ContainsKey("zpart")) start.z = TakeValue<float>(args, "zpart");
        return start;
    }

    private static bool ExactTransform(object v) { return v != null && v.GetType() == typeof(Transform); }

    // ---- colour ------------------------------------------------------------

    public static void SeekTint(GameObject target, Color colour, float span) { SeekTint(target, MakeArgs("tint", colour, "span", span)); }

    public static void SeekTint(GameObject target, Hashtable args)
    {
        NormalizeArgs(args);
        if (!(args.ContainsKey("withchildren") && !TakeValue<bool>(args, "withchildren")))
        {
            Transform t = target.transform;
            for (int i = 0; i < t.childCount; i++) SeekTint(t.GetChild(i).gameObject, args);
        }
        float time = SeekTime(args);
        Color[] held = ReadColours(target, (ColorProperty)0);
        Color current = held == null ? new Color(0f, 0f, 0f, 0f) : held[0];
        Color goal = current;
        if (args.ContainsKey("tint")) goal = TakeValue<Color>(args, "tint");
        else
        {
            if (args.ContainsKey("red")) goal.r = TakeValue<float>(args, "red");
            if (args.ContainsKey("green")) goal.g = TakeValue<float>(args, "green");
            if (args.ContainsKey("blue")) goal.b = TakeValue<float>(args, "blue");
            if (args.ContainsKey("opacity")) goal.a = TakeValue<float>(args, "opacity");
        }
        float dt = Time.deltaTime;
        Color next = new Color(DampStep(current.r, goal.r, time, dt), DampStep(current.g, goal.g, time, dt),
            DampStep(current.b, goal.b, time, dt), DampStep(current.a, goal.a, time, dt));
        WriteFirstColour(target, next);
    }

    public static void SeekFade(GameObject target, float alpha, float span) { SeekFade(target, MakeArgs("fade", alpha, "span", span)); }

    public static void SeekFade(GameObject target, Hashtable args)
    {
        NormalizeArgs(args);
        args["opacity"] = TakeValue<float>(args, "fade");
        SeekTint(target, args);
    }

    // ---- sound -------------------------------------------------------------

    public static void SeekSound(GameObject target, float volume, float pitch, float span)
    {
        SeekSound(target, MakeArgs("loudness", volume, "tone", pitch, "span", span));
    }

    public static void SeekSound(GameObject target, Hashtable args)
    {
        NormalizeArgs(args);
        float time = SeekTime(args);
        object source = args.ContainsKey("speaker") ? args["speaker"] : SoundSourceOf(target);
        if (source == null)
        {
            EngineLog.LogError("MotionTween: following a sound level needs an audio source on " + target.name + " or under \"speaker\"");
            return;
        }
        Vector2 current = SoundLevel(source), goal = current;
        if (args.ContainsKey("loudness")) goal.x = TakeValue<float>(args, "loudness");
        if (args.ContainsKey("tone")) goal.y = TakeValue<float>(args, "tone");
        float dt = Time.deltaTime;
        SetSoundLevel(source, new Vector2(DampAngleStep(current.x, goal.x, time, dt), DampAngleStep(current.y, goal.y, time, dt)));
    }

    // ---- turn, size, translate, face ---------------------------------------

    private static void HandTurnToBody(GameObject target, Vector3 preStep)
    {
        if (target.rigidbody == null) return;
        Vector3 postStep = target.transform.eulerAngles;
        target.transform.eulerAngles = preStep;
        target.rigidbody.MoveRotation(Quaternion.FromEulerDegrees(postStep));
    }

    public static void SeekTurn(GameObject target, Vector3 orientation, float span) { SeekTurn(target, MakeArgs("orientation", orientation, "span", span)); }

    public static void SeekTurn(GameObject target, Hashtable args)
    {
        NormalizeArgs(args);
        Transform t = target.transform;
        Vector3 preStep = t.eulerAngles;
        float time = SeekTime(args);
        bool local = UsesLocal(args);
        Vector3 current = local ? t.localEulerAngles : t.eulerAngles;
        object o = args.ContainsKey("orientation") ? args["orientation"] : null;
        Vector3 goal = ExactTransform(o) ? ((Transform)o).eulerAngles : o is Vector3 ? (Vector3)o : Vector3.zero;
        Vector3 next = DampStep(current, goal, time, true);
        if (local) t.localEulerAngles = next;
        else t.eulerAngles = next;
        HandTurnToBody(target, preStep);
    }

    public static void SeekSize(GameObject target, Vector3 size, float span) { SeekSize(target, MakeArgs("size", size, "span", span)); }

    public static void SeekSize(GameObject target, Hashtable args)
    {
        NormalizeArgs(args);
        float time = SeekTime(args);
        Transform t = target.transform;
        Vector3 current = t.localScale, goal = current;
        if (args.ContainsKey("size"))
        {
            object s = args["size"];
            if (ExactTransform(s)) goal = ((Transform)s).localScale;
            else if (s is Vector3) goal = (Vector3)s;
        }
        else goal = PartsOver(args, current);
        t.localScale = DampStep(current, goal, time, false);
    }

    public static void SeekTranslate(GameObject target, Vector3 location, float span) { SeekTranslate(target, MakeArgs("location", location, "span", span)); }

    public static void SeekTranslate(GameObject target, Hashtable args)
    {
        NormalizeArgs(args);
        Transform t = target.transform;
        Vector3 preStep = t.position;
        float time = SeekTime(args);
        bool local = UsesLocal(args);
        Vector3 current = local ? t.localPosition : t.position, goal = current;
        if (args.ContainsKey("location"))
        {
            object l = args["location"];
            if (ExactTransform(l)) goal = ((Transform)l).position;
            else if (l is Vector3) goal = (Vector3)l;
        }
        else goal = PartsOver(args, current);
        Vector3 next = DampStep(current, goal, time, false);
        if (args.ContainsKey("steer") && TakeValue<bool>(args, "steer")) args["focus"] = next;
        if (args.ContainsKey("focus")) SeekFace(target, args);
        if (local) t.localPosition = next;
        else t.position = next;
        if (target.rigidbody != null)
        {
            Vector3 postStep = t.position;
            t.position = preStep;
            target.rigidbody.MovePosition(postStep);
        }
    }

    public static void SeekFace(GameObject target, Vector3 focus, float span) { SeekFace(target, MakeArgs("focus", focus, "span", span)); }

    public static void SeekFace(GameObject target, Hashtable args)
    {
        NormalizeArgs(args);
        float time;
        if (args.ContainsKey("facespan")) time = (float)(TakeValue<float>(args, "facespan") * Defaults.seekTimeScale);
        else if (args.ContainsKey("span")) time = (float)(TakeValue<float>(args, "span") * 0.15f * Defaults.seekTimeScale);
        else time = Defaults.seekTime;
        Transform t = target.transform;
        Vector3 start = t.eulerAngles;
        if (!args.ContainsKey("focus"))
        {
            EngineLog.LogError("MotionTween: following a look needs a \"focus\"");
            return;
        }
        LookAtFocus(t, args["focus"], UpOf(args));
        Vector3 goal = t.eulerAngles;
        t.eulerAngles = start;
        t.eulerAngles = DampStep(start, goal, time, true);
        if (args.ContainsKey("spinaxis"))
            t.eulerAngles = KeepAxis(args["spinaxis"] as string, start, t.eulerAngles);
    }

    // A screen-sized texture of one colour.
    public static Texture2D SolidScreenTexture(Color colour)
    {
        int width = Screen.width, height = Screen.height;
        Texture2D texture = new Texture2D(width, height);
        for (int y = 0; y < height; y++)
            for (int x = 0; x < width; x++) texture.SetPixel(x, y, colour);
        texture.Apply();
        return texture;
    }
}
