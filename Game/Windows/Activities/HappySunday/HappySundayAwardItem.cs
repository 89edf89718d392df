// One weekday award of the Happy Sunday list: its target, the player's
// progress towards it, its prizes and the claim button, shut once claimed
// or while the target is not reached.
using System;
using NuvraEngine;

public class HappySundayAwardItem : MonoBehaviour
{
    public const string TitleTextKey = "sunday_award_title";
    public const string TitlePrefix = "";
    public const string TitleSuffix = "";
    public const string Separator = "/";
    public const string ClaimedTextKey = "sunday_award_claimed";
    public const string ClaimedLineTextKey = "sunday_award_claimed_line";

    public UITextLabel titleLabel;
    public UIProgressMeter progressBar;
    public UITextLabel progressLabel;
    public UIChildLayout iconGrid;
    public GameObject iconTemplate;
    public ButtonBase claimButton;
    public UITextLabel claimLabel;
    [NonSerialized] public WeekdayAwardSample record;

    // The progress shown: at most the target.
    public static int ShownProgress(int progress, int target) { return Math.Min(progress, target); }

    public static bool IsClaimDisabled(bool claimed, int progress, int target) { return claimed || progress < target; }

    void Awake()
    {
        if (claimButton != null) claimButton.clickCallback = delegate { OnClaimClicked(); };
    }

    public void Fill(WeekdayAwardSample shown, WindowBase owner)
    {
        record = shown;
        int target = HappySundayWindow.TargetOf(shown);
        int progress = ShownProgress(WeekdayRewardManager.GetInstance().serverValue, target);
        TextTableManager texts = TextTableManager.GetInstance();
        if (titleLabel != null) titleLabel.text = texts.GetTextWithOneArg(TitleTextKey, TitlePrefix + target + TitleSuffix);
        if (progressBar != null) progressBar.value = target <= 0 ? 1f : (float)progress / target;
        if (progressLabel != null) progressLabel.text = progress + Separator + target;
        if (claimButton != null) claimButton.SetOwnerWindow(owner);
        if (iconGrid != null && iconTemplate != null && shown.awards != null)
        {
            foreach (AwardGoodsInfo a in shown.awards)
            {
                GameObject icon = UIToolkitUtil.AddChild(iconGrid.gameObject, iconTemplate);
                icon.SetActive(true);
                GoodsIconButton b = icon.GetComponent<GoodsIconButton>();
                if (b == null) continue;
                // The prize stands with no name beside it: its plate names it.
                b.namesPrize = true;
                b.SetPrize(new PrizeSample { type = a.type, sid = a.sid, num = a.num }, a.num);
                b.SetOwnerWindow(owner);
                // The grid draws its icons at eight tenths.
                b.WriteCountForPlace(transform);
            }
            iconGrid.Reposition();
        }
        RefreshButton();
    }

    public void RefreshButton()
    {
        if (record == null || claimButton == null) return;
        WeekdayRewardManager awards = WeekdayRewardManager.GetInstance();
        bool claimed = awards.IsTaken(record.sid);
        claimButton.SetDisabled(IsClaimDisabled(claimed, awards.serverValue, HappySundayWindow.TargetOf(record)));
        // A tap on the shut claim says why it is shut.
        claimButton.offText = TextTableManager.GetInstance().GetText(claimed ? ProtocolLiterals.HappySundayLimitTextId
                                                                             : ProtocolLiterals.HappySundayNotReachedTextId);
        if (claimed && claimLabel != null) claimLabel.text = TextTableManager.GetInstance().GetText(ClaimedTextKey);
    }

    public void OnClaimClicked()
    {
        if (record == null) return;
        PortRegistry.get_Instance().GetPort<HappySundayClaimPort>().Access(record.sid, OnClaimReply);
    }

    public void OnClaimReply()
    {
        string line = TextTableManager.GetInstance().GetText(ClaimedLineTextKey);
        WindowManager.get_Instance().OpenPopupWithCallback<MessageLineWindow>(delegate(MessageLineWindow w) { w.AddMessage(line); });
        if (record != null) WeekdayRewardManager.GetInstance().MarkTaken(record.sid);
        if (this != null) RefreshButton();
    }
}
