// The summon of a beast the player does not own yet: the first stage's
// costs and conditions, and the summon that sends one command. A summon
// the server takes shows its effect; two seconds later the window closes
// and the attributes window beneath shows the beast as owned. A refused
// summon changes nothing and says so.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class BeastSummonWindow : WindowBase
{
    public const string CloseName = "close";
    public const string SummonName = "summonBeast";
    // A cost's name under its icon: two lines as wide as the icon's own.
    public const int CostNameWidth = 120;
    public const int CostNameLines = 2;
    public const int SummonSound = 600030;
    public const float CloseSeconds = 2.0f;
    public const int GuideStep = 16005000;
    public const int GuideStepAfter = 17001000;
    public const int GuideRefreshStep = 16006000;
    public const int GuideDoneStep = 16007000;
    public const string SummonedKey = "beast_summoned";
    public const string RefusedKey = "beast_summon_refused";
    public const string ConditionsKey = "beast_conditions_unmet";

    public UITextLabel goldCostLabel;
    public UITextLabel goldOwnedLabel;
    public ButtonBase summonButton;
    public UITextLabel summonLabel;
    public GoodsIconButton[] costItems = new GoodsIconButton[0];
    public UITextLabel conditionLabel;
    public GameObject summonEffect;
    public GameObject extraObject;
    [NonSerialized] public ExchangeSample costSample;
    [NonSerialized] public BeastEvolve evolve;
    [NonSerialized] public Card targetCard;
    [NonSerialized] public bool summoning;
    [NonSerialized] public int summons;

    public void Init(BeastEvolve chain)
    {
        PortRegistry.get_Instance().GetPort<ShopListPort>().AccessNoCallback();
        evolve = chain;
        if (chain == null) return;
        targetCard = chain.GetNextStageCard();
        costSample = chain.GetExchange(targetCard.sid);
        Player me = PlayerManager.GetInstance().player;
        long gold = me == null ? 0 : me.currency1;
        if (goldCostLabel != null) goldCostLabel.text = "";
        if (goldOwnedLabel != null) goldOwnedLabel.text = "";
        int item = 0;
        foreach (GoodsIconButton b in costItems) if (b != null) b.gameObject.SetActive(false);
        foreach (ExchangeCost c in costSample == null ? new ExchangeCost[0] : costSample.costs)
        {
            if (c == null) continue;
            if (c.type == BeastCosts.Gold)
            {
                if (goldCostLabel != null) goldCostLabel.text = c.num.ToString(System.Globalization.CultureInfo.InvariantCulture);
                if (goldOwnedLabel != null)
                    goldOwnedLabel.text = (gold < c.num ? GameColors.TagShort : "") + gold.ToString(System.Globalization.CultureInfo.InvariantCulture);
                continue;
            }
            if (item >= costItems.Length || costItems[item] == null) continue;
            GoodsIconButton icon = costItems[item++];
            icon.gameObject.SetActive(true);
            icon.SetOwnerWindow(this);
            PrizeSample cost = PrizeSample.ConstructFromValues(c.type, c.sid, c.num);
            icon.SetPrize(cost, c.num);
            // The icon's own name line says what the picture costs, on two
            // lines of the room between the cost icons.
            if (icon.nameLabel != null) icon.nameLabel.text = GoodsIconButton.LabelNameOf(cost);
            icon.GiveNameRoom(CostNameWidth, CostNameLines);
        }
        bool met = chain.AreConditionsMet(chain);
        if (conditionLabel != null) conditionLabel.text = chain.GetFirstFailureText(chain);
        if (summonLabel != null) summonLabel.text = WindowManager.Text(WindowManager.ConfirmTextKey);
        if (summonButton != null) summonButton.SetDisabled(!met);
        if (summonEffect != null) summonEffect.SetActive(false);
    }

    public override void OnBegin()
    {
        if (GuideManager.GetInstance().IsCurrentStep(GuideStep)) GuideManager.GetInstance().ShowGuide();
        MaskWindow.Unlock();
    }

    public override void Refresh()
    {
        Init(evolve);
        GuideManager guide = GuideManager.GetInstance();
        if ((guide.IsCurrentStep(GuideStep) || guide.IsCurrentStep(GuideRefreshStep)) && BeastEvolveManager.GetInstance().HasAnyBeast())
        {
            CloseWindow();
            guide.SetStep(GuideDoneStep);
            guide.ShowGuide();
        }
    }

    public override void OnDeactivated()
    {
        base.OnDeactivated();
        IncreaseManager.ResetCounters(1);
    }

    public override void ButtonClicked(string name)
    {
        if (name == CloseName)
        {
            CloseWindow();
            return;
        }
        if (name == SummonName)
        {
            Summon();
            return;
        }
        MaskWindow.Unlock();
    }

    private void Summon()
    {
        if (summoning || evolve == null || costSample == null || !BeastCosts.Check(costSample, this))
        {
            MaskWindow.Unlock();
            return;
        }
        if (!evolve.AreConditionsMet(evolve))
        {
            WindowManager.get_Instance().ShowMessageLine(TextTableManager.GetInstance().GetText(ConditionsKey));
            MaskWindow.Unlock();
            return;
        }
        if (evolve.IsAnyStageOwned())
        {
            // An owned chain summons nothing.
            GuideManager guide = GuideManager.GetInstance();
            if (guide.IsCurrentStep(GuideStep))
            {
                guide.SetStep(GuideStepAfter);
                WindowManager.get_Instance().OpenWindow<MainMenuWindow>();
                return;
            }
            MaskWindow.Unlock();
            return;
        }
        SoundManager.GetInstance().PlaySound(SummonSound);
        summoning = true;
        BeastSummonWindow self = this;
        PortRegistry.get_Instance().GetPort<BeastSummonPort>().Access(costSample.sid.ToString(System.Globalization.CultureInfo.InvariantCulture),
            delegate { self.OnSummoned(); }, delegate(string status) { self.OnRefused(status); });
    }

    public void OnRefused(string status)
    {
        summoning = false;
        if (isDestroyed) return;
        WindowManager.get_Instance().ShowMessageLine(TextTableManager.GetInstance().GetText(RefusedKey));
        MaskWindow.Unlock();
    }

    public void OnSummoned()
    {
        summoning = false;
        summons++;
        GuideManager.GetInstance().NextGuideStep();
        BeastEvolveManager.GetInstance().summonCount++;
        // The beasts summoned and evolved, as the player information counts
        // them, are the server's: read again now one more is summoned.
        PortRegistry.get_Instance().GetPort<BeastEvolveStatePort>().Access(null);
        if (isDestroyed) return;
        if (summonEffect != null) summonEffect.SetActive(true);
        BeastAttrWindow below = previousWindow as BeastAttrWindow;
        if (below != null && !below.isDestroyed) below.RefreshPages();
        WindowManager.get_Instance().ShowMessageLine(TextTableManager.GetInstance().GetText(SummonedKey));
        BeastSummonWindow self = this;
        StartCoroutine(SceneLoader.DelayCall(delegate { self.CloseAfterSummon(); }, CloseSeconds));
    }

    private void CloseAfterSummon()
    {
        MaskWindow.UnlockEx(true);
        if (isDestroyed) return;
        CloseWindow();
        GuideManager.GetInstance().NextGuideStepAndShow();
        BeastAttrWindow attrs = WindowManager.get_Instance().FindWindow<BeastAttrWindow>();
        if (attrs != null && !attrs.isDestroyed) attrs.RefreshPages();
    }

    public void HideSummonControls()
    {
        if (extraObject != null) extraObject.SetActive(false);
        if (summonButton != null) summonButton.gameObject.SetActive(false);
    }

    public void SendEvolve()
    {
        if (evolve == null) return;
        Card card = evolve.GetOwnedOrFirstStageCard();
        PortRegistry.get_Instance().GetPort<BeastEvolvePort>().Access(card.uid, delegate
        {
            BeastEvolveManager.GetInstance().evolveCount++;
            PortRegistry.get_Instance().GetPort<BeastEvolveStatePort>().Access(null);
        }, null);
    }
}
