// A group of property animators that show and play together from their
// start, and hide together; hidden when the group starts.
using System.Collections.Generic;
using NuvraEngine;

public class AnimatorGroup : MonoBehaviour
{
    public List<UIPropertyAnimator> animators = new List<UIPropertyAnimator>();

    void Start() { HideAll(); }

    public void PlayAll()
    {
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
