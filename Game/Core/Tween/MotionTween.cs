// The least form of the game's tween component: argument tables by name and
// the three launches the game makes (a move, a value tween, a launch of a
// named kind such as a shake). Each launch goes to the runner. Until the tween
// component lands, the runner ends a launch at once: a move puts the object
// at its target, a value tween reports its end value, and the completion
// operation is called on the object by name.
using System;
using System.Collections.Generic;
using NuvraEngine;

public static class MotionTween
{
    // Argument keys.
    public const string Position = "position";
    public const string Duration = "duration";
    public const string Delay = "delay";
    public const string Ease = "ease";
    public const string Start = "start";
    public const string End = "end";
    public const string Update = "update";
    public const string Complete = "complete";
    public const string CompleteArgument = "completeArgument";
    public const string Amount = "amount";
    public const string WholeNumbers = "wholeNumbers";

    public const string MoveKind = "move";
    public const string ValueKind = "value";

    public static Action<TweenLaunch> runner = EndAtOnce;

    // Alternating keys and values; a key that is no text, or a key without a
    // value, is refused.
    public static Dictionary<string, object> Hash(params object[] pairs)
    {
        if (pairs.Length % 2 != 0) throw new ArgumentException("tween arguments come in key and value pairs");
        Dictionary<string, object> args = new Dictionary<string, object>();
        for (int i = 0; i < pairs.Length; i += 2)
        {
            string key = pairs[i] as string;
            if (key == null) throw new ArgumentException("tween argument " + i / 2 + " has no text key");
            args[key] = pairs[i + 1];
        }
        return args;
    }

    public static void TweenToTransform(object target, Dictionary<string, object> args)
    {
        runner(new TweenLaunch(MoveKind, null, target, args));
    }

    public static void ValueTo(object target, Dictionary<string, object> args)
    {
        runner(new TweenLaunch(ValueKind, null, target, args));
    }

    public static void LaunchWithTypeAndMethod(object target, Dictionary<string, object> args, string type, string method)
    {
        runner(new TweenLaunch(type, method, target, args));
    }

    private static void EndAtOnce(TweenLaunch t)
    {
        Component c = t.target as Component;
        GameObject o = c != null ? c.gameObject : t.target as GameObject;
        if (o == null) return;
        if (t.kind == MoveKind && t.args.ContainsKey(Position)) o.transform.position = (Vector3)t.args[Position];
        string update = t.Get<string>(Update, null);
        if (t.kind == ValueKind && update != null) o.SendMessage(update, t.args.ContainsKey(End) ? t.args[End] : null, SendMessageOptions.DontRequireReceiver);
        string complete = t.Get<string>(Complete, null);
        if (complete != null) o.SendMessage(complete, t.args.ContainsKey(CompleteArgument) ? t.args[CompleteArgument] : null, SendMessageOptions.DontRequireReceiver);
    }
}

// One launch: its kind (and method, for a named kind), the object it moves
// or reports to, and its arguments.
public class TweenLaunch
{
    public readonly string kind;
    public readonly string method;
    public readonly object target;
    public readonly Dictionary<string, object> args;

    public TweenLaunch(string kind, string method, object target, Dictionary<string, object> args)
    {
        this.kind = kind;
        this.method = method;
        this.target = target;
        this.args = args ?? new Dictionary<string, object>();
    }

    public T Get<T>(string key, T fallback)
    {
        object v;
        return args.TryGetValue(key, out v) && v is T ? (T)v : fallback;
    }
}
