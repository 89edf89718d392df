// The expedition's route: its stage buttons and reward boxes, the supply
// left and the way out. This form lays out the route's controls and shows
// the state, and opens the rules and the shop; the reset and the advance
// effect belong to the full window.
using NuvraEngine;

public class ExpeditionWindow : WindowBase
{
    public const string CloseName = "close";
    public const string RulesName = "rules";
    public const string ShopName = "shop";

    public ExpeditionStageButton[] stageButtons = new ExpeditionStageButton[0];
    public ExpeditionBoxButton[] boxButtons = new ExpeditionBoxButton[0];
    public UITextLabel supplyLabel;
    public UITextLabel stageLabel;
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
        else if (buttonName == ShopName)
            WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<ExpeditionShopWindow>(delegate(ExpeditionShopWindow w) { w.Init(); });
        else MaskWindow.Unlock();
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
