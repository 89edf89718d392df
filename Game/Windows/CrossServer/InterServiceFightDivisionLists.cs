// The two lists of the six divisions: the season awards, with the claim of
// the marked division's award, and the ladder, whose rows open a
// division's rank list. Both show division 6 in the first row down to
// division 1 in the last.
using System;
using NuvraEngine;

public static class InterServiceFightDivisions
{
    public const string IconPrefix = "Textures/isf_dan_";
    public const string ClaimedTextId = "isf_award_claimed";
    public const string DivisionRankTextId = "isf_division_rank";

    // The division of row i.
    public static int DivisionOfRow(int i) { return ISFDanSampleManager.Divisions - i; }

    public static void LoadIcon(ISFDanSample sample, UITextureImage icon)
    {
        if (icon != null && sample != null) ResourcesManager.get_Instance().LoadBundle(IconPrefix + sample.iconName, icon);
    }

    public static void Set(UITextLabel label, string text)
    {
        if (label != null) label.text = text ?? "";
    }

    public static void Show(Component c, bool on)
    {
        if (c != null) c.gameObject.SetActive(on);
    }
}

public class InterServiceFightAwardContainer : ScrollItemContainer
{
    public int markedDivision;

    public void SetDivision(int division)
    {
        markedDivision = division;
        Reload(ISFDanSampleManager.Divisions);
    }

    public override void CreateItem(int i)
    {
        InterServiceFightAwardWindow owner = ownerWindow as InterServiceFightAwardWindow;
        MakeItem(i, owner != null ? owner.rowPrefab : null);
        if (items[i] != null) items[i].name = GameUtil.FormatNumber(i + 1);
        FillItem(items[i], i);
    }

    public override void FillItem(GameObject item, int i)
    {
        InterServiceFightAwardItem row = item != null ? item.GetComponent<InterServiceFightAwardItem>() : null;
        if (row != null) row.Init(InterServiceFightDivisions.DivisionOfRow(i), markedDivision);
    }
}

public class InterServiceFightAwardItem : MonoBehaviour
{
    public UITextLabel nameLabel;
    public UITextureImage takenBadge;
    public const string AwardAmountTextId = "isf_award_amount";

    public UITextLabel valueLabel;
    public ButtonBase claimButton;
    [NonSerialized] public int division;

    public void Init(int d, int marked)
    {
        division = d;
        ISFDanSample sample = ISFDanSampleManager.GetInstance().GetSample(d);
        InterServiceFightDivisions.Set(nameLabel, sample != null ? sample.displayName : "");
        InterServiceFightManager isf = InterServiceFightManager.GetInstance();
        if (d == marked && isf.awardTaken)
        {
            InterServiceFightDivisions.Show(takenBadge, true);
            InterServiceFightDivisions.Show(claimButton, false);
        }
        else if (d == marked)
        {
            InterServiceFightDivisions.Show(takenBadge, false);
            InterServiceFightDivisions.Show(claimButton, true);
            if (claimButton != null) claimButton.SetDisabled(!isf.hasAward);
        }
        else
        {
            InterServiceFightDivisions.Show(takenBadge, false);
            InterServiceFightDivisions.Show(claimButton, false);
        }
        // The award is paid in gold: the amount says so.
        InterServiceFightDivisions.Set(valueLabel, TextTableManager.GetInstance().GetTextWithOneArg(AwardAmountTextId, sample != null ? sample.GetZoneAward() : 0));
        InterServiceFightDivisions.LoadIcon(sample, takenBadge);
    }

    public void OnClaimPressed()
    {
        PortRegistry.get_Instance().GetPort<InterServiceFightCommandPort>().Access(OnClaimed);
    }

    public void OnClaimed()
    {
        MessageWindow.Show(TextTableManager.GetInstance().GetText(InterServiceFightDivisions.ClaimedTextId));
        InterServiceFightManager.GetInstance().SetAwardTaken(true);
        InterServiceFightDivisions.Show(takenBadge, true);
        InterServiceFightDivisions.Show(claimButton, false);
    }
}

public class InterServiceFightDanContainer : ScrollItemContainer
{
    public int markedDivision;

    public void SetDivision(int division)
    {
        markedDivision = division;
        Reload(ISFDanSampleManager.Divisions);
    }

    public override void CreateItem(int i)
    {
        InterServiceFightDanWindow owner = ownerWindow as InterServiceFightDanWindow;
        MakeItem(i, owner != null ? owner.rowPrefab : null);
        if (items[i] != null) items[i].name = GameUtil.FormatNumber(i + 1);
        FillItem(items[i], i);
    }

    public override void FillItem(GameObject item, int i)
    {
        InterServiceFightDanItem row = item != null ? item.GetComponent<InterServiceFightDanItem>() : null;
        if (row != null) row.Init(InterServiceFightDivisions.DivisionOfRow(i), markedDivision, ownerWindow as InterServiceFightDanWindow);
    }
}

public class InterServiceFightDanItem : MonoBehaviour
{
    public UITextLabel minScoreLabel;
    public UITextLabel valueLabel;
    public UITextLabel nameLabel;
    public UITextureImage divisionIcon;
    public UITextLabel rankLabel;
    public GameObject rankMark;
    [NonSerialized] public InterServiceFightDanWindow ownerWindow;
    [NonSerialized] public ISFDanSample sample;
    [NonSerialized] public bool isMarked;

    public void Init(int d, int marked, InterServiceFightDanWindow owner)
    {
        ownerWindow = owner;
        isMarked = d == marked;
        InterServiceFightManager isf = InterServiceFightManager.GetInstance();
        bool ranked = isMarked && isf.divisionRank != 0;
        if (ranked)
            InterServiceFightDivisions.Set(rankLabel,
                TextTableManager.GetInstance().GetTextWithOneArg(InterServiceFightDivisions.DivisionRankTextId, isf.divisionRank));
        InterServiceFightDivisions.Show(rankLabel, ranked);
        if (rankMark != null) rankMark.SetActive(ranked);
        sample = ISFDanSampleManager.GetInstance().GetSample(d);
        InterServiceFightDivisions.Set(nameLabel, sample != null ? sample.displayName : "");
        InterServiceFightDivisions.Set(minScoreLabel, sample != null ? sample.minScore.ToString() : "");
        // The division's award, paid in gold as the awards' list says.
        InterServiceFightDivisions.Set(valueLabel, TextTableManager.GetInstance().GetTextWithOneArg(InterServiceFightAwardItem.AwardAmountTextId, sample != null ? sample.GetZoneAward() : 0));
        InterServiceFightDivisions.LoadIcon(sample, divisionIcon);
    }

    public void OnPressed()
    {
        if (sample == null)
        {
            MaskWindow.Unlock();
            return;
        }
        PortRegistry.get_Instance().GetPort<InterServiceFightRankPort>().Access(sample.sid, OnRankList);
    }

    public void OnRankList(isfRankData[] list)
    {
        // The rank shown is the player's only in the player's own division.
        int rank = isMarked ? InterServiceFightManager.GetInstance().divisionRank : 0;
        ISFDanSample shown = sample;
        if (ownerWindow != null) ownerWindow.CloseWindow();
        WindowManager.get_Instance().OpenPopupWithCallback<InterServiceFightRankWindow>(
            delegate(InterServiceFightRankWindow w) { w.SetData(list, shown, rank); });
    }
}
