// Two uses of one window. Opened on a growth fund option it previews that
// option's awards: its price as the heading and one row per award step with
// the step's prizes. Opened on the bought fund (ShowFund) it asks the fund
// activity's state first, then lists the awards still to claim in its level
// reward list, each with a claim button once the player's level has
// reached it; a claim is asked first, and only a yes closes the window and
// claims. Opened from the fund's purchase side (ShowFundPreview) it lists
// the same steps priced from the option picked. Only the close button
// closes it otherwise.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class GrowUpGoldAwardWindow : WindowBase
{
    public const string CloseName = "close";
    public const string ClaimName = "claim";
    public const string ClaimAskKey = "growup_table_claim_ask";
    public const string LevelLowKey = "growup_table_level_low";
    public const string NoFundKey = "growup_table_no_fund";
    public const string PreviewHeadingKey = "growup_table_preview_heading";
    public const string LevelsAheadKey = "growup_table_levels_ahead";

    public UITextLabel headingLabel;
    public GameObject rowGrid;
    public GameObject rowPrefab;
    // The bought fund's awards still to claim, a level reward each.
    public LevelAwardList fundList;
    // Words over the empty table: none to claim on the bought fund, none
    // to show on a preview.
    public UITextLabel emptyLabel;
    // Why the claims of the listed awards above the player's level are
    // shut, over the list while any is.
    public UITextLabel levelsAheadLabel;
    public const string NothingToClaimKey = "friend_activity_nothing_to_claim";
    public const string NoAwardsKey = "notice_awards_empty";
    [NonSerialized] public GrowthFundOption option;
    // The bought fund's use: the notice window whose page shows the fund,
    // the state the fund activity's value request answered, the awards
    // listed and the claim being asked.
    [NonSerialized] public NoticeWindow ownerNotice;
    [NonSerialized] public int fundState = -1;
    [NonSerialized] public int stateReplies;
    [NonSerialized] public readonly List<GrowupAwardSample> fundAwards = new List<GrowupAwardSample>();
    [NonSerialized] public GrowupAwardSample asked;

    // The fund's table over the notice window that shows the fund.
    public void ShowFund(NoticeWindow owner)
    {
        ownerNotice = owner;
        GrowUpGoldAwardWindow self = this;
        RequestState(delegate { if (self != null) self.FillFund(); });
    }

    // The fund activity's value; the reply is kept as the window's state
    // before the caller's callback runs.
    public void RequestState(Action callback)
    {
        GrowUpGoldAwardWindow self = this;
        PortRegistry.get_Instance().GetPort<ActivityValuePort>().Access(GrowUpAwardManager.GetInstance().activityKey, delegate(int value)
        {
            if (self == null) return;
            self.fundState = value;
            self.stateReplies++;
            if (callback != null) callback();
        });
    }

    // One level reward per award still to claim: its level, its prize and
    // its claim; the preview's rows give way to the list.
    public void FillFund()
    {
        GrowUpAwardManager fund = GrowUpAwardManager.GetInstance();
        ShowFundList(fund.fundAmount, fund.GetAvailableAwards());
        ShowEmpty(fundAwards.Count == 0, NothingToClaimKey);
        MaskWindow.Unlock();
    }

    // The fund's table before it is bought, from its purchase side: every
    // award step with the gems it would give out of a fund of this amount
    // (the option picked), so the box the player opens lists what he buys.
    // Its claims are refused in words until the fund is bought.
    public void ShowFundPreview(int amount)
    {
        GrowUpAwardManager fund = GrowUpAwardManager.GetInstance();
        if (fund.GetAwardSamples().Count == 0) fund.LoadAwardSamples(null);
        ShowFundList(amount, PricedAwards(fund.GetAwardSamples(), amount));
        ShowEmpty(fundAwards.Count == 0, NoAwardsKey);
        MaskWindow.Unlock();
    }

    // Copies of the award samples priced from the amount; the samples
    // themselves keep the bought fund's prices.
    public static List<GrowupAwardSample> PricedAwards(List<GrowupAwardSample> samples, int amount)
    {
        List<GrowupAwardSample> priced = new List<GrowupAwardSample>();
        foreach (GrowupAwardSample s in samples)
        {
            if (s == null || s.prize == null) continue;
            PrizeSample prize = (PrizeSample)s.prize.Clone();
            prize.num = GrowUpAwardManager.AwardValue(amount, s.number1);
            priced.Add(new GrowupAwardSample { key = s.key, number1 = s.number1, prize = prize });
        }
        return priced;
    }

    // The amount is the fund's, said so in every use: not a bare number
    // over the rows.
    private void ShowHeading(int amount)
    {
        if (headingLabel != null) headingLabel.text = TextTableManager.GetInstance().GetTextWithOneArg(PreviewHeadingKey, amount.ToString());
    }

    private void ShowEmpty(bool empty, string key)
    {
        if (emptyLabel == null) return;
        emptyLabel.gameObject.SetActive(empty);
        if (empty) emptyLabel.text = TextTableManager.GetInstance().GetText(key);
    }

    private void ShowFundList(int amount, List<GrowupAwardSample> awards)
    {
        ShowHeading(amount);
        if (rowGrid != null) rowGrid.SetActive(false);
        fundAwards.Clear();
        fundAwards.AddRange(awards);
        if (fundList != null)
        {
            fundList.gameObject.SetActive(true);
            fundList.ownerWindow = this;
            fundList.SetEntries(FundEntries(fundAwards));
        }
        int level = PlayerManager.GetInstance().player.level;
        RefusalCaption.Show(levelsAheadLabel, AnyAbove(fundAwards, level)
            ? TextTableManager.GetInstance().GetTextWithOneArg(LevelsAheadKey, level.ToString()) : null);
    }

    // Whether an award waits for a level above the player's.
    public static bool AnyAbove(List<GrowupAwardSample> awards, int level)
    {
        foreach (GrowupAwardSample a in awards) if (a != null && a.Level > level) return true;
        return false;
    }

    public static List<LevelAwardEntry> FundEntries(List<GrowupAwardSample> awards)
    {
        List<LevelAwardEntry> entries = new List<LevelAwardEntry>();
        foreach (GrowupAwardSample a in awards) entries.Add(new LevelAwardEntry { award = a.prize, level = a.Level.ToString() });
        return entries;
    }

    // The listed award a claim button's row stands for, by its index.
    public GrowupAwardSample AwardOfRow(LevelAwardRow row)
    {
        object index;
        if (row == null || !row.claimData.TryGetValue(LevelAwardRow.IndexKey, out index) || !(index is int)) return null;
        int i = (int)index;
        return i >= 0 && i < fundAwards.Count ? fundAwards[i] : null;
    }

    // The window's own checks, then the question: a fund not bought or a
    // level not reached is only told.
    public void ConfirmClaim(GrowupAwardSample award)
    {
        TextTableManager texts = TextTableManager.GetInstance();
        if (award == null)
        {
            MaskWindow.Unlock();
            return;
        }
        if (GrowUpAwardManager.GetInstance().fundAmount == 0)
        {
            WindowManager.get_Instance().ShowMessageLine(texts.GetText(NoFundKey));
            return;
        }
        if (PlayerManager.GetInstance().player.level < award.Level)
        {
            WindowManager.get_Instance().ShowMessageLine(texts.GetText(LevelLowKey));
            return;
        }
        asked = award;
        GrowUpGoldAwardWindow self = this;
        WindowManager.get_Instance().ShowConfirm(texts.GetTextWithOneArg(ClaimAskKey, award.Level.ToString()),
            delegate(MessageHandle h) { OnClaimAnswer(self, award, h); });
    }

    // A yes closes the table and claims; any other answer leaves it open and
    // sends nothing.
    public static void OnClaimAnswer(GrowUpGoldAwardWindow window, GrowupAwardSample award, MessageHandle h)
    {
        if (window != null) window.asked = null;
        if (h == null || h.resultCode != 1)
        {
            MaskWindow.Unlock();
            return;
        }
        NoticeWindow owner = window == null ? null : window.ownerNotice;
        if (window != null) window.CloseWindow();
        int level = award.Level;
        GrowUpAwardManager.GetInstance().ClaimAward(level, delegate { OnClaimReply(owner, level); });
    }

    // The claim's reply is the fund's state: the award is taken when its
    // level is among the claimed ones, and the notice window's fund page is
    // shown again without it; otherwise a line says the claim failed.
    public static void OnClaimReply(NoticeWindow owner, int level)
    {
        GrowUpAwardManager fund = GrowUpAwardManager.GetInstance();
        string id = level.ToString();
        if (Array.IndexOf(fund.claimedIds, id) >= 0)
        {
            fund.RemoveAvailableAward(id);
            if (owner != null && !owner.isDestroyed) owner.RefreshNotice();
            WindowManager.get_Instance().ShowMessageLine(TextTableManager.GetInstance().GetText(GrowUpAwardPanel.ClaimedTextKey));
        }
        else WindowManager.get_Instance().ShowMessageLine(TextTableManager.GetInstance().GetText(GrowUpAwardPanel.ClaimFailedTextKey));
        MaskWindow.Unlock();
    }

    public void Init(GrowthFundOption shown)
    {
        option = shown;
        Fill();
    }

    public void Fill()
    {
        if (option == null) return;
        ShowHeading(option.price);
        if (rowGrid == null || rowPrefab == null) return;
        ShowEmpty(option.awards == null || option.awards.Length == 0, NoAwardsKey);
        if (option.awards == null) return;
        for (int i = 0; i < option.awards.Length; i++)
        {
            GameObject row = UIToolkitUtil.AddChild(rowGrid, rowPrefab);
            row.name = i.ToString("00");
            row.transform.localScale = Vector3.one;
            row.SetActive(true);
            row.GetComponent<GrowUpGoldAwardRow>().Init(this, option.awards[i]);
        }
        UIChildLayout layout = rowGrid.GetComponent<UIChildLayout>();
        if (layout != null) layout.Reposition();
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    public override void ButtonClicked(GameObject button)
    {
        if (button != null && button.name == ClaimName)
        {
            LevelAwardRow row = button.transform.parent == null ? null : button.transform.parent.GetComponent<LevelAwardRow>();
            GrowupAwardSample award = AwardOfRow(row);
            if (award != null)
            {
                ConfirmClaim(award);
                return;
            }
        }
        base.ButtonClicked(button);
    }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == CloseName) CloseWindow();
        MaskWindow.Unlock();
    }
}

public class GrowUpGoldAwardRow : BehaviourBase
{
    public UITextLabel stepLabel;
    public GameObject iconGrid;
    public GameObject iconPrefab;
    public GameObject nameLabelPrefab;
    [NonSerialized] public GrowthFundAward award;
    [NonSerialized] public GrowUpGoldAwardWindow owner;

    public void Init(GrowUpGoldAwardWindow window, GrowthFundAward shown)
    {
        owner = window;
        award = shown;
        Refresh();
    }

    public void Refresh()
    {
        if (award == null) return;
        if (stepLabel != null) stepLabel.text = award.step.ToString();
        GrowthFundIcons.Fill(iconGrid, iconPrefab, nameLabelPrefab, award.prizes, 0.95f, 42f, owner);
    }
}
