// One award entry of a progress award list: its required count and one of
// three looks, below the requirement (the icon tinted blue), claimable (its
// mark shown and its click enabled) or claimed.
using System;
using NuvraEngine;

public enum AwardProgressState { Locked = 0, Claimable = 1, Claimed = 2 }

public class AwardProgressRow : MonoBehaviour
{
    public UIWidget icon;
    public GameObject claimableMark;
    public UIWidget claimedMark;
    public UITextLabel requiredLabel;
    // Enabled once the award becomes claimable, never disabled here.
    public MonoBehaviour clickBehaviour;
    [NonSerialized] public int required;
    [NonSerialized] public bool claimed;
    [NonSerialized] public int progress;
    [NonSerialized] public AwardProgressState state;

    // The claimed flag wins over the progress.
    public static AwardProgressState StateOf(bool claimed, int progress, int required)
    {
        if (claimed) return AwardProgressState.Claimed;
        return progress >= required ? AwardProgressState.Claimable : AwardProgressState.Locked;
    }

    public void SetData(int requiredCount, bool isClaimed, int currentProgress)
    {
        required = requiredCount;
        claimed = isClaimed;
        progress = currentProgress;
        state = StateOf(claimed, progress, required);
        if (state == AwardProgressState.Claimable && clickBehaviour != null) clickBehaviour.enabled = true;
        if (requiredLabel != null) requiredLabel.text = required.ToString();
        bool locked = state == AwardProgressState.Locked;
        if (claimedMark != null) claimedMark.gameObject.SetActive(state == AwardProgressState.Claimed);
        if (icon != null)
        {
            icon.gameObject.SetActive(state != AwardProgressState.Claimed);
            if (locked) icon.color = Color.blue;
        }
        if (claimableMark != null) claimableMark.SetActive(state == AwardProgressState.Claimable);
    }
}
