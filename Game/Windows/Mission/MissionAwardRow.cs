// One star award of a chapter in its award window: the award's prizes, the
// stars it needs, and either its claim button (usable once the chapter's
// stars reach the need) or the mark that it is claimed. A card prize's
// icon is 70 units wide, any other 60. The row is made anew from its
// template, so an icon past the award's prizes is hidden rather than left
// as the template shows it.
using System;
using NuvraEngine;

public class MissionAwardRow : MonoBehaviour
{
    public GoodsIconButton[] prizeIcons = new GoodsIconButton[0];
    public UITextLabel[] prizeLabels = new UITextLabel[0];
    public GameObject claimedMark;
    public ButtonBase claimButton;
    public UITextLabel requirementLabel;
    public ButtonBase moreButton;
    // The stars an award needs, in words under its star.
    public const string NeedKey = "mission_award_need";
    [NonSerialized] public StageRewardEntry award;
    [NonSerialized] public bool claimed;

    public void SetData(StageRewardEntry entry, WindowBase owner, bool isClaimed, int stars)
    {
        award = entry;
        claimed = isClaimed;
        PrizeSample[] prizes = entry == null || entry.prizes == null ? new PrizeSample[0] : entry.prizes;
        for (int i = 0; i < prizeIcons.Length; i++)
        {
            GoodsIconButton icon = prizeIcons[i];
            if (icon == null) continue;
            bool shown = i < prizes.Length && prizes[i] != null;
            icon.gameObject.SetActive(shown);
            if (!shown) continue;
            icon.SetOwnerWindow(owner);
            icon.SetPrize(prizes[i], prizes[i].num);
            UIWidget frame = icon.GetComponent<UIWidget>();
            int size = prizes[i].type == PrizeSample.TypeCard ? 70 : 60;
            if (frame != null) frame.SetDimensions(size, size);
            if (i < prizeLabels.Length && prizeLabels[i] != null) prizeLabels[i].text = PrizeText(prizes[i]);
        }
        if (claimedMark != null) claimedMark.SetActive(isClaimed);
        if (claimButton != null)
        {
            claimButton.gameObject.SetActive(!isClaimed);
            claimButton.SetOwnerWindow(owner);
            claimButton.SetDisabled(entry == null || stars < entry.second);
        }
        if (requirementLabel != null) requirementLabel.text = entry == null ? "" : TextTableManager.GetInstance().GetTextWithOneArg(NeedKey, entry.second);
        // A box holding more prizes than the row shows offers them all.
        if (moreButton != null)
        {
            moreButton.gameObject.SetActive(prizes.Length > prizeIcons.Length);
            moreButton.SetOwnerWindow(owner);
        }
    }

    // What a prize gives, in words: its name and count.
    public static string PrizeText(PrizeSample prize)
    {
        return prize.GetName() + " x" + prize.num;
    }
}
