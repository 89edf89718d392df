// The page of the VIP exchange notice (kind 11): the exchange table's
// prizes, with arrows over a row of more than four, the claim of those
// prizes and the offer's end date. The claim's state and the date come with
// the exchange port's replies; the page asks for them when it starts, so a
// player who has exchanged nothing yet sees them too.
using System;
using NuvraEngine;

public class VipExchangeNoticePanel : BehaviourBase
{
    public const string ClaimName = "claim";
    public const string DateKey = "vip_exchange_end_date";
    public const string NoDateKey = "vip_exchange_no_date";
    public const int ArrowThreshold = 4;

    public GameObject prizeGrid;
    public ButtonBase claimButton;
    public UITextLabel dateLabel;
    [NonSerialized] public NoticeWindow noticeWindow;
    public GameObject rightArrow;
    public GameObject leftArrow;
    public GameObject prizeIconPrefab;
    // The arrows' hints follow the row as it is dragged: the back arrow once
    // it has left its start, the forward one while prizes lie past its end.
    public ScrollHintArrows scrollHints;
    [NonSerialized] public int stateReplies;

    public void Init(NoticeWindow window)
    {
        noticeWindow = window;
        ShowPrizes();
    }

    public void Start()
    {
        SetClaimEnabled(false);
        RefreshDateText();
        VipExchangeNoticePanel self = this;
        PortRegistry.get_Instance().GetPort<VipExchangePort>().RequestState(delegate
        {
            if (self == null) return;
            stateReplies++;
            RefreshDateText();
        });
    }

    public void ShowPrizes()
    {
        if (prizeGrid == null || prizeIconPrefab == null) return;
        var prizes = VipExchangeConfig.GetInstance().prizes;
        foreach (PrizeSample prize in prizes)
        {
            // A missing prize ends the row where it stands.
            if (prize == null) return;
            GameObject made = UIToolkitUtil.AddChild(prizeGrid, prizeIconPrefab);
            // A drag that starts on an icon moves the row.
            if (made.GetComponent<UIDragScrollForwarder>() == null) made.AddComponent<UIDragScrollForwarder>();
            GoodsIconButton icon = made.GetComponent<GoodsIconButton>();
            icon.SetOwnerWindow(noticeWindow);
            icon.clickAction = icon.OpenDetail;
            switch (prize.type)
            {
                case 1:
                case 2:
                    made.SetActive(true);
                    icon.SetPrize(prize);
                    break;
                case 3:
                    made.SetActive(true);
                    icon.SetPropWithCount(PropManager.GetInstance().CreatePropBySid(prize.sid), prize.num);
                    break;
                case 4:
                    made.SetActive(true);
                    icon.SetEquipDefault(EquipManager.CreateEquipBySid(prize.sid));
                    break;
                case 5:
                case 6:
                    made.SetActive(true);
                    icon.SetCardDefault(CardManager.GetInstance().CreateCardBySid(prize.sid));
                    break;
            }
        }
        UIChildLayout layout = prizeGrid.GetComponent<UIChildLayout>();
        if (layout != null) layout.Reposition();
        // A row of more than four scrolls; its hints show each arrow where
        // prizes lie beyond the view. A shorter row has none.
        bool arrows = prizes.Count > ArrowThreshold;
        if (scrollHints != null)
        {
            scrollHints.enabled = arrows;
            if (arrows) return;
        }
        if (rightArrow != null) rightArrow.SetActive(arrows);
        if (leftArrow != null) leftArrow.SetActive(arrows);
    }

    public void OnClick(GameObject clicked)
    {
        if (clicked != null && claimButton != null && clicked == claimButton.gameObject) RequestClaim();
    }

    public void RefreshClaimButton()
    {
        SetClaimEnabled(NoticeManager.GetInstance().GetClaimState() == 0);
    }

    public void RefreshDateText()
    {
        RefreshClaimButton();
        int[] date = NoticeManager.GetInstance().VipExchangeEndDate();
        TextTableManager texts = TextTableManager.GetInstance();
        if (dateLabel == null) return;
        dateLabel.text = date != null && date.Length >= 3
            ? texts.GetTextWithThreeArgs(DateKey, date[0].ToString(), date[1].ToString(), date[2].ToString())
            : texts.GetText(NoDateKey);
    }

    public void RequestClaim()
    {
        VipExchangeNoticePanel self = this;
        PortRegistry.get_Instance().GetPort<VipExchangePort>().Claim(delegate
        {
            if (self != null)
            {
                RefreshClaimButton();
                if (noticeWindow != null) noticeWindow.RefreshTabMarks();
            }
            MaskWindow.Unlock();
        });
    }

    private void SetClaimEnabled(bool on)
    {
        if (claimButton != null) claimButton.SetDisabled(!on);
    }
}
