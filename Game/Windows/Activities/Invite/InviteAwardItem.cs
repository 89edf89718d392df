// One invitation reward of the invitation window's list: the first prize's
// icon and count, a caption, the invited players against the row's need,
// and the claim, open only while the need is reached and the row is not
// claimed.
using System;
using NuvraEngine;

public class InviteAwardItem : MonoBehaviour
{
    public const string Separator = "/";
    public const string CaptionTextKey = "invite_award_caption";
    public const string CountPrefix = "x";
    public const string ClaimName = "claim";
    public const string RoomTextKey = "invite_claim_room";

    public UITextLabel progressLabel;
    public UITextLabel countLabel;
    public UITextLabel captionLabel;
    public ListItemButton awardIcon;
    public ButtonBase claimButton;
    [NonSerialized] public InviteRewardTable.Row record;
    [NonSerialized] public InviteCodeWindow owner;
    [NonSerialized] public PrizeSample awardDisplay;
    [NonSerialized] public int index;
    [NonSerialized] public string awardName;
    // Set while a claim is out, so a second tap sends nothing.
    [NonSerialized] public bool claiming;

    public void Init(InviteRewardTable.Row row, int place)
    {
        if (progressLabel != null && progressLabel.gameObject.activeSelf) progressLabel.gameObject.SetActive(false);
        owner = claimButton == null ? null : claimButton.ownerWindow as InviteCodeWindow;
        if (awardIcon != null) awardIcon.SetOwnerWindow(owner);
        if (claimButton != null) claimButton.clickCallback = OnClaimClicked;
        if (row == null) return;
        record = row;
        index = place;
        FillViews();
        ShowProgress();
        UpdateButton();
    }

    public void FillViews()
    {
        awardDisplay = record.prizes != null && record.prizes.Length > 0 ? record.prizes[0] : null;
        awardName = awardDisplay == null ? "" : awardDisplay.GetName();
        if (awardIcon != null && awardDisplay != null)
        {
            awardIcon.Setup(awardDisplay, null, owner);
            // The row's own count says the amount, larger, beside the icon.
            if (awardIcon.countLabel != null) awardIcon.countLabel.gameObject.SetActive(false);
        }
        if (countLabel != null) countLabel.text = awardDisplay == null ? "" : CountPrefix + GameUtil.FormatNumber(awardDisplay.num);
        if (captionLabel != null)
            captionLabel.text = TextTableManager.GetInstance().GetTextWithTwoArgs(CaptionTextKey, record.requirement, awardName);
    }

    public static string ProgressText(int progress, string requirement) { return progress + Separator + requirement; }

    public void ShowProgress()
    {
        if (progressLabel == null) return;
        progressLabel.gameObject.SetActive(true);
        progressLabel.text = ProgressText(record.progress, record.requirement);
    }

    // A row may be claimed once its need is reached, and only once.
    public static bool Claimable(InviteRewardTable.Row row)
    {
        return row != null && row.claimed == 0 && row.progress >= row.Requirement;
    }

    public void UpdateButton()
    {
        if (claimButton == null) return;
        claimButton.SetDisabled(!Claimable(record));
        claimButton.offText = ShutText(record);
    }

    public const string NotReachedKey = "invite_claim_not_reached";
    public const string ClaimedKey = "invite_claim_limit";

    // Why a row's claim is shut, said when it is tapped: claimed already,
    // or its need not reached; null while it may be claimed.
    public static string ShutText(InviteRewardTable.Row row)
    {
        if (row == null || Claimable(row)) return null;
        return WindowManager.Text(row.claimed != 0 ? ClaimedKey : NotReachedKey);
    }

    // A reached row is claimed only while every storage its prizes go to
    // has room; otherwise the full one is named and nothing is sent.
    public void OnClaimClicked(GameObject button)
    {
        MaskWindow.Lock();
        if (claiming || !Claimable(record)) { MaskWindow.Unlock(); return; }
        string full;
        if (StorageManager.GetInstance().CheckAwardRoom(record.prizes ?? new PrizeSample[0], out full))
        {
            string text = TextTableManager.GetInstance().GetTextWithOneArg(RoomTextKey, full);
            WindowManager.get_Instance().OpenPopupWithCallback<MessageWindow>(delegate(MessageWindow w)
            {
                w.Init(1, WindowManager.Text(WindowManager.ConfirmTextKey), null, text, null);
            });
            MaskWindow.Unlock();
            return;
        }
        SendClaim();
    }

    public void SendClaim()
    {
        claiming = true;
        PortRegistry.get_Instance().GetPort<InviteAwardClaimPort>().Access(record.Id, OnClaimed);
    }

    public void OnClaimed()
    {
        claiming = false;
        PrizeSample[] prizes = record.prizes ?? new PrizeSample[0];
        // Over the invitation window, which the prizes' close shows again.
        WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<AllAwardViewWindow>(delegate(AllAwardViewWindow w)
        {
            w.Init(prizes, 0, 0);
            w.SetTip(TextTableManager.GetInstance().GetText(ProtocolLiterals.InviteAwardTipTextId));
        });
        record.claimed = 1;
        UpdateButton();
    }
}
