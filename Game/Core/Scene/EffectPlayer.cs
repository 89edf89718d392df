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
    // ones included: the engine's, found in the object's hierarchy.
    public static Func<EffectPlayer, IEnumerable<IParticlePart>> particlesBelow = EngineParticlesBelow;
    public static Func<EffectPlayer, IEnumerable<IAnimationPart>> animationsBelow = EngineAnimationsBelow;

    private sealed class EngineParticles : IParticlePart
    {
        private readonly ParticleSystem system;
        public EngineParticles(ParticleSystem system) { this.system = system; }
        public bool Loop { set { system.loop = value; } }
        // Each system of the hierarchy is played by itself.
        public void Play() { system.Play(false); }
    }

    private sealed class EngineAnimation : IAnimationPart
    {
        private readonly Animation animation;
        public EngineAnimation(Animation animation) { this.animation = animation; }
        public int WrapMode { set { animation.wrapMode = (NuvraEngine.WrapMode)value; } }
        public void Play() { animation.Play(); }
    }

    private static IEnumerable<IParticlePart> EngineParticlesBelow(EffectPlayer player)
    {
        foreach (ParticleSystem s in player.GetComponentsInChildren<ParticleSystem>(true)) yield return new EngineParticles(s);
    }

    private static IEnumerable<IAnimationPart> EngineAnimationsBelow(EffectPlayer player)
    {
        foreach (Animation a in player.GetComponentsInChildren<Animation>(true)) yield return new EngineAnimation(a);
    }

    public void Start() { PlayOnce(); }

    public void PlayOnce() { Play(false); }

    public void PlayLoop() { Play(true); }

    public const string PlayedLine = "effect player: ";

    private void Play(bool loop)
    {
        int systems = 0, animations = 0;
        foreach (IParticlePart p in particlesBelow(this))
        {
            p.Loop = loop;
            p.Play();
            systems++;
        }
        foreach (IAnimationPart a in animationsBelow(this))
        {
            if (loop) a.WrapMode = LoopWrapMode;
            a.Play();
            animations++;
        }
        Log.Debug(PlayedLine + systems + " particle systems and " + animations + " animations " + (loop ? "in a loop" : "once"));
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

    public const string TurningLine = "scale pulse: turning";

    public void Update()
    {
        if (phase == 0) Log.Debug(TurningLine);
        transform.localScale = NextScale();
    }
}
