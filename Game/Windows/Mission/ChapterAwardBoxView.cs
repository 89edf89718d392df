// One award box on a chapter's star bar: the award it stands for, whether
// it is claimed and the stars the chapter holds, kept for the award window
// the box opens. Its look: claimed (opened), reachable or not yet.
using System;
using NuvraEngine;

public class ChapterAwardBoxView : ButtonBase
{
    public const string ClosedSprite = "award_box_closed";
    public const string OpenedSprite = "award_box_open";

    public UIAtlasSprite boxSprite;
    public UITextLabel starsLabel;
    // The box's state in a word beside it: taken, or ready to claim.
    public UITextLabel stateLabel;
    public const string TakenKey = "chapter_box_taken";
    public const string ReadyKey = "chapter_box_ready";
    // What the box gives, in words under the bar.
    public UITextLabel prizeLabel;
    public GameObject readyMark;
    // Bobs the ready mark while the award waits to be claimed.
    public MarkerBobber readyBob;
    public const float BobSeconds = 0.5f;
    [NonSerialized] public StageRewardEntry award;
    [NonSerialized] public bool claimed;
    [NonSerialized] public int collectedStars;

    public void Init(StageRewardEntry entry, bool isClaimed, int stars)
    {
        award = entry;
        claimed = isClaimed;
        collectedStars = stars;
        if (boxSprite != null) boxSprite.spriteName = isClaimed ? OpenedSprite : ClosedSprite;
        if (starsLabel != null) starsLabel.text = entry == null ? "" : entry.second.ToString();
        bool ready = !isClaimed && entry != null && stars >= entry.second;
        if (readyMark != null) readyMark.SetActive(ready);
        if (prizeLabel != null) prizeLabel.text = entry == null ? "" : PrizeWords.List(entry.prizes);
        if (stateLabel != null) stateLabel.text = isClaimed ? WindowManager.Text(TakenKey) : ready ? WindowManager.Text(ReadyKey) : "";
        if (readyBob == null) return;
        if (ready) readyBob.StartBob(BobSeconds);
        else readyBob.Rest();
    }
}
