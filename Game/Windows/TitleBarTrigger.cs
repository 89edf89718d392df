// Plays every property animator of a title bar together: forwards while its
// window opens, backwards while it closes. Resetting the play counters makes
// the next trigger take its start time afresh, so a bar closed right after
// opening runs back from where it stands.
using NuvraEngine;

public class TitleBarTrigger : MonoBehaviour
{
    public bool forwards = true;

    public void SetDirection(bool forward) { forwards = forward; }

    public UIPropertyAnimator[] Animators()
    {
        return GetComponentsInChildren<UIPropertyAnimator>(true);
    }

    public void ResetPlayCounters()
    {
        foreach (UIPropertyAnimator a in Animators()) a.started = false;
    }

    public void Trigger()
    {
        foreach (UIPropertyAnimator a in Animators()) a.Play(forwards);
    }
}
