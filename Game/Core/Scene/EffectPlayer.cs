// Two script components of effect prefabs: the player that starts every
// particle system and legacy animation below its object, once or in a
// loop, and the pulse that swings its object's width with a sine as if it
// turned about its vertical axis.
using System;
using System.Collections.Generic;
using NuvraEngine;

public interface IParticlePart
{
    bool Loop { set; }
    void Play();
}

public interface IAnimationPart
{
    int WrapMode { set; }
    void Play();
}

public class EffectPlayer : MonoBehaviour
{
    public const int LoopWrapMode = 2;

    // The particle systems and legacy animations below the object, inactive
    // ones included.
    public static Func<EffectPlayer, IEnumerable<IParticlePart>> particlesBelow = delegate { return new IParticlePart[0]; };
    public static Func<EffectPlayer, IEnumerable<IAnimationPart>> animationsBelow = delegate { return new IAnimationPart[0]; };

    public void Start() { PlayOnce(); }

    public void PlayOnce() { Play(false); }

    public void PlayLoop() { Play(true); }

    private void Play(bool loop)
    {
        foreach (IParticlePart p in particlesBelow(this))
        {
            p.Loop = loop;
            p.Play();
        }
        foreach (IAnimationPart a in animationsBelow(this))
        {
            if (loop) a.WrapMode = LoopWrapMode;
            a.Play();
        }
    }
}

public class ScalePulse : BehaviourBase
{
    public const float PhaseStep = 0.1f;

    public float phase;

    // Advances the phase by one frame and gives the new local scale.
    public Vector3 NextScale()
    {
        phase += PhaseStep;
        return new Vector3((float)Math.Sin(phase), 1, 1);
    }

    public void Update() { transform.localScale = NextScale(); }
}
