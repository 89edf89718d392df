// Stopping, pausing, resuming and counting running tweens, by object (with
// or without its hierarchy), by kind, by label or for every object; and the
// one full-screen fade object the screen-fade tweens tint.
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public partial class MotionTween
{
    public static GameObject fadeCurtain;

    private const string FadeCurtainName = "ScreenFadeCurtain";

    // The kind name followed by the method name, cut to the filter's length,
    // equals the filter; both in lower case.
    public static bool PassesKindFilter(string kind, string method, string filter)
    {
        string text = ((kind ?? "") + (method ?? "")).ToLowerInvariant();
        string f = (filter ?? "").ToLowerInvariant();
        if (f.Length > text.Length) return false;
        return text.Substring(0, f.Length) == f;
    }

    private bool Passes(string filter) { return PassesKindFilter(kindName, methodName, filter); }

    private static MotionTween[] TweensOf(GameObject target)
    {
        return target == null ? new MotionTween[0] : target.GetComponents<MotionTween>();
    }

    private static void ForHierarchy(GameObject target, bool children, System.Action<GameObject> act)
    {
        if (target == null) return;
        act(target);
        if (!children) return;
        Transform t = target.transform;
        for (int i = 0; i < t.childCount; i++) ForHierarchy(t.GetChild(i).gameObject, true, act);
    }

    private static List<GameObject> RegisteredSubjects()
    {
        List<GameObject> subjects = new List<GameObject>();
        foreach (Hashtable t in registry) subjects.Add(t["subject"] as GameObject);
        return subjects;
    }

    // ---- stopping ----------------------------------------------------------

    public static void StopTweens(GameObject target) { StopTweens(target, false); }

    public static void StopTweens(GameObject target, bool withChildren)
    {
        ForHierarchy(target, withChildren, o => { foreach (MotionTween t in TweensOf(o)) t.Retire(); });
    }

    public static void StopTweens(GameObject target, string kind) { StopTweens(target, kind, false); }

    public static void StopTweens(GameObject target, string kind, bool withChildren)
    {
        ForHierarchy(target, withChildren, o => { foreach (MotionTween t in TweensOf(o)) if (t.Passes(kind)) t.Retire(); });
    }

    public static void StopLabelledTweens(GameObject target, string label) { StopLabelledTweens(target, label, false); }

    public static void StopLabelledTweens(GameObject target, string label, bool withChildren)
    {
        ForHierarchy(target, withChildren, o => { foreach (MotionTween t in TweensOf(o)) if (t.label == label) t.Retire(); });
    }

    public static void StopAllTweens()
    {
        foreach (GameObject o in RegisteredSubjects()) StopTweens(o);
        registry.Clear();
    }

    public static void StopAllTweens(string kind)
    {
        foreach (GameObject o in RegisteredSubjects()) StopTweens(o, kind);
    }

    public static void StopAllLabelledTweens(string label)
    {
        foreach (GameObject o in RegisteredSubjects()) StopLabelledTweens(o, label);
    }

    // ---- pausing and resuming ----------------------------------------------

    // Pausing a paused tween changes nothing: the operations over every
    // object reach an object once per tween it has.
    private void Pause()
    {
        if (isPaused) return;
        if (delay > 0f)
        {
            delay = (float)(delay - (Time.time - delayStartedAt));
            StopCoroutine("WaitDelay");
        }
        isPaused = true;
        enabled = false;
    }

    public static void PauseTweens(GameObject target) { PauseTweens(target, false); }

    public static void PauseTweens(GameObject target, bool withChildren)
    {
        ForHierarchy(target, withChildren, o => { foreach (MotionTween t in TweensOf(o)) t.Pause(); });
    }

    public static void PauseTweens(GameObject target, string kind) { PauseTweens(target, kind, false); }

    public static void PauseTweens(GameObject target, string kind, bool withChildren)
    {
        ForHierarchy(target, withChildren, o => { foreach (MotionTween t in TweensOf(o)) if (t.Passes(kind)) t.Pause(); });
    }

    public static void PauseAllTweens()
    {
        foreach (GameObject o in RegisteredSubjects()) PauseTweens(o);
    }

    public static void PauseAllTweens(string kind)
    {
        foreach (GameObject o in RegisteredSubjects()) PauseTweens(o, kind);
    }

    public static void ResumeTweens(GameObject target) { ResumeTweens(target, false); }

    public static void ResumeTweens(GameObject target, bool withChildren)
    {
        ForHierarchy(target, withChildren, o => { foreach (MotionTween t in TweensOf(o)) t.enabled = true; });
    }

    public static void ResumeTweens(GameObject target, string kind) { ResumeTweens(target, kind, false); }

    public static void ResumeTweens(GameObject target, string kind, bool withChildren)
    {
        ForHierarchy(target, withChildren, o => { foreach (MotionTween t in TweensOf(o)) if (t.Passes(kind)) t.enabled = true; });
    }

    public static void ResumeAllTweens()
    {
        foreach (GameObject o in RegisteredSubjects()) ResumeTweens(o);
    }

    public static void ResumeAllTweens(string kind)
    {
        foreach (GameObject o in RegisteredSubjects()) ResumeTweens(o, kind);
    }

    // ---- counting ------------------------------------------------------------

    public static int CountTweens() { return registry.Count; }

    public static int CountTweens(string kind)
    {
        int n = 0;
        foreach (Hashtable t in registry)
            if (PassesKindFilter(t["kind"] as string, t["method"] as string, kind)) n++;
        return n;
    }

    public static int CountTweens(GameObject target) { return TweensOf(target).Length; }

    public static int CountTweens(GameObject target, string kind)
    {
        int n = 0;
        foreach (MotionTween t in TweensOf(target)) if (t.Passes(kind)) n++;
        return n;
    }

    // ---- the screen-fade object ----------------------------------------------

    public static GameObject CreateScreenFade() { return CreateScreenFade(SolidScreenTexture(Color.black), Defaults.fadeDepth); }

    public static GameObject CreateScreenFade(Texture2D texture) { return CreateScreenFade(texture, Defaults.fadeDepth); }

    public static GameObject CreateScreenFade(Texture2D texture, int depth)
    {
        if (fadeCurtain != null) return null;
        GameObject curtain = new GameObject(FadeCurtainName);
        curtain.transform.position = new Vector3(0.5f, 0.5f, depth);
        PrepareFadeTexture(curtain, texture, new Color(0.5f, 0.5f, 0.5f, 0f));
        fadeCurtain = curtain;
        return curtain;
    }

    public static void SetScreenFadeDepth(int depth)
    {
        if (fadeCurtain == null) return;
        Vector3 p = fadeCurtain.transform.position;
        fadeCurtain.transform.position = new Vector3(p.x, p.y, depth);
    }

    public static void SetScreenFadeTexture(Texture2D texture)
    {
        if (fadeCurtain == null) return;
        SetFadeTexture(fadeCurtain, texture);
    }

    public static void RemoveScreenFade()
    {
        if (fadeCurtain == null) return;
        Destroy(fadeCurtain);
    }

    private static void PrepareFadeTexture(GameObject curtain, Texture2D texture, Color colour)
    {
        AddGuiTexture(curtain);
        SetFadeTexture(curtain, texture);
        WriteFirstColour(curtain, colour);
    }
}
