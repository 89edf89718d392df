// The purchase side of the growth fund in the activity notice window: one
// of two options (500 or 2000 gems) is picked, the balance and the VIP
// level are checked, the player confirms, and the growth-fund manager buys.
// Every refusal is a message line and sends nothing.
using System;
using NuvraEngine;

public class GrowthFundPanel : BehaviourBase
{
    public const string AwardsName = "awards";
    public const string BuyName = "buy";
    public const int SmallCost = 500;
    public const int LargeCost = 2000;
    public const int SmallVip = 2;
    public const int LargeVip = 4;
    public const string NoOptionTextKey = "growth_fund_no_option";
    public const string NoGemsTextKey = "growth_fund_no_gems";
    public const string SmallVipTextKey = "growth_fund_vip_small";
    public const string LargeVipTextKey = "growth_fund_vip_large";
    public const string ConfirmTextKey = "growth_fund_confirm";
    public const string FailedTextKey = "growth_fund_failed";

    public UICheckToggle smallOption;
    public UICheckToggle largeOption;
    public ButtonBase awardsButton;
    public ButtonBase buyButton;
    [NonSerialized] public NoticeWindow host;

    // The option's cost: the small one when both are on, 0 when neither is.
    public static int CostOf(bool small, bool large) { return small ? SmallCost : large ? LargeCost : 0; }

    // The text key of the refusal of a purchase, or null when it may go on.
    public static string RefusalOf(int cost, int gems, int vip)
    {
        if (cost == 0) return NoOptionTextKey;
        if (gems < cost) return NoGemsTextKey;
        if (cost == SmallCost && vip < SmallVip) return SmallVipTextKey;
        if (cost == LargeCost && vip < LargeVip) return LargeVipTextKey;
        return null;
    }

    public void Init(NoticeWindow host)
    {
        this.host = host;
        WireButtons();
        GrowUpAwardManager fund = GrowUpAwardManager.GetInstance();
        if (fund.loaded) MaskWindow.Unlock();
        else fund.RefreshAwards(MaskWindow.Unlock);
    }

    public void WireButtons()
    {
        foreach (ButtonBase b in new[] { awardsButton, buyButton })
            if (b != null) b.SetOwnerWindow(host);
        if (host != null) host.pageClick = OnButtonClicked;
    }

    public void OnButtonClicked(GameObject clicked)
    {
        if (clicked.name == AwardsName)
        {
            // The award table of the option picked (the small one while none
            // is): opened bare it would show nothing but its captions.
            int amount = CostOf(smallOption != null && smallOption.value, largeOption != null && largeOption.value);
            if (amount == 0) amount = SmallCost;
            WindowManager.get_Instance().OpenPopupWithCallback<GrowUpGoldAwardWindow>(delegate(GrowUpGoldAwardWindow w) { w.ShowFundPreview(amount); });
            return;
        }
        if (clicked.name != BuyName)
        {
            MaskWindow.Unlock();
            return;
        }
        Player me = PlayerManager.GetInstance().player;
        int cost = CostOf(smallOption != null && smallOption.value, largeOption != null && largeOption.value);
        string refusal = RefusalOf(cost, me.currency2, me.vipLevel);
        TextTableManager texts = TextTableManager.GetInstance();
        if (refusal != null)
        {
            MaskWindow.Unlock();
            WindowManager.get_Instance().ShowMessageLine(texts.GetText(refusal));
            return;
        }
        WindowManager.get_Instance().ShowConfirm(texts.GetTextWithOneArg(ConfirmTextKey, cost), delegate(MessageHandle answer)
        {
            if (answer.resultCode != 1) return;
            GrowUpAwardManager.GetInstance().Buy(cost, OnBought);
        });
    }

    public void OnBought()
    {
        if (GrowUpAwardManager.GetInstance().statusText == ProtocolLiterals.SuccessStatus)
        {
            if (host != null) host.Refresh();
        }
        else WindowManager.get_Instance().ShowMessageLine(TextTableManager.GetInstance().GetText(FailedTextKey));
        MaskWindow.Unlock();
    }
}
