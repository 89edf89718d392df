// Two clips one after the other: an event just before the first clip ends
// plays the second. The first plays as the object shows (its animation's
// default clip) or when asked.
using NuvraEngine;

public class ClipChain : BehaviourBase
{
    public const string FirstClip = "bannerIn";
    public const string SecondClip = "bannerPulse";
    public const string FirstEndsName = "PlaySecond";
    public const float EndLead = 0.01f;
    public const string PlayLine = "clip chain: ";

    public void Start()
    {
        Animation a = GetComponent<Animation>();
        AnimationClip first = a == null ? null : a.GetClip(FirstClip);
        if (first == null) return;
        AnimationEvent e = new AnimationEvent();
        e.time = first.length - EndLead;
        e.functionName = FirstEndsName;
        first.AddEvent(e);
    }

    public void PlayFirst() { PlayClip(FirstClip); }

    public void PlaySecond() { PlayClip(SecondClip); }

    private void PlayClip(string clip)
    {
        Animation a = GetComponent<Animation>();
        if (a == null) return;
        a.Play(clip, PlayMode.StopSameLayer);
        Log.Debug(PlayLine + name + " plays " + clip);
    }
}
