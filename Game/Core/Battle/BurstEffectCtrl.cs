// A short burst laid out in its prefab: a flash, a ring and sparks over the
// spot it is spawned at. It only carries the prefab's parts; like every
// effect it counts its lifetime down and gives itself back to the manager,
// a short one unless its prefab gives another.
using NuvraEngine;

public class BurstEffectCtrl : EffectCtrl
{
    public const float BurstLifetime = 0.6f;

    public GameObject flash;
    public GameObject ring;
    public GameObject sparks;

    public BurstEffectCtrl()
    {
        lifetime = BurstLifetime;
    }
}
