// A group of property animators that show and play together from their
// start, and hide together; hidden when the group starts, unless it was
// played before its first frame (a window that shows and plays a group in
// its set-up would otherwise lose it one frame later).
using System.Collections.Generic;
using NuvraEngine;

public class AnimatorGroup : MonoBehaviour
{
    public List<UIPropertyAnimator> animators = new List<UIPropertyAnimator>();

    [System.NonSerialized] public bool played;

    void Start() { if (!played) HideAll(); }

    public void PlayAll()
    {
        played = true;
        foreach (UIPropertyAnimator a in animators)
        {
            if (a == null) continue;
            a.gameObject.SetActive(true);
            // Forward first, so the rewind goes to the forward start.
            a.signedStep = Mathf.Abs(a.signedStep);
            a.Rewind();
            a.PlayForwards();
        }
    }

    public void HideAll()
    {
        foreach (UIPropertyAnimator a in animators)
            if (a != null) a.gameObject.SetActive(false);
    }
}
