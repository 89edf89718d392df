// The life of a legacy emitter: off for a delay, then at its own rate for
// a duration, then fading linearly to no emission over one second. The
// emitter stays on afterwards; particles already made live on.
using NuvraEngine;

public class EmitterFadeCtrl : MonoBehaviour
{
    public float delay;
    public float duration;
    public float fade = 1.0f;
    public float baseMinEmission;
    public float baseMaxEmission;

    private ParticleEmitter emitter;

    public void Start()
    {
        emitter = particleEmitter;
        if (emitter == null)
        {
            Debug.LogWarning("EmitterFadeCtrl on '" + gameObject.name + "' has no particle emitter");
            enabled = false;
            return;
        }
        if (duration < 0) duration = 0;
        baseMinEmission = emitter.minEmission;
        baseMaxEmission = emitter.maxEmission;
        emitter.emit = false;
    }

    public void Update()
    {
        if (emitter == null) return;
        bool switchOn;
        float factor;
        bool wasFading = fade > 0;
        if (Step(ref delay, duration, ref fade, Time.deltaTime, emitter.emit, out switchOn, out factor))
        {
            emitter.minEmission = baseMinEmission * factor;
            emitter.maxEmission = baseMaxEmission * factor;
            if (wasFading && fade <= 0) Debug.Log("emitter fade: " + gameObject.name + " spent");
        }
        if (switchOn)
        {
            emitter.emit = true;
            Debug.Log("emitter fade: " + gameObject.name + " on");
        }
    }

    // One frame: the delay counts down while delay + duration is above 0;
    // emission switches on once the delay has run out; once the full-rate
    // time is over the rates take the fade's factor and the fade loses the
    // frame's time, never going below 0. Returns whether the rates change.
    public static bool Step(ref float delay, float duration, ref float fade, float dt, bool emitting, out bool switchOn, out float factor)
    {
        if (delay + duration > 0) delay -= dt;
        switchOn = delay <= 0 && !emitting;
        factor = 1;
        if (delay + duration > 0) return false;
        factor = fade;
        fade -= dt;
        if (fade < 0) fade = 0;
        return true;
    }
}
