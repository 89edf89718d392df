// The rank reward the player has earned: its prizes, the player's title and
// the claim, allowed up to the reward's deadline; below them the season's
// brackets, a row each.
using System;
using NuvraEngine;

public class LaddersRankRewardWindow : WindowBase
{
    public const string CloseName = "close";
    public const string ClaimName = "claim";
    public const string ClaimedKey = "ladder_rank_reward_claimed";
    public const string NoneKey = "ladder_rank_reward_none";
    public const string TakenKey = "ladder_rank_reward_taken";
    public const string LateKey = "ladder_rank_reward_late";
    public const string UnrankedKey = "ladder_rank_none_yet";
    public const string FirstPicture = "ladder/rewardBack";
    public const string SecondPicture = "ladder/rewardBanner";

    public GameObject iconPrefab;
    public GameObject prizeGrid;
    public ButtonBase claimButton;
    // Why the claim is shut, beside it while it is.
    public UITextLabel refusalLabel;
    public UITextureImage firstPicture;
    public UITextureImage secondPicture;
    public UITextLabel titleLabel;
    public UITextLabel rankLabel;
    public GameObject bracketList;
    public GameObject bracketRowTemplate;
    [NonSerialized] public Action closeCallback;
    [NonSerialized] public bool claimedHere;

    public override void OnInit()
    {
        if (bracketRowTemplate != null)
        {
            LadderRewardRow template = bracketRowTemplate.GetComponent<LadderRewardRow>();
            if (template != null) template.HideTemplate();
            bracketRowTemplate.SetActive(false);
        }
        ResourcesManager r = ResourcesManager.get_Instance();
        if (r == null) return;
        if (firstPicture != null) r.LoadBundle(FirstPicture, firstPicture);
        if (secondPicture != null) r.LoadBundle(SecondPicture, secondPicture);
    }

    public override void OnBegin()
    {
        Show();
        claimedHere = false;
        MaskWindow.Unlock();
    }

    public void Show()
    {
        LadderRewardState record = LadderManager.GetInstance().rankReward;
        int now = GameUtil.GetServerTimeSeconds();
        if (claimButton != null) claimButton.SetDisabled(!record.IsClaimableAt(now));
        string refusal = RefusalKey(record, now);
        // A claimed reward is told by the rank it rewarded.
        TextTableManager texts = TextTableManager.GetInstance();
        RefusalCaption.Show(refusalLabel, refusal == null ? null
            : refusal == TakenKey ? texts.GetTextWithOneArg(TakenKey, record.value.ToString(System.Globalization.CultureInfo.InvariantCulture))
            : texts.GetText(refusal));
        LadderRankPrizeRow row = LadderRankPrizeTable.get_Instance().FindFirstAtLeast(record.value);
        if (row != null && prizeGrid != null)
        {
            TransformUtil.DestroyChildren(prizeGrid);
            LadderLines.ShowPrizes(this, prizeGrid, iconPrefab, row.prizes, 0.9f);
        }
        LadderTitleRow title = LadderManager.GetCurrentTitle();
        if (titleLabel != null) titleLabel.text = title == null ? "" : title.name;
        if (rankLabel != null) rankLabel.text = OwnRankText(LadderManager.GetInstance().ownRank);
        ShowBrackets();
    }

    // The rank as digits; a player not yet ranked is told so.
    public static string OwnRankText(int rank)
    {
        return rank > 0 ? rank.ToString(System.Globalization.CultureInfo.InvariantCulture) : TextTableManager.GetInstance().GetText(UnrankedKey);
    }

    // Why the reward cannot be claimed now, null when it can: none was
    // earned (a claimed record keeps no rank), it was claimed, or its time
    // is over.
    public static string RefusalKey(LadderRewardState record, int now)
    {
        if (record == null) return NoneKey;
        if (record.IsClaimableAt(now)) return null;
        if (record.claimed) return record.value > 0 ? TakenKey : NoneKey;
        return LateKey;
    }

    public void ShowBrackets()
    {
        if (bracketList == null || bracketRowTemplate == null) return;
        TransformUtil.DestroyChildren(bracketList);
        System.Collections.Generic.List<LadderRankBracket> brackets = LadderRankBracketTable.get_Instance().rows;
        for (int i = 0; i < brackets.Count; i++)
        {
            GameObject made = UIToolkitUtil.AddChild(bracketList, bracketRowTemplate);
            made.SetActive(true);
            made.name = GameUtil.FormatNumber(i + 1);
            LadderRewardRow row = made.GetComponent<LadderRewardRow>();
            if (row != null) row.Init(brackets[i]);
        }
        LadderLines.Reposition(bracketList);
    }

    public override void ButtonClicked(string name)
    {
        if (name == CloseName)
        {
            if (claimedHere)
            {
                LaddersWindow ladder = WindowManager.get_Instance().FindWindow<LaddersWindow>();
                if (ladder != null) ladder.UpdateLabels();
                Action c = closeCallback;
                closeCallback = null;
                if (c != null) c();
            }
            CloseWindow();
            return;
        }
        if (name == ClaimName) PortRegistry.get_Instance().GetPort<LadderRankRewardPort>().Access(OnClaimReply);
        else MaskWindow.Unlock();
    }

    public void OnClaimReply(string reply)
    {
        if (reply != ProtocolLiterals.SuccessStatus)
        {
            MaskWindow.Unlock();
            return;
        }
        claimedHere = true;
        WindowManager wm = WindowManager.get_Instance();
        wm.ShowMessageLine(TextTableManager.GetInstance().GetText(ClaimedKey), false);
        if (claimButton != null) claimButton.SetDisabled(true);
        LadderManager.GetInstance().rankReward.MarkClaimed();
        CloseWindow();
        LaddersWindow ladder = wm.FindWindow<LaddersWindow>();
        if (ladder != null) ladder.RefreshViews();
    }
}
