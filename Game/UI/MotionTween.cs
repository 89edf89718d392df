// The tween component's entry points: an argument table built from
// alternating keys and values, and a value tween started on a game object.
// The tween drives the "onupdate" callback from "from" to "to" over "time"
// seconds and calls "oncomplete" at the end; the frame loop steps it.
using System;
using System.Collections;
using NuvraEngine;

public static class MotionTween
{
    public const string FromKey = "from";
    public const string ToKey = "to";
    public const string TimeKey = "time";
    public const string OnUpdateKey = "onupdate";
    public const string OnCompleteKey = "oncomplete";

    // Keys at even positions, each followed by its value; an odd count or a
    // key that is not a text is refused.
    public static Hashtable Hash(params object[] args)
    {
        if (args.Length % 2 != 0) throw new ArgumentException("tween arguments come in key and value pairs");
        Hashtable h = new Hashtable();
        for (int i = 0; i < args.Length; i += 2)
        {
            string key = args[i] as string;
            if (key == null) throw new ArgumentException("tween argument " + i + " is not a key");
            h[key.ToLowerInvariant()] = args[i + 1];
        }
        return h;
    }

    // Starts a value tween on the object: a tween component added to it
    // steps the value each frame.
    public static ValueTween ValueTo(GameObject target, Hashtable args)
    {
        ValueTween t = target.AddComponent<ValueTween>();
        t.Setup(args);
        return t;
    }
}

// One value tween: linear from its start to its end value over its time,
// reporting each value and its end.
public class ValueTween : MonoBehaviour
{
    public float from;
    public float to;
    public float duration;
    public float elapsed;
    public Action<float> onUpdate;
    public Action onComplete;
    public bool done;

    public void Setup(Hashtable args)
    {
        from = Convert.ToSingle(args[MotionTween.FromKey] ?? 0f);
        to = Convert.ToSingle(args[MotionTween.ToKey] ?? 0f);
        duration = Convert.ToSingle(args[MotionTween.TimeKey] ?? 0f);
        onUpdate = args[MotionTween.OnUpdateKey] as Action<float>;
        onComplete = args[MotionTween.OnCompleteKey] as Action;
    }

    // The value after dt more seconds; at the end the completion runs once.
    public float Step(float dt)
    {
        if (done) return to;
        elapsed += dt;
        float v = duration <= 0f || elapsed >= duration ? to : from + (to - from) * (elapsed / duration);
        if (onUpdate != null) onUpdate(v);
        if (v == to && (duration <= 0f || elapsed >= duration))
        {
            done = true;
            if (onComplete != null) onComplete();
        }
        return v;
    }

    public void Update() { Step(Time.deltaTime); }
}
