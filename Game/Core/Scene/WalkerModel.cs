// The character model a map walker carries: it dresses itself for the map
// node it stands on and plays its walk. The model's animation clips and
// skins join this class with the animation subsystem.
using NuvraEngine;

public class WalkerModel : BehaviourBase
{
    public MissionMapNode appearance;
    public bool walking;

    public virtual void SetAppearance(MissionMapNode node) { appearance = node; }

    public virtual void PlayWalk() { walking = true; }
}
