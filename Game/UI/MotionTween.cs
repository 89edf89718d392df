// The game's tween component. A tween is one argument table (lower-case text
// keys, boxed values) handed to StartTween, which registers it and adds a
// MotionTween to the object; the component finds its table again in its
// Awake, waits out its delay, steps every frame (or every fixed step when the
// object has a rigid body) and removes itself when the tween is over.
//
// This file: the component's fields, the argument tables and the registry,
// reading the shared keys, callbacks, retiring, the conflict rule and the life
// cycle. The other MotionTween.*.cs files hold the curves, the kinds and their
// steps, the entry points, the controls, the follow functions and the routes.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public partial class MotionTween : MonoBehaviour
{
    public enum EaseKind
    {
        QuadIn, QuadOut, QuadInOut, CubicIn, CubicOut, CubicInOut, QuartIn, QuartOut, QuartInOut,
        QuintIn, QuintOut, QuintInOut, SineIn, SineOut, SineInOut, ExpoIn, ExpoOut, ExpoInOut,
        CircIn, CircOut, CircInOut, Linear, Spring, BounceIn, BounceOut, BounceInOut,
        BackIn, BackOut, BackInOut, ElasticIn, ElasticOut, ElasticInOut, Jolt,
    }

    public enum LoopKind { None, Restart, BackAndForth }

    // Each member is the name of a material colour property.
    public enum ColorProperty { _Color, _SpecColor, _Emission, _ReflectColor, _TintColor }

    public delegate float EaseCurve(float start, float end, float t);
    public delegate void ApplyStep();

    // The values a tween takes for an argument it was not given, set once.
    // The look speed and the path orientation are kept with them though no
    // kind reads them.
    public static class Defaults
    {
        public static float duration = 1.0f;
        public static float delay = 0f;
        public static ColorProperty colorProperty = (ColorProperty)0;
        public static LoopKind loopKind = LoopKind.None;
        public static EaseKind easeKind = EaseKind.ExpoOut;
        public static float lookSpeed = 3.0f;
        public static bool useLocalSpace = false;
        public static Space moveSpace = Space.Self;
        public static bool orientToPath = false;
        public static Color traceColor = Color.white;
        public static float seekTimeScale = 0.05f;
        public static float seekTime = 1.0f * seekTimeScale;
        public static int fadeDepth = 999999;
        public static float routeLead = 0.05f;
        public static bool useRealtime = false;
        public static Vector3 upVector = new Vector3(0f, 1f, 0f);
    }

    public string tweenId;
    public string kindName;
    public string methodName;
    public string label;
    public Hashtable arguments;
    public EaseCurve easeCurve;
    public ApplyStep applyStep;
    public object soundSource;
    public Vector3[] vec3Store;
    public Vector2[] vec2Store;
    public Color[,] colorStore;
    public float[] floatStore;
    public Rect[] rectStore;
    public RouteCurve routeCurve;
    public EaseKind easeKind;
    public float duration;
    public float delay;
    public LoopKind loopKind;
    public bool isRunning;
    public bool isPaused;
    public float runningTime;
    public float percentage;
    public float delayStartedAt;
    public bool useLocalSpace;
    public bool isRepeatRun;
    public bool isReversed;
    public bool resumeAfterWait;
    public bool usesPhysics;
    public Space moveSpace;
    public Vector3 preStepPosition;
    public Vector3 postStepPosition;
    public ColorProperty colorProperty;
    public float lastRealtime;
    public bool useRealtime;

    // The object's Transform, asked of the engine once.
    private Transform ownTransform;

    // Live tweens' tables, newest first. A linked list: a start adds at the
    // front and a retiring tween unlinks its own entry, both in constant
    // time, so thousands of tweens starting and ending together cost each
    // other nothing.
    public static LinkedList<Hashtable> registry = new LinkedList<Hashtable>();

    // This tween's entry in the registry, found with its table; null when no
    // table named the object, and unlinked once retired or cleared.
    private LinkedListNode<Hashtable> registryEntry;

    // Plain managed tests of the callers watch the tables as they would
    // start here; null in the game, where every table starts.
    public static Action<GameObject, Hashtable> startRecorder;

    private const string IdAlphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ012345678";
    private static System.Random idRandom = new System.Random();

    // ---- tables ---------------------------------------------------------

    // Alternating keys and values.
    public static Hashtable MakeArgs(params object[] pairs)
    {
        if (pairs == null) pairs = new object[0];
        Hashtable table = new Hashtable(pairs.Length / 2);
        if (pairs.Length % 2 != 0)
        {
            EngineLog.LogError("MotionTween: the argument list must hold key and value pairs; " + pairs.Length + " values given");
            return null;
        }
        for (int i = 0; i < pairs.Length; i += 2)
            table.Add(pairs[i], pairs[i + 1]);
        return table;
    }

    // Integers and doubles in the given table become floats (in place); the
    // result is a copy with lower-case keys. Keys that differ only in case
    // are refused before anything is changed.
    public static Hashtable NormalizeArgs(Hashtable args)
    {
        Hashtable lowered = new Hashtable(args.Count);
        foreach (DictionaryEntry e in args)
        {
            string key = Convert.ToString(e.Key, System.Globalization.CultureInfo.InvariantCulture).ToLowerInvariant();
            if (lowered.ContainsKey(key))
                throw new ArgumentException("MotionTween: the argument keys \"" + e.Key + "\" and another differ only in case");
            lowered.Add(key, null);
        }
        ArrayList keys = new ArrayList(args.Keys);
        foreach (object key in keys)
        {
            object v = args[key];
            if (v is int) args[key] = (float)(int)v;
            else if (v is double) args[key] = (float)(double)v;
        }
        Hashtable result = new Hashtable(args.Count);
        foreach (DictionaryEntry e in args)
            result[Convert.ToString(e.Key, System.Globalization.CultureInfo.InvariantCulture).ToLowerInvariant()] = e.Value;
        return result;
    }

    public static string NewTweenId()
    {
        char[] id = new char[15];
        for (int i = 0; i < id.Length; i++) id[i] = IdAlphabet[idRandom.Next(IdAlphabet.Length)];
        return new string(id);
    }

    public static void StartTween(GameObject target, Hashtable args)
    {
        if (!args.ContainsKey("uid")) args["uid"] = NewTweenId();
        if (!args.ContainsKey("subject")) args["subject"] = target;
        if (startRecorder != null)
        {
            startRecorder(target, args);
            return;
        }
        if (target == null)
        {
            EngineLog.LogError("MotionTween: a " + args["kind"] + " tween needs an object to run on");
            return;
        }
        registry.AddFirst(args);
        // By type: the engine's by-name form finds only classes that a
        // bundle placed somewhere, and the tween is added at run time only.
        target.AddComponent<MotionTween>();
    }

    // ---- typed reading --------------------------------------------------

    private static T TakeValue<T>(Hashtable args, string key)
    {
        object v = args[key];
        if (v is T) return (T)v;
        if (v == null && !typeof(T).IsValueType) return default(T);
        throw new ArgumentException("MotionTween: the argument \"" + key + "\" holds " + (v == null ? "nothing" : "a " + v.GetType().Name) + ", not a " + typeof(T).Name);
    }

    private T Arg<T>(string key) { return TakeValue<T>(arguments, key); }
    private bool Has(string key) { return arguments.ContainsKey(key); }

    private T ArgOr<T>(string key, T fallback) { return Has(key) ? Arg<T>(key) : fallback; }

    // Members are matched by name, ignoring case; numbers, lists and padded
    // names are no members.
    public static bool TryMemberByName<TEnum>(string text, out TEnum value) where TEnum : struct
    {
        foreach (string name in Enum.GetNames(typeof(TEnum)))
        {
            if (string.Equals(name, text, StringComparison.OrdinalIgnoreCase))
            {
                value = (TEnum)Enum.Parse(typeof(TEnum), name);
                return true;
            }
        }
        value = default(TEnum);
        return false;
    }

    public static TEnum ReadEnumeration<TEnum>(Hashtable args, string key, TEnum fallback) where TEnum : struct
    {
        if (!args.ContainsKey(key)) return fallback;
        object v = args[key];
        if (v is TEnum) return (TEnum)v;
        TEnum parsed;
        string text = v as string;
        if (text != null && TryMemberByName(text, out parsed)) return parsed;
        // The engine's own-axes space is named Self; tables may say Local.
        if (typeof(TEnum) == typeof(Space) && text != null && string.Equals(text, "Local", StringComparison.OrdinalIgnoreCase))
            return (TEnum)(object)Space.Self;
        EngineLog.LogWarning("MotionTween: invalid value for \"" + key + "\"; valid values are the names of " + typeof(TEnum).Name);
        return fallback;
    }

    // ---- the component's arguments ----------------------------------------

    private void ReadArguments()
    {
        arguments = null;
        registryEntry = null;
        for (LinkedListNode<Hashtable> entry = registry.First; entry != null; entry = entry.Next)
        {
            GameObject subject = entry.Value["subject"] as GameObject;
            if (subject != null && subject == gameObject)
            {
                arguments = entry.Value;
                registryEntry = entry;
                break;
            }
        }
        if (arguments == null)
        {
            arguments = new Hashtable();
            EngineLog.LogWarning("MotionTween: no tween table names " + gameObject.name);
        }
        tweenId = ArgOr<string>("uid", null);
        kindName = ArgOr<string>("kind", null);
        label = ArgOr<string>("label", null);
        methodName = ArgOr<string>("method", null);
        duration = ArgOr("span", Defaults.duration);
        if (gameObject.rigidbody != null) usesPhysics = true;
        delay = ArgOr("wait", Defaults.delay);
        colorProperty = ReadEnumeration(arguments, "colorprop", Defaults.colorProperty);
        loopKind = ReadEnumeration(arguments, "repeat", Defaults.loopKind);
        easeKind = ReadEnumeration(arguments, "curve", Defaults.easeKind);
        moveSpace = ReadEnumeration(arguments, "movespace", Defaults.moveSpace);
        useLocalSpace = ArgOr("uselocal", Defaults.useLocalSpace);
        useRealtime = ArgOr("unscaled", Defaults.useRealtime);
        SetEasingFunction();
        // Read once, like every other argument: the frame's step and the
        // late focus following test these instead of the table.
        stepCallbackGiven = Has("onstep");
        followsFocus = kindName == "translate" || kindName == "jitter" || kindName == "jolt";
        if (Has("focus")) FocusGiven();
        if (usesPhysics) NeedStepper();
    }

    // Whether the table names a step callback and a focus, and whether the
    // kind follows a focus late in the frame; the tween's own writes of a
    // focus (a steered route) set focusGiven.
    private bool stepCallbackGiven;
    private bool focusGiven;
    private bool followsFocus;

    private void InvokeCallback(string key)
    {
        if (!Has(key) || Has("childcopy")) return;
        GameObject receiver = ArgOr<GameObject>(key + "subject", null);
        if (receiver == null) receiver = gameObject;
        string method = arguments[key] as string;
        if (method == null)
        {
            EngineLog.LogError("MotionTween: the callback \"" + key + "\" must be given as a method name");
            Destroy(this);
            return;
        }
        receiver.SendMessage(method, arguments[key + "arg"], SendMessageOptions.DontRequireReceiver);
    }

    // The tween's own entry leaves the registry: the table it read, found
    // without a walk. A table given a uid that another live table shares
    // thus never takes the other's entry with it.
    public void Retire()
    {
        if (registryEntry != null && registryEntry.List == registry)
            registry.Remove(registryEntry);
        registryEntry = null;
        isRunning = false;
        Destroy(this);
    }

    // A new tween replaces a running one of the same kind and method on this
    // object; an exact duplicate (ids aside) gives way instead.
    private void ResolveConflicts()
    {
        foreach (MotionTween other in gameObject.GetComponents<MotionTween>())
        {
            if (other.kindName == "feed") return;
            if (!other.isRunning || other.kindName != kindName) continue;
            if (other.methodName != methodName) return;
            if (other.arguments.Count != arguments.Count)
            {
                other.Retire();
                return;
            }
            foreach (DictionaryEntry e in arguments)
            {
                if (!other.arguments.ContainsKey(e.Key))
                {
                    other.Retire();
                    return;
                }
                if (!object.Equals(other.arguments[e.Key], e.Value) && !"uid".Equals(e.Key))
                {
                    other.Retire();
                    return;
                }
            }
            Retire();
        }
    }

    // ---- life cycle -------------------------------------------------------

    private void Awake()
    {
        ownTransform = transform;
        ReadArguments();
        lastRealtime = Time.realtimeSinceStartup;
    }

    private IEnumerator Start()
    {
        if (delay > 0f)
        {
            yield return StartCoroutine("WaitDelay");
            BeginRun();
        }
        else
        {
            BeginRun();
        }
    }

    private IEnumerator WaitDelay()
    {
        delayStartedAt = Time.time;
        yield return new WaitForSeconds(delay);
        if (resumeAfterWait)
        {
            resumeAfterWait = false;
            BeginRun();
        }
    }

    private void BeginRun()
    {
        InvokeCallback("onbegin");
        if (!isRepeatRun)
        {
            ResolveConflicts();
            ResolveKind();
        }
        if (kindName == "oneshot") PlayClipOnce(soundSource);
        isRunning = true;
    }

    private void Update()
    {
        if (!usesPhysics) Tick();
    }

    // The fixed step of a tween on a rigid body, from its stepper.
    internal void FixedStep()
    {
        if (usesPhysics) Tick();
    }

    // The fixed step and the late focus following live in a stepper beside
    // the tween, made only for the tweens that need them, so that the many
    // tweens that need neither cost no fixed or late pass.
    private MotionTweenStepper stepper;

    private void NeedStepper()
    {
        if (stepper != null) return;
        stepper = gameObject.AddComponent<MotionTweenStepper>();
        stepper.tween = this;
    }

    private void OnDestroy()
    {
        if (stepper != null) Destroy(stepper);
    }

    // Only an enabled tween receives its frame and fixed updates (retiring
    // disables it at once), so the running flag is the whole test.
    private void Tick()
    {
        if (!isRunning) return;
        if (!isReversed)
        {
            if (percentage < 1f) Step();
            else Conclude();
        }
        else
        {
            if (percentage > 0f) Step();
            else Conclude();
        }
    }

    private void RunApplyStep()
    {
        if (applyStep == null) return;
        if ((object)applyStep == (object)kindsApplyStep) RunKindStep();
        else applyStep();
    }

    private void Step()
    {
        RunApplyStep();
        if (stepCallbackGiven) InvokeCallback("onstep");
        AdvanceClock();
    }

    // The real time is read only by a tween on the unscaled clock: a tween
    // on game time never reads lastRealtime.
    private void AdvanceClock()
    {
        if (useRealtime)
        {
            float now = Time.realtimeSinceStartup;
            runningTime += (float)(now - lastRealtime);
            lastRealtime = now;
        }
        else runningTime += Time.deltaTime;
        // Stored as float before any comparison, so a run ends on the same
        // frame whatever precision the runtime evaluates in.
        percentage = isReversed ? (float)(1f - runningTime / duration) : (float)(runningTime / duration);
    }

    private void Conclude()
    {
        isRunning = false;
        percentage = percentage > 0.5f ? 1f : 0f;
        RunApplyStep();
        if (kindName == "feed") InvokeCallback("onstep");
        if (loopKind == LoopKind.None) Retire();
        else RestartLoop();
        InvokeCallback("ondone");
    }

    private void RestartLoop()
    {
        switch (loopKind)
        {
            case LoopKind.Restart:
                percentage = 0f;
                runningTime = 0f;
                RunApplyStep();
                StartCoroutine("RerunAfterDelay");
                break;
            case LoopKind.BackAndForth:
                isReversed = !isReversed;
                runningTime = 0f;
                StartCoroutine("RerunAfterDelay");
                break;
        }
    }

    private IEnumerator RerunAfterDelay()
    {
        if (delay > 0f)
        {
            delayStartedAt = Time.time;
            yield return new WaitForSeconds(delay);
        }
        isRepeatRun = true;
        BeginRun();
    }

    private void RestartWait()
    {
        StartCoroutine("WaitDelay");
    }

    private void OnEnable()
    {
        if (!isPaused) return;
        isPaused = false;
        if (delay > 0f)
        {
            resumeAfterWait = true;
            RestartWait();
        }
    }

    // Late in the frame, from the stepper.
    internal void LateStep()
    {
        if (isRunning && followsFocus && focusGiven && arguments != null) SeekFace(gameObject, arguments);
    }

    // A focus given or set by the tween itself (a steered move) is followed
    // late in each frame by the kinds that follow one.
    private void FocusGiven()
    {
        focusGiven = true;
        if (followsFocus) NeedStepper();
    }
}
