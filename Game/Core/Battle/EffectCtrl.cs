// The base of every effect the effect manager spawns: it knows the parent
// it was spawned under, for flying effects their source and target, and
// its lifetime, which it counts down each frame before it gives itself
// back to the manager. A lifetime of -1 lives until a step releases it.
using NuvraEngine;

public class EffectCtrl : BehaviourBase
{
    public const float Forever = -1f;
    public const string ReleaseLine = "effect released: ";

    public Transform parent;
    public BattleUnit target;
    public BattleUnit source;
    public float lifetime = Forever;
    // Hit effects turn about the vertical axis for targets of the first side.
    public bool turnForSide;
    public float remaining;
    private bool released;

    public void SetParent(Transform parent) { this.parent = parent; }

    public void ResetTimer() { remaining = lifetime; }

    public void Awake() { ResetTimer(); }

    public bool IsReleased { get { return released; } }

    // Gives the effect back once: the manager forgets it and destroys it.
    public void Release()
    {
        if (released) return;
        released = true;
        Log.Debug(ReleaseLine + GetType().Name + " " + remaining);
        EffectManager.GetInstance().Remove(this);
    }

    public void Update()
    {
        if (released) return;
        Tick(Time.deltaTime);
    }

    // One frame of the effect's life.
    protected virtual void Tick(float dt)
    {
        if (lifetime == Forever) return;
        remaining = CountDown(remaining, lifetime, dt);
        if (remaining < 0f) OnLifetimeOver();
    }

    protected virtual void OnLifetimeOver() { Release(); }

    // The countdown of one frame: a lifetime of -1 never runs down.
    public static float CountDown(float remaining, float lifetime, float dt)
    {
        return lifetime == Forever ? remaining : remaining - dt;
    }
}
