// Every six to twelve whole seconds, drawn anew each time, a role model
// plays one of its idle variations.
using NuvraEngine;

public class IdleVariationTimer : BehaviourBase
{
    public const int ShortestWait = 6;
    public const int LongestWait = 12;

    public RoleModel target;
    public float timeLeft;

    public void SetTarget(RoleModel model)
    {
        target = model;
        timeLeft = UIToolkitUtil.RandomRange(ShortestWait, LongestWait);
    }

    public void Update() { Tick(Time.deltaTime); }

    // One frame of the wait; true when a variation was played.
    public bool Tick(float dt)
    {
        if (target == null) return false;
        timeLeft -= dt;
        if (timeLeft > 0f) return false;
        Play();
        timeLeft = UIToolkitUtil.RandomRange(ShortestWait, LongestWait);
        return true;
    }

    protected virtual void Play() { target.PlayIdleVariation(); }
}
