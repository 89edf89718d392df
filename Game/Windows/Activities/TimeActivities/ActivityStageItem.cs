// One stage of the login award ladder: its award icons, the threshold it
// asks for, the claimed and closed marks and the claim button, which is
// named by the stage's id so that the panel reads the id back.
using System;
using System.Globalization;
using NuvraEngine;

public class ActivityStageItem : MonoBehaviour
{
    public const string ConditionTextKey = "login_award_condition";
    // A stage the sign-ins have not reached yet says how many are still to
    // come, so the row reads as waiting rather than as lacking its state.
    public const string ConditionToGoTextKey = "login_award_condition_to_go";

    public PrizeIconButton[] awardIcons = new PrizeIconButton[0];
    public ButtonBase claimButton;
    public UITextLabel conditionLabel;
    public GameObject claimedMark;
    public GameObject closedMark;
    public GameObject claimDecor;

    [NonSerialized] public TimeActivityRecord entry;

    // Whether a stage's claim button shows: once the activity is over only
    // a stage the server holds claimable; before, a stage the accumulated
    // value has reached and that is not claimed yet.
    public static bool ClaimVisible(bool activityOver, int accumulated, int threshold, int state)
    {
        if (activityOver) return state == TimeActivityManager.StatusClaimable;
        return accumulated >= threshold && state != TimeActivityManager.StatusClaimed;
    }

    public void SetData(TimeActivityRecord value, WindowBase window, bool hideCondition)
    {
        entry = value;
        if (value == null) return;
        TimeActivityManager manager = TimeActivityManager.GetInstance();
        PrizeSample[] awards = value.prizes ?? new PrizeSample[0];
        int n = Math.Min(awards.Length, awardIcons.Length);
        for (int i = 0; i < n; i++)
        {
            PrizeIconButton icon = awardIcons[i];
            if (icon == null) continue;
            icon.gameObject.SetActive(true);
            icon.Clear();
            // The stage's frames are large enough to name each prize.
            icon.namesPrize = true;
            icon.SetPrize(awards[i]);
            icon.ownerWindow = window;
        }
        // A stage with fewer prizes than frames hides the frames it does not
        // fill: an empty frame reads as a prize the player cannot see.
        for (int i = n; i < awardIcons.Length; i++)
            if (awardIcons[i] != null) awardIcons[i].gameObject.SetActive(false);
        SetActive(claimedMark, value.status == TimeActivityManager.StatusClaimed);
        SetActive(closedMark, value.status == TimeActivityManager.StatusClaimed || value.status == TimeActivityManager.StatusMissed);
        if (!hideCondition)
        {
            bool visible = ClaimVisible(manager.IsActivityOver(), manager.GetAccumulatedValue(), value.numberC, value.status);
            if (claimButton != null) claimButton.gameObject.SetActive(visible);
            SetActive(claimDecor, visible);
        }
        if (claimButton != null)
        {
            claimButton.ownerWindow = window;
            claimButton.gameObject.name = TimeActivityItem.ClaimButtonPrefix + value.id.ToString(CultureInfo.InvariantCulture);
        }
        if (!hideCondition && conditionLabel != null)
            conditionLabel.text = ConditionText(manager.IsActivityOver(), manager.GetAccumulatedValue(), value.numberC, value.status);
    }

    public static string ConditionText(bool activityOver, int accumulated, int threshold, int state)
    {
        TextTableManager texts = TextTableManager.GetInstance();
        string needed = threshold.ToString(CultureInfo.InvariantCulture);
        if (activityOver || accumulated >= threshold || state == TimeActivityManager.StatusClaimed)
            return texts.GetTextWithOneArg(ConditionTextKey, needed);
        return texts.GetTextWithTwoArgs(ConditionToGoTextKey, needed, (threshold - accumulated).ToString(CultureInfo.InvariantCulture));
    }

    private static void SetActive(GameObject o, bool active)
    {
        if (o != null) o.SetActive(active);
    }
}
