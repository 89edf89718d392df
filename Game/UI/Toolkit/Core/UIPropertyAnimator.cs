// The base of the toolkit's property animators: a factor advanced from 0 to
// 1 over durationSeconds after startDelay, on the real-time clock or game
// time, shaped by an easing and a curve and handed to the subclass, which
// writes it into one property. A single run disables the animator at its
// end and reports through finishCallbacks and finishMessage.
using System.Collections.Generic;
using NuvraEngine;

public enum UIAnimatorEasing
{
    Linear = 0,
    Accelerate = 1,
    Decelerate = 2,
    AccelerateDecelerate = 3,
    BounceAtEnd = 4,
    BounceAtStart = 5,
}

public enum UIAnimatorRepeat
{
    PlayOnce = 0,
    Repeat = 1,
    BackAndForth = 2,
}

public abstract partial class UIPropertyAnimator : MonoBehaviour
{
    public static UIPropertyAnimator finishingAnimator;

    // Applied to the eased value; none is the straight line from (0, 0) to
    // (1, 1), which is what a fresh animator starts with. A stored animator
    // saved without a curve comes back with a curve of no keys, which is that
    // line too.
    public AnimationCurve curve;
    public List<UIEventCallback> finishCallbacks = new List<UIEventCallback>();
    public GameObject finishReceiver;
    public string finishMessage;
    [System.NonSerialized] public List<UIEventCallback> callbacksInFlight;

    public UIAnimatorEasing easing = UIAnimatorEasing.Linear;
    public UIAnimatorRepeat repeatMode = UIAnimatorRepeat.PlayOnce;
    public bool useRealTime = true;
    public float startDelay;
    public float durationSeconds = 1f;
    public bool sharperEasing;
    public int groupId;

    [System.NonSerialized] public bool started;
    [System.NonSerialized] public float startTime;
    [System.NonSerialized] public float cachedDuration;
    [System.NonSerialized] public float signedStep = 1000f;
    [System.NonSerialized] protected float mFactor;

    private const float HalfPi = 1.5707964f;
    private const float TwoPi = 6.2831855f;

    public float factor
    {
        get { return mFactor; }
        set { mFactor = Mathf.Clamp01(value); }
    }

    public float stepPerSecond
    {
        get
        {
            if (cachedDuration != durationSeconds)
            {
                cachedDuration = durationSeconds;
                signedStep = Mathf.Abs(durationSeconds > 0f ? 1f / durationSeconds : 1000f);
            }
            return signedStep;
        }
    }

    public int playDirection { get { return signedStep < 0f ? -1 : 1; } }

    protected virtual void CaptureEndValue() { }
    protected virtual void CaptureStartValue() { }
    protected abstract void ApplyFactor(float value, bool isFinished);

    protected virtual void Start() { Update(); }

    protected void Update()
    {
        if (!enabled) return;
        float delta = useRealTime ? UIUnscaledClock.delta : Time.deltaTime;
        float now = useRealTime ? UIUnscaledClock.now : Time.time;
        Advance(now, delta);
    }

    // One step of the run at clock time now, delta seconds after the last.
    public void Advance(float now, float delta)
    {
        if (!started)
        {
            started = true;
            startTime = now + startDelay;
        }
        if (now < startTime) return;

        mFactor += stepPerSecond * delta;

        if (repeatMode == UIAnimatorRepeat.Repeat)
        {
            if (mFactor > 1f) mFactor -= Mathf.Floor(mFactor);
        }
        else if (repeatMode == UIAnimatorRepeat.BackAndForth)
        {
            if (mFactor > 1f)
            {
                mFactor = 1f - (mFactor - Mathf.Floor(mFactor));
                signedStep = -signedStep;
            }
            else if (mFactor < 0f)
            {
                mFactor = -mFactor;
                mFactor -= Mathf.Floor(mFactor);
                signedStep = -signedStep;
            }
        }

        if (repeatMode == UIAnimatorRepeat.PlayOnce && (durationSeconds == 0f || mFactor > 1f || mFactor < 0f))
        {
            mFactor = Mathf.Clamp01(mFactor);
            SampleAt(mFactor, true);
            if (durationSeconds == 0f || (mFactor == 1f && signedStep > 0f) || (mFactor == 0f && signedStep < 0f))
                enabled = false;
            if (finishingAnimator == null) ReportFinish();
        }
        else
        {
            SampleAt(mFactor, false);
        }
    }

    private void ReportFinish()
    {
        finishingAnimator = this;
        try
        {
            if (finishCallbacks != null)
            {
                callbacksInFlight = finishCallbacks;
                finishCallbacks = new List<UIEventCallback>();
                UIEventCallback.Execute(callbacksInFlight);
                for (int i = 0; i < callbacksInFlight.Count; ++i)
                {
                    UIEventCallback ec = callbacksInFlight[i];
                    if (ec != null) UIEventCallback.AddEntry(finishCallbacks, ec, ec.isOneShot);
                }
                callbacksInFlight = null;
            }
            if (finishReceiver != null && !string.IsNullOrEmpty(finishMessage))
                finishReceiver.SendMessage(finishMessage, this, SendMessageOptions.DontRequireReceiver);
        }
        finally
        {
            callbacksInFlight = null;
            finishingAnimator = null;
        }
    }

    private static float Bounce(float val)
    {
        if (val < 0.363636f) return 7.5625f * val * val;
        if (val < 0.727272f) { val -= 0.545454f; return 7.5625f * val * val + 0.75f; }
        if (val < 0.90909f) { val -= 0.818181f; return 7.5625f * val * val + 0.9375f; }
        val -= 0.9545454f;
        return 7.5625f * val * val + 0.984375f;
    }

    // The easing's value at v (0..1).
    public float Ease(float v)
    {
        v = Mathf.Clamp01(v);
        switch (easing)
        {
            case UIAnimatorEasing.Accelerate:
                v = 1f - Mathf.Sin(HalfPi * (1f - v));
                if (sharperEasing) v = v * v;
                break;
            case UIAnimatorEasing.Decelerate:
                v = Mathf.Sin(HalfPi * v);
                if (sharperEasing) { v = 1f - v; v = 1f - v * v; }
                break;
            case UIAnimatorEasing.AccelerateDecelerate:
                v = v - Mathf.Sin(TwoPi * v) / TwoPi;
                if (sharperEasing)
                {
                    v = v * 2f - 1f;
                    float sign = v >= 0f ? 1f : -1f;
                    v = 1f - Mathf.Abs(v);
                    v = 1f - v * v;
                    v = sign * v * 0.5f + 0.5f;
                }
                break;
            case UIAnimatorEasing.BounceAtEnd:
                v = Bounce(v);
                break;
            case UIAnimatorEasing.BounceAtStart:
                v = 1f - Bounce(1f - v);
                break;
        }
        return v;
    }

    public void SampleAt(float factor, bool isFinished)
    {
        float v = Ease(factor);
        ApplyFactor(curve != null && curve.length > 0 ? curve.Evaluate(v) : v, isFinished);
    }

    public void Play(bool forward)
    {
        signedStep = Mathf.Abs(stepPerSecond);
        if (!forward) signedStep = -signedStep;
        enabled = true;
        Update();
    }

    public void Play() { Play(true); }
    public void PlayForwards() { Play(true); }
    public void PlayBackwards() { Play(false); }

    public void Rewind()
    {
        started = false;
        mFactor = signedStep < 0f ? 1f : 0f;
        SampleAt(mFactor, false);
    }

    public void ToggleDirection()
    {
        if (mFactor > 0f) signedStep = -stepPerSecond;
        else signedStep = Mathf.Abs(stepPerSecond);
        enabled = true;
    }

    public void CaptureBothEnds()
    {
        if (started) return;
        CaptureStartValue();
        CaptureEndValue();
    }

    protected virtual void OnDisable() { started = false; }

    public void SetFinishCallback(UIVoidCallback del) { UIEventCallback.Set(finishCallbacks, del); }
    public void SetFinishCallback(UIEventCallback del) { UIEventCallback.Set(finishCallbacks, del); }
    public void AddFinishCallback(UIVoidCallback del) { UIEventCallback.Add(finishCallbacks, del); }
    public void AddFinishCallback(UIEventCallback del) { UIEventCallback.AddEntry(finishCallbacks, del); }

    public void RemoveFinishCallback(UIEventCallback del)
    {
        if (finishCallbacks != null) UIEventCallback.Remove(finishCallbacks, del);
        if (callbacksInFlight != null) UIEventCallback.Remove(callbacksInFlight, del);
    }

    // The animator of that type on the object (the first of group 0 when the
    // first one found belongs to another group), added when absent, and
    // started forwards from 0 as a single run.
    // A run of no length is at its end at once: sampled there, then stopped.
    protected void EndAtOnceIfInstant(float duration)
    {
        if (duration <= 0f)
        {
            SampleAt(1f, true);
            enabled = false;
        }
    }

    public static T Begin<T>(GameObject go, float duration) where T : UIPropertyAnimator
    {
        T comp = go.GetComponent<T>();
        if (comp != null && comp.groupId != 0)
        {
            comp = null;
            T[] comps = go.GetComponents<T>();
            for (int i = 0; i < comps.Length; ++i)
            {
                if (comps[i] != null && comps[i].groupId == 0)
                {
                    comp = comps[i];
                    break;
                }
            }
        }
        if (comp == null) comp = go.AddComponent<T>();
        comp.started = false;
        comp.durationSeconds = duration;
        comp.mFactor = 0f;
        comp.signedStep = Mathf.Abs(comp.signedStep);
        comp.repeatMode = UIAnimatorRepeat.PlayOnce;
        comp.curve = null;
        comp.finishReceiver = null;
        comp.finishMessage = null;
        comp.enabled = true;
        comp.EndAtOnceIfInstant(duration);
        return comp;
    }
}
