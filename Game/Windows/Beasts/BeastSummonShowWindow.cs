// The evolution of an owned beast to its chain's next stage: the maximum
// level, the beast system's bonus and the combat power of both stages, the
// next stage's costs and conditions, and the evolve button. An evolution
// the server takes shows the next step at once, refreshes the attributes
// window beneath and puts what the evolution changed (the level cap, the
// five attributes and the skill) in the upgrade result over it; its close
// leads back to the attributes window. A refused one changes nothing and
// says so.
using System;
using System.Globalization;
using NuvraEngine;

public class BeastSummonShowWindow : WindowBase
{
    public const string CloseName = "close";
    public const string EvolveName = "evolveBeast";
    public const string ConditionsName = "conditions";
    public const int EvolveSound = 600031;
    public const string MaxLevelKey = "beast_max_level";
    public const string StageBonusKey = "beast_stage_bonus";
    public const string PowerChangeKey = "beast_power_change";
    public const string PowerKey = "beast_power";
    public const string GoldCostKey = "beast_gold_cost";
    public const string GoldOwnedKey = "beast_gold_owned";
    public const string RefusedKey = "beast_evolve_refused";
    public const string NotReadyKey = "beast_evolve_not_ready";
    public const string PropShortKey = "beast_evolve_short";
    public const int CostNameWidth = 480;
    public const string TitleNamedKey = "beast_evolve_title_named";
    public const string NowNamedKey = "beast_evolve_now_named";
    public const string AfterNamedKey = "beast_evolve_after_named";
    public const string PropNeedKey = "beast_evolve_prop_need";

    public UITextLabel[] beforeLabels = new UITextLabel[0];
    public UITextLabel[] afterLabels = new UITextLabel[0];
    public GameObject afterPanel;
    public UITextLabel goldCostLabel;
    public UITextLabel goldOwnedLabel;
    public UITextLabel[] conditionLines = new UITextLabel[0];
    public ButtonBase evolveButton;
    // The title and the two columns' headings name the beast and the stage
    // it becomes; the status line says in words why the evolve is shut.
    public UITextLabel titleLabel;
    public UITextLabel nowHeading;
    public UITextLabel afterHeading;
    public UITextLabel statusLabel;
    public GoodsIconButton propCostItem;
    public GameObject effectObject;
    // The evolved beast slides through above the window, its picture and
    // its name.
    public SlideInBanner evolvedBanner;
    public const string EvolvedBannerKey = "beast_evolved_banner";
    [NonSerialized] public BeastEvolve evolve;
    [NonSerialized] public Card currentCard;
    [NonSerialized] public Card nextCard;
    [NonSerialized] public ExchangeSample costSample;
    [NonSerialized] public BeastAttrWindow attrWindow;
    [NonSerialized] public int skillExpLow;
    [NonSerialized] public int skillExpHigh;
    [NonSerialized] public bool evolving;
    [NonSerialized] public string propShortText;
    // The beast as it stood when its evolution was sent, for the result.
    [NonSerialized] public Card evolvedFrom;

    private static string Number(long n) { return n.ToString(CultureInfo.InvariantCulture); }

    public void Init(BeastEvolve chain, int expLow, int expHigh, BeastAttrWindow attrs)
    {
        evolve = chain;
        skillExpLow = expLow;
        skillExpHigh = expHigh;
        attrWindow = attrs;
        if (chain == null) return;
        currentCard = chain.GetOwnedOrFirstStageCard();
        bool last = chain.IsAtLastStage();
        if (last) nextCard = currentCard;
        else
        {
            nextCard = chain.GetNextStageCard();
            nextCard.SetExp(currentCard.GetExp());
        }
        FillStage(beforeLabels, currentCard, null);
        if (afterPanel != null) afterPanel.SetActive(!ReferenceEquals(currentCard, nextCard));
        if (!ReferenceEquals(currentCard, nextCard)) FillStage(afterLabels, nextCard, currentCard);
        TextTableManager tt = TextTableManager.GetInstance();
        if (titleLabel != null) titleLabel.text = tt.GetTextWithOneArg(TitleNamedKey, currentCard.GetName());
        if (nowHeading != null) nowHeading.text = tt.GetTextWithOneArg(NowNamedKey, currentCard.GetName());
        if (afterHeading != null) afterHeading.text = tt.GetTextWithOneArg(AfterNamedKey, nextCard.GetName());
        // Each condition line says whether it holds.
        string[] texts = ConditionsWindow.MarkedLines(chain.GetConditionTexts(chain), chain.GetMetConditionTexts(chain)) ?? new string[0];
        for (int i = 0; i < conditionLines.Length; i++)
        {
            if (conditionLines[i] == null) continue;
            conditionLines[i].gameObject.SetActive(i < texts.Length);
            if (i < texts.Length) conditionLines[i].text = texts[i];
        }
        costSample = chain.GetExchange(nextCard.sid);
        Player me = PlayerManager.GetInstance().player;
        long gold = me == null ? 0 : me.currency1;
        // The gold lines are written by a gold cost only: a stage that costs
        // no gold says nothing of the player's gold.
        if (goldCostLabel != null) goldCostLabel.text = "";
        if (goldOwnedLabel != null) goldOwnedLabel.text = "";
        if (propCostItem != null) propCostItem.gameObject.SetActive(false);
        string propShort = null;
        foreach (ExchangeCost c in last || costSample == null ? new ExchangeCost[0] : costSample.costs)
        {
            if (c == null) continue;
            if (c.type == BeastCosts.Gold)
            {
                if (goldCostLabel != null)
                    goldCostLabel.text = TextTableManager.GetInstance().GetTextWithOneArg(GoldCostKey,
                        (gold >= c.num ? GameColors.TagGreen : GameColors.TagShort) + Number(c.num));
                if (goldOwnedLabel != null) goldOwnedLabel.text = TextTableManager.GetInstance().GetTextWithOneArg(GoldOwnedKey, Number(gold));
            }
            else if (c.type == BeastCosts.Prop && propCostItem != null)
            {
                int held = StorageManager.GetInstance().GetPropCount(c.sid);
                propCostItem.gameObject.SetActive(true);
                propCostItem.SetOwnerWindow(this);
                PrizeSample cost = PrizeSample.ConstructFromValues(c.type, c.sid, c.num);
                if (held < c.num && propShort == null)
                    propShort = TextTableManager.GetInstance().GetTextWithThreeArgs(PropShortKey, GoodsIconButton.LabelNameOf(cost), Number(held), Number(c.num));
                propCostItem.SetPrize(cost, held);
                ShowPropHeld(propCostItem, held, c.num);
                // The icon's own name line says what the stage takes, on one
                // line as wide as the stage's lines above it.
                if (propCostItem.nameLabel != null)
                    propCostItem.nameLabel.text = TextTableManager.GetInstance().GetTextWithThreeArgs(PropNeedKey, Number(c.num), GoodsIconButton.LabelNameOf(cost), Number(held));
                propCostItem.GiveNameRoom(CostNameWidth, 1);
            }
        }
        // The evolve is shut while the stage's conditions are not met or a
        // prop it takes is short (nothing can be had for that from here),
        // and a tap on it says which. A gold shortage leaves it open: its
        // tap offers the way to more gold.
        propShortText = propShort;
        bool ready = chain.AreConditionsMet(chain);
        if (evolveButton != null)
        {
            evolveButton.SetDisabled(last || !ready || propShort != null);
            evolveButton.offText = last ? null : !ready ? TextTableManager.GetInstance().GetTextWithOneArg(NotReadyKey, chain.GetFirstFailureText(chain)) : propShort;
        }
        if (statusLabel != null)
        {
            string why = last || (ready && propShort == null) ? null : evolveButton != null ? evolveButton.offText : propShort;
            statusLabel.gameObject.SetActive(why != null);
            statusLabel.text = why ?? "";
        }
        if (effectObject != null) effectObject.SetActive(false);
    }

    // The prop's count is what the storage holds, none included, against
    // what the stage takes, in the enough or short colour as the gold is.
    public const string HeldSeparator = "/";

    public static string PropHeldText(int held, int cost)
    {
        return (held >= cost ? GameColors.TagGreen : GameColors.TagShort) + Number(held) + HeldSeparator + Number(cost);
    }

    private static void ShowPropHeld(GoodsIconButton item, int held, int cost)
    {
        if (item.countLabel == null) return;
        item.SetCountVisible(true);
        item.countLabel.text = PropHeldText(held, cost);
    }

    // A stage's lines: its maximum level, the beast system's bonus and its
    // combat power, or against the stage before it the power it adds.
    private void FillStage(UITextLabel[] labels, Card card, Card before)
    {
        TextTableManager texts = TextTableManager.GetInstance();
        BeastEvolveManager m = BeastEvolveManager.GetInstance();
        SetLine(labels, 0, texts.GetTextWithOneArg(MaxLevelKey, Number(card.GetMaxLevel())));
        bool bonusShown = before == null || m.GetTrainingBonus() < m.GetNextTrainingBonus();
        SetLine(labels, 1, bonusShown ? texts.GetTextWithOneArg(StageBonusKey, Number(m.GetTrainingBonus())) : null);
        int power = card.RefreshCombatPower();
        SetLine(labels, 2, before == null ? texts.GetTextWithOneArg(PowerKey, Number(power))
                                          : texts.GetTextWithOneArg(PowerChangeKey, Number(power - before.RefreshCombatPower())));
    }

    private static void SetLine(UITextLabel[] labels, int i, string text)
    {
        if (labels == null || i >= labels.Length || labels[i] == null) return;
        labels[i].gameObject.SetActive(text != null);
        if (text != null) labels[i].text = text;
    }

    public override void OnBegin()
    {
        GuideManager.GetInstance().ContinueSubGuide();
        MaskWindow.Unlock();
    }

    public override void ButtonClicked(string name)
    {
        switch (name)
        {
            case CloseName:
                CloseWindow();
                return;
            case EvolveName:
                Evolve();
                return;
            case ConditionsName:
                if (costSample == null) break;
                BeastEvolve chain = evolve;
                string lacking = propShortText;
                WindowManager.get_Instance().OpenPopupWithCallback<ConditionsWindow>(delegate(ConditionsWindow w) { w.ShowConditions(chain, lacking); });
                return;
        }
        MaskWindow.Unlock();
    }

    private void Evolve()
    {
        GuideManager.GetInstance().ContinueSubGuide();
        if (evolving || evolve == null || evolve.IsAtLastStage() || !BeastCosts.Check(costSample, this))
        {
            MaskWindow.Unlock();
            return;
        }
        if (effectObject != null) effectObject.SetActive(true);
        if (currentCard == null || string.IsNullOrEmpty(currentCard.uid))
        {
            MaskWindow.Unlock();
            return;
        }
        SoundManager.GetInstance().PlaySound(EvolveSound);
        evolving = true;
        evolvedFrom = CardManager.GetInstance().CopyWithEvolveLevel(currentCard, currentCard.breakthrough);
        BeastSummonShowWindow self = this;
        PortRegistry.get_Instance().GetPort<BeastEvolvePort>().Access(currentCard.uid, delegate { self.OnEvolved(); }, delegate(string status) { self.OnRefused(); });
    }

    public void OnRefused()
    {
        evolving = false;
        if (isDestroyed) return;
        if (effectObject != null) effectObject.SetActive(false);
        WindowManager.get_Instance().ShowMessageLine(TextTableManager.GetInstance().GetText(RefusedKey));
        MaskWindow.Unlock();
    }

    // The server's yes comes before the storage push that moves the beast to
    // its new stage: the window waits for the push (at most PushWaitFrames)
    // before it shows the next step, so it never shows the old stage as the
    // new one.
    public void OnEvolved()
    {
        BeastEvolveManager.GetInstance().evolveCount++;
        // The evolved count the player information shows is the server's.
        PortRegistry.get_Instance().GetPort<BeastEvolveStatePort>().Access(null);
        if (isDestroyed)
        {
            evolving = false;
            return;
        }
        evolvedFromSid = currentCard == null ? 0 : currentCard.sid;
        waitedFrames = 0;
        if (!StageMoved()) return;
        ShowEvolved();
    }

    public const int PushWaitFrames = 600;
    [NonSerialized] public int evolvedFromSid;
    [NonSerialized] public int waitedFrames;

    private bool StageMoved()
    {
        Card owned = evolve == null ? null : evolve.GetOwnedOrFirstStageCard();
        return owned == null || owned.sid != evolvedFromSid;
    }

    public void Update()
    {
        if (evolvedFromSid == 0 || isDestroyed) return;
        if (StageMoved()) ShowEvolved();
        else if (++waitedFrames >= PushWaitFrames)
        {
            Log.Warn("beast evolution: no storage push moved beast " + evolvedFromSid + " on");
            ShowEvolved();
        }
    }

    private void ShowEvolved()
    {
        bool moved = StageMoved();
        evolvedFromSid = 0;
        evolving = false;
        Init(evolve, skillExpLow, skillExpHigh, attrWindow);
        if (effectObject != null) effectObject.SetActive(true);
        if (evolvedBanner != null && currentCard != null)
        {
            evolvedBanner.gameObject.SetActive(true);
            evolvedBanner.Show(TextTableManager.GetInstance().GetTextWithOneArg(EvolvedBannerKey, currentCard.GetName()),
                currentCard.GetIconId().ToString(CultureInfo.InvariantCulture), false);
        }
        MaskWindow.Unlock();
        if (attrWindow != null && !attrWindow.isDestroyed) attrWindow.RefreshPages();
        Card before = evolvedFrom, after = currentCard;
        evolvedFrom = null;
        if (!moved || before == null || after == null) return;
        int low = skillExpLow, high = skillExpHigh;
        WindowManager.get_Instance().OpenPopupNoHide<CardUpgradeResultWindow>(delegate(CardUpgradeResultWindow w) { w.Init(before, after, low, high, null); });
    }
}
