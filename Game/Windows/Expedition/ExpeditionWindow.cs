// The expedition's route: its stage buttons and reward boxes, the supply
// left, the resets left today and the way out. It shows the state, opens
// the rules and the shop, and resets the route: only while it has begun and
// a reset is left today, asking first while a reached box is still closed.
using System;
using NuvraEngine;

public class ExpeditionWindow : WindowBase
{
    public const string CloseName = "close";
    public const string RulesName = "rules";
    public const string ShopName = "shop";
    public const string ResetName = "reset";
    public const string NotBegunKey = "expedition_reset_not_begun";
    public const string NoResetsVipKey = "expedition_reset_vip";
    public const string NoResetsKey = "expedition_reset_none";
    public const string ResetAskKey = "expedition_reset_ask";
    public const string ResetConfirmKey = "expedition_reset_confirm";
    public const string ResetDoneKey = "expedition_reset_done";
    public const int ConfirmButton = 1;

    public ExpeditionStageButton[] stageButtons = new ExpeditionStageButton[0];
    public ExpeditionBoxButton[] boxButtons = new ExpeditionBoxButton[0];
    public UITextLabel supplyLabel;
    public UITextLabel stageLabel;
    public UITextLabel resetsLeftLabel;
    public GameObject cardRevealPrefab;
    public GameObject equipRevealPrefab;
    public GameObject hpBarPrefab;

    [System.NonSerialized] public int shownStage = -1;
    [System.NonSerialized] public bool lastAdvance;

    public int StageButtonCount() { return stageButtons == null ? 0 : stageButtons.Length; }

    public void ShowStage(int stage, bool advance)
    {
        shownStage = stage;
        lastAdvance = advance;
        if (!HasObject) return;
        ExpeditionManager expedition = ExpeditionManager.get_Instance();
        for (int i = 0; i < StageButtonCount(); i++) if (stageButtons[i] != null) stageButtons[i].Init(i, this, stage);
        for (int i = 0; i < boxButtons.Length; i++) if (boxButtons[i] != null) boxButtons[i].Init(i, this);
        ShowSupply(expedition.supply);
        if (stageLabel != null) stageLabel.text = expedition.GetStageText();
        if (resetsLeftLabel != null) resetsLeftLabel.text = Math.Max(0, expedition.GetRemainingResets()).ToString();
    }

    public void ShowSupply(int supply)
    {
        if (supplyLabel != null) supplyLabel.text = supply.ToString();
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == CloseName) CloseWindow();
        else if (buttonName == RulesName) OpenRules();
        else if (buttonName == ResetName) ResetClicked();
        else if (buttonName == ShopName)
            WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<ExpeditionShopWindow>(delegate(ExpeditionShopWindow w) { w.Init(); });
        else MaskWindow.Unlock();
    }

    // The reset: refused on the client while the route has not begun or no
    // reset is left (a higher VIP level may give more); asked first while a
    // reached box is still closed, since the reset closes the boxes again.
    public void ResetClicked()
    {
        ExpeditionManager expedition = ExpeditionManager.get_Instance();
        TextTableManager texts = TextTableManager.GetInstance();
        if (!expedition.IsUnderWay())
        {
            MessageWindow.Show(texts.GetText(NotBegunKey));
            return;
        }
        if (expedition.GetRemainingResets() < 1)
        {
            if (expedition.CanGainResetsWithVip()) MessageWindow.ShowAltConfirm(texts.GetText(NoResetsVipKey));
            else MessageWindow.Show(texts.GetText(NoResetsKey));
            return;
        }
        if (expedition.CountOpenRecords() <= 0)
        {
            SendReset();
            return;
        }
        ExpeditionWindow self = this;
        WindowManager.get_Instance().OpenPopupWithCallback<MessageWindow>(delegate(MessageWindow w)
        {
            w.Init(2, "", texts.GetText(ResetConfirmKey), texts.GetText(ResetAskKey), delegate(MessageHandle h)
            {
                if (h == null || h.dismissed == 1 || h.resultCode != ConfirmButton || self.isDestroyed)
                {
                    MaskWindow.Unlock();
                    return;
                }
                self.SendReset();
            });
        });
    }

    public void SendReset()
    {
        PortRegistry.get_Instance().GetPort<ExpeditionCommandPort>().Access(OnResetReply);
    }

    // A no changes nothing. A yes counts the reset at once and reads the
    // route again from the server, which shows it from its first stage.
    public void OnResetReply(bool ok)
    {
        if (!ok || isDestroyed)
        {
            MaskWindow.Unlock();
            return;
        }
        ExpeditionManager expedition = ExpeditionManager.get_Instance();
        expedition.resetsUsed++;
        ExpeditionWindow self = this;
        PortRegistry.get_Instance().GetPort<ExpeditionInfoPort>().Access(delegate
        {
            if (self.isDestroyed) return;
            self.ShowStage(0, false);
            MessageWindow.Show(TextTableManager.GetInstance().GetText(ResetDoneKey));
        });
    }

    private void OpenRules()
    {
        // Only a tutorial step that points at this button moves on: a
        // step elsewhere in the tutorial must not be passed by a tap here.
        GuideManager guide = GuideManager.GetInstance();
        if (guide.view != null && guide.view.target != null && guide.view.target.name == RulesName)
            guide.NextGuideStepAndShow();
        WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<ExpeditionRuleWindow>(delegate(ExpeditionRuleWindow w) { w.ShowRules(); });
    }
}
