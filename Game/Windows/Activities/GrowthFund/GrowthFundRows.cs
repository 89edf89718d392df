// The rows of the growth fund view: an option of the buy page, whose preview
// button opens its awards, and an award step of the award page with its
// prizes and claim button.
using System;
using NuvraEngine;

public class GrowthFundOptionRow : BehaviourBase
{
    public const string SelectedSprite = "frame_gold";
    public const string UnselectedSprite = "frame_white";
    public const string PriceSuffix = "G";
    public const string RequirementTextKey = "growth_fund_option_requirement";
    public const string VipTextKey = "growth_fund_option_vip";

    public UIAtlasSprite background;
    public UITextLabel priceLabel;
    public UITextLabel descriptionLabel;
    public ButtonBase previewButton;
    // The row's own button, which selects it.
    public ButtonBase button;
    [NonSerialized] public GrowthFundOption option;
    [NonSerialized] public bool isSelected;

    public void Init(int kind, GrowthFundOption shown, WindowBase owner)
    {
        option = shown;
        if (button != null) button.SetOwnerWindow(owner);
        if (previewButton != null) previewButton.SetOwnerWindow(owner);
        Refresh();
    }

    public void Refresh()
    {
        if (option == null) return;
        TextTableManager texts = TextTableManager.GetInstance();
        if (priceLabel != null) priceLabel.text = option.price + PriceSuffix;
        if (descriptionLabel != null)
            descriptionLabel.text = option.fourthRequirement >= 1
                ? texts.GetTextWithOneArg(RequirementTextKey, option.fourthRequirement)
                : texts.GetTextWithOneArg(VipTextKey, option.vipLevel);
    }

    public void SetSelected(bool on)
    {
        isSelected = on;
        if (background != null) background.spriteName = on ? SelectedSprite : UnselectedSprite;
    }

    public void OpenPreview()
    {
        GrowthFundOption shown = option;
        WindowManager.get_Instance().OpenPopupWithCallback<GrowUpGoldAwardWindow>(delegate(GrowUpGoldAwardWindow w) { w.Init(shown); });
    }
}

public class GrowthFundAwardRow : BehaviourBase
{
    public const string ClaimedTextKey = "growth_fund_claimed";
    public const string ClaimFailedTextKey = "growth_fund_claim_failed";

    public UITextLabel stepLabel;
    public GameObject iconGrid;
    public GameObject iconPrefab;
    public ButtonBase claimButton;
    public UITextLabel claimLabel;
    public GameObject nameLabelPrefab;
    [NonSerialized] public GrowthFundAward award;
    [NonSerialized] public GrowthFundRecord fund;

    public void Init(int kind, GrowthFundRecord owner, GrowthFundAward shown, WindowBase window)
    {
        fund = owner;
        award = shown;
        if (claimButton != null) claimButton.SetOwnerWindow(window);
        Refresh();
    }

    public void Refresh()
    {
        if (award == null) return;
        if (stepLabel != null) stepLabel.text = award.step.ToString();
        if (claimButton != null) claimButton.SetDisabled(!award.claimable);
        GrowthFundIcons.Fill(iconGrid, iconPrefab, nameLabelPrefab, award.prizes, 0.92f, 40f, claimButton == null ? null : claimButton.ownerWindow);
    }

    public void Claim()
    {
        if (award == null || fund == null)
        {
            MaskWindow.Unlock();
            return;
        }
        GrowthFundAward claimed = award;
        PortRegistry.get_Instance().GetPort<GrowthFundClaimPort>().Access(fund.sid, claimed.id,
            delegate(string status, PrizeSample[] awards) { OnClaimReply(claimed, status, awards); });
        MaskWindow.Unlock();
    }

    public void OnClaimReply(GrowthFundAward claimed, string status, PrizeSample[] awards)
    {
        TextTableManager texts = TextTableManager.GetInstance();
        if (status != ProtocolLiterals.SuccessStatus)
        {
            WindowManager.get_Instance().ShowMessage(texts.GetText(ClaimFailedTextKey), null);
            return;
        }
        fund.MarkClaimed(claimed.id);
        if (this != null)
        {
            if (claimButton != null) claimButton.SetDisabled(true);
            if (claimLabel != null) claimLabel.text = texts.GetText(ClaimedTextKey);
        }
        WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<AllAwardViewWindow>(delegate(AllAwardViewWindow w) { w.Init(awards, 0, 0); });
    }
}

// The prize icons of a growth fund step, left to right 120 apart, each with
// the prize's name beside it.
public static class GrowthFundIcons
{
    public const float Spacing = 120f;
    public const float NameY = -29f;

    public static float XOf(int i) { return i * Spacing; }

    public static void Fill(GameObject grid, GameObject iconPrefab, GameObject namePrefab, PrizeSample[] prizes, float scale, float nameX, WindowBase owner)
    {
        if (grid == null) return;
        SceneLoader.DestroyChildren(grid);
        if (iconPrefab == null || prizes == null) return;
        for (int i = 0; i < prizes.Length; i++)
        {
            GameObject icon = UIToolkitUtil.AddChild(grid, iconPrefab);
            icon.name = i.ToString("00");
            icon.SetActive(true);
            icon.transform.localScale = new Vector3(scale, scale, 0f);
            icon.transform.localPosition = new Vector3(XOf(i), 0f, 0f);
            GoodsIconButton b = icon.GetComponent<GoodsIconButton>();
            if (b != null)
            {
                b.SetOwnerWindow(owner);
                b.SetPrize(prizes[i], prizes[i] == null ? 0 : prizes[i].num);
                b.SetMarkVisible(false);
            }
            if (namePrefab == null) continue;
            GameObject name = UIToolkitUtil.AddChild(icon, namePrefab);
            name.transform.localPosition = new Vector3(nameX, NameY, 0f);
            name.SetActive(true);
            UITextLabel label = name.GetComponent<UITextLabel>();
            if (label != null && prizes[i] != null) label.text = GoodsIconButton.LabelNameOf(prizes[i]);
        }
    }
}
