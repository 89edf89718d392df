// The advance rules of the card groups, one rule a group, in file order. A
// card's stage is its advance count; the lists that say what advancing from
// stage s needs are read at s, those of a reached stage s at s - 1. A card
// without a rule is at its last stage, so nothing offers it an advance.
using System;
using System.Collections.Generic;

public class CardRuleTable : ConfigManagerBase
{
    public const string TableName = "card_rule";
    // The advance substitute prop of each card quality, 1 to 6.
    public static readonly int[] QualityMaterials = { 71059, 71060, 71061, 71062, 71063, 71230 };

    public const string MaxStageTextKey = "card_stage_max";
    public const string CardLevelTextKey = "card_stage_card_level";
    public const string PlayerLevelTextKey = "card_stage_player_level";
    public const string MoneyPromptTextKey = "card_stage_money_short";
    public const string MoneyPromptGoTextKey = "card_stage_money_go";
    public const string PromptCancelTextKey = "card_stage_cancel";
    public const string MaterialPromptTextKey = "card_stage_material_short";
    // The notice of this kind sells money.
    public const int MoneyNoticeKind = 8;
    // The exchange window's tab of advance materials.
    public const int MaterialExchangeTab = 2;

    private static CardRuleTable instance;
    private static Action<ExChangeWindow> exchangeSetUp;
    private List<CardRuleSample> rules;

    public static CardRuleTable get_Instance()
    {
        if (instance == null)
        {
            instance = new CardRuleTable();
            instance.Load(TableName);
        }
        return instance;
    }

    public override void ParseRow(string row)
    {
        if (rules == null) rules = new List<CardRuleSample>();
        rules.Add(new CardRuleSample(row));
    }

    public List<CardRuleSample> GetRules() { return rules; }

    public CardRuleSample FindByKey(int groupId)
    {
        return rules == null ? null : rules.Find(r => r.groupId == groupId);
    }

    public CardRuleSample FindForCard(Card card) { return card == null ? null : FindByKey(card.GetSampleGroupId()); }

    private static int At(List<int> list, int i) { return list != null && i >= 0 && i < list.Count ? list[i] : 0; }

    private static Player CurrentPlayer { get { return PlayerManager.GetInstance().player; } }

    public bool IsMaxStage(Card card)
    {
        CardRuleSample rule = FindForCard(card);
        return rule == null || card.breakthrough >= rule.stepCount;
    }

    public int GetMaxStage(Card card)
    {
        CardRuleSample rule = FindForCard(card);
        return rule == null ? 0 : rule.stepCount;
    }

    // At the last stage the requirement of the stage that reached it.
    public int GetStageLevelRequirement(Card card) { return Requirement(card, r => r.requiredCardLevels); }

    public int GetStagePlayerLevelRequirement(Card card) { return Requirement(card, r => r.requiredPlayerLevels); }

    private int Requirement(Card card, Func<CardRuleSample, List<int>> column)
    {
        CardRuleSample rule = FindForCard(card);
        if (rule == null) return 0;
        return At(column(rule), IsMaxStage(card) ? card.breakthrough - 1 : card.breakthrough);
    }

    public List<CardRuleMaterial> GetStageMaterials(Card card)
    {
        if (IsMaxStage(card)) return null;
        List<List<CardRuleMaterial>> materials = FindForCard(card).GetMaterials();
        int stage = card.breakthrough;
        return materials == null || stage < 0 || stage >= materials.Count ? null : materials[stage];
    }

    public int GetStageCost(Card card) { return GetCostForSteps(card, 1); }
    // The surmount side of a rule: its step count caps the surmount count,
    // its cumulative costs price the steps, its number weighs the card in an
    // inheritance, and the first prop of the next step's materials is what
    // a surmount by prop asks for.
    public int GetRequiredLevel(Card card)
    {
        CardRuleSample rule = FindForCard(card);
        return rule == null ? 0 : rule.stepCount;
    }

    public int GetInheritWeight(Card card)
    {
        CardRuleSample rule = FindForCard(card);
        return rule == null ? 0 : rule.number11;
    }

    public int GetSurmountCost(Card card)
    {
        CardRuleSample rule = FindForCard(card);
        return rule == null || card.surmount <= 0 ? 0 : At(rule.stepCosts, Math.Min(card.surmount, rule.stepCosts.Count) - 1);
    }

    public int GetSurmountStepCost(Card card, int step)
    {
        CardRuleSample rule = FindForCard(card);
        if (rule == null || rule.stepCosts == null || rule.stepCosts.Count == 0) return 0;
        return At(rule.stepCosts, Math.Max(0, Math.Min(step, rule.stepCosts.Count) - 1));
    }

    private CardRuleMaterial SurmountProp(Card card)
    {
        CardRuleSample rule = FindForCard(card);
        if (rule == null || rule.materials == null || card.surmount >= rule.stepCount) return null;
        List<CardRuleMaterial> step = card.surmount < rule.materials.Count ? rule.materials[card.surmount] : null;
        return step == null ? null : step.Find(m => m.kind == PrizeSample.TypeItem && m.count > 0);
    }

    public int GetSurmountPropAmount(Card card)
    {
        CardRuleMaterial m = SurmountProp(card);
        return m == null ? 0 : m.count;
    }

    public int GetSurmountPropSid(Card card)
    {
        CardRuleMaterial m = SurmountProp(card);
        return m == null ? 0 : m.sid;
    }


    // The cumulative cost of the stage n ahead (at most the last) less that
    // of max(stage, n - 1). For n = 1 the cost of the next stage. The server
    // holds the real price of a multi-stage advance.
    public int GetCostForSteps(Card card, int n)
    {
        if (IsMaxStage(card)) return 0;
        CardRuleSample rule = FindForCard(card);
        int stage = card.breakthrough;
        int target = Math.Min(stage + n, rule.stepCount);
        int a = At(rule.stepCosts, target - 1);
        int from = Math.Max(stage, n - 1);
        int b = from > 0 ? At(rule.stepCosts, from - 1) : 0;
        return a - b;
    }

    public int GetPaidCost(Card card)
    {
        CardRuleSample rule = FindForCard(card);
        if (rule == null || card.breakthrough <= 0) return 0;
        return At(rule.stepCosts, Math.Max(card.breakthrough - 1, 0));
    }

    // The coins breaking the card down is worth before the resolve's share:
    // what its reached stage cost.
    public int GetResolveMoney(Card card) { return GetPaidCost(card); }

    // The rule's icon of the reached stage, else the sample's.
    public int GetIconId(Card card)
    {
        CardRuleSample rule = FindForCard(card);
        List<int> icons = rule == null ? null : rule.GetStepIconIds();
        if (icons != null && card.breakthrough >= 1) return At(icons, card.breakthrough - 1);
        CardSample sample = card == null ? null : card.GetSample();
        return sample == null ? 0 : sample.iconId;
    }

    public int GetLevelCapBonus(Card card)
    {
        CardRuleSample rule = FindForCard(card);
        return rule == null || card.breakthrough <= 0 ? 0 : At(rule.maxLevelBonuses, card.breakthrough - 1);
    }

    public LevelEffect[] GetStageAttrBonuses(Card card)
    {
        if (card == null || card.GetSampleGroupId() == 0 || card.breakthrough <= 0) return null;
        CardRuleSample rule = FindForCard(card);
        if (rule == null || rule.stepEffects == null || card.breakthrough - 1 >= rule.stepEffects.Count) return null;
        return rule.stepEffects[card.breakthrough - 1];
    }

    // The reached stage's bonuses at the card's level; all zero for none.
    public CardAttr GetStageAttr(Card card)
    {
        CardAttr result = new CardAttr();
        LevelEffect[] entries = GetStageAttrBonuses(card);
        return entries == null ? result : AttrKeys.AddEffects(result, entries, card.level);
    }

    public List<string> GetTexts(Card card)
    {
        CardRuleSample rule = FindForCard(card);
        return rule == null ? null : rule.stepTexts;
    }

    public List<int> GetThresholds(Card card)
    {
        CardRuleSample rule = FindForCard(card);
        return rule == null ? null : rule.textSteps;
    }

    public int CountReachedThresholds(Card card)
    {
        List<int> thresholds = GetThresholds(card);
        if (thresholds == null) return 0;
        int n = 0;
        foreach (int v in thresholds)
            if (card.breakthrough >= v) n++;
        return n;
    }

    public string GetUnlockedText(Card card)
    {
        List<string> texts = GetTexts(card);
        int k = CountReachedThresholds(card);
        return texts != null && k != 0 && k <= texts.Count ? texts[k - 1] : "";
    }

    // The stages of the card group's hero road that are done (state 1); 0
    // for a group without a road.
    public int CountCompletedHeroRoadStages(Card card)
    {
        int group = card.GetSample() == null ? 0 : card.GetSample().groupId;
        HeroRoadManager roads = HeroRoadManager.GetInstance();
        HeroRoad road;
        if (!roads.Contains(group) || !roads.roads.TryGetValue(group, out road) || road == null) return 0;
        int[] states = road.GetStageStates();
        int n = 0;
        if (states != null) foreach (int s in states) if (s == 1) n++;
        return n;
    }

    // Whether the card stands exactly on one of its rule's thresholds, with
    // one reached and a hero-road stage done.
    public bool IsOnThreshold(Card card)
    {
        List<int> thresholds = GetThresholds(card);
        if (thresholds == null) return false;
        return CountReachedThresholds(card) > 0 && CountCompletedHeroRoadStages(card) > 0 && thresholds.Contains(card.breakthrough);
    }

    public int GetColumn11(Card card) { return FindForCard(card).number11; }

    private static bool IsShort(CardRuleMaterial m)
    {
        int held = StorageManager.GetInstance().GetPropCount(m.sid);
        return held <= 0 || held < m.count;
    }

    // The card and player levels reach the next stage's and its materials
    // are held; the money is not tested here.
    public bool CanAdvance(Card card)
    {
        if (card == null || IsMaxStage(card)) return false;
        if (card.level < GetStageLevelRequirement(card)) return false;
        if (CurrentPlayer.level < GetStagePlayerLevelRequirement(card)) return false;
        List<CardRuleMaterial> materials = GetStageMaterials(card);
        if (materials == null) return true;
        foreach (CardRuleMaterial m in materials)
            if (IsShort(m)) return false;
        return true;
    }

    // As CanAdvance with the money, telling the player what is missing and
    // offering where it can be had.
    public bool CheckAdvance(Card card)
    {
        if (card == null) return false;
        TextTableManager texts = TextTableManager.GetInstance();
        if (IsMaxStage(card))
        {
            MessageWindow.Show(texts.GetTextWithTwoArgs(MaxStageTextKey, GetStageLevelRequirement(card).ToString(), card.level.ToString()));
            return false;
        }
        int need = GetStageLevelRequirement(card);
        if (need > card.level)
        {
            MessageWindow.Show(texts.GetTextWithTwoArgs(CardLevelTextKey, need.ToString(), card.level.ToString()));
            return false;
        }
        need = GetStagePlayerLevelRequirement(card);
        if (need > CurrentPlayer.level)
        {
            MessageWindow.Show(texts.GetTextWithTwoArgs(PlayerLevelTextKey, need.ToString(), CurrentPlayer.level.ToString()));
            return false;
        }
        if (GetStageCost(card) > CurrentPlayer.currency1)
        {
            WindowManager.get_Instance().OpenPopupWithCallback<MessageWindow>(OnMoneyPromptOpened);
            return false;
        }
        List<CardRuleMaterial> materials = GetStageMaterials(card);
        if (materials == null) return true;
        foreach (CardRuleMaterial m in materials)
        {
            if (!IsShort(m)) continue;
            Prop shown = PropManager.GetInstance().CreatePropBySid(m.sid);
            WindowManager.get_Instance().OpenPopupWithCallback<MessageWindow>(delegate(MessageWindow w)
            {
                w.Init(2, texts.GetText(MoneyPromptGoTextKey), texts.GetText(PromptCancelTextKey),
                    texts.GetTextWithOneArg(MaterialPromptTextKey, shown.GetName()), OnMaterialPromptResult);
            });
            return false;
        }
        return true;
    }

    public static void OnMoneyPromptOpened(MessageWindow w)
    {
        TextTableManager texts = TextTableManager.GetInstance();
        w.Init(2, texts.GetText(MoneyPromptGoTextKey), texts.GetText(PromptCancelTextKey),
            texts.GetText(MoneyPromptTextKey), OnMoneyPromptResult);
    }

    public static void OnMoneyPromptResult(MessageHandle result)
    {
        if (result.resultCode != 1) return;
        Notice notice = NoticeManager.GetInstance().FindNoticeByType(MoneyNoticeKind);
        if (notice == null) return;
        int number = notice.sid;
        WindowManager.get_Instance().OpenWindowWithCallback<NoticeWindow>(delegate(NoticeWindow w) { w.number = number; });
    }

    public static void OnMaterialPromptResult(MessageHandle result)
    {
        if (result.resultCode != 1) return;
        if (exchangeSetUp == null) exchangeSetUp = OnExchangeWindowOpened;
        WindowManager.get_Instance().OpenWindowWithCallback(exchangeSetUp);
    }

    public static void OnExchangeWindowOpened(ExChangeWindow w) { w.SelectTab(MaterialExchangeTab); }

    // The advance substitute of the card's quality; 0 for none.
    public static int GetSubstituteSid(Card card)
    {
        int q = card == null ? 0 : card.GetQuality();
        return q >= 1 && q <= QualityMaterials.Length ? QualityMaterials[q - 1] : 0;
    }

    // The player's own stack of the card quality's substitute, null when the
    // quality has none or the player holds none.
    public Prop HoldsQualityMaterial(Card card)
    {
        int sid = GetSubstituteSid(card);
        return sid == 0 ? null : GetProp(sid);
    }

    public Prop GetProp(int id) { return StorageManager.GetInstance().GetProp(id); }

    public List<Card> GetAllCards() { return new List<Card>(StorageManager.GetInstance().cards.items); }

    public bool HasAdvanceMaterial(Card card)
    {
        if (!CanAdvance(card)) return false;
        return HoldsQualityMaterial(card) != null || ScanSpare(card, false) != null;
    }

    // The first card of the same group that stands in no army list (nor in
    // the current army), is not the card itself and can still advance; null
    // when none or when the card cannot advance.
    public Card FindSpareMatchingCard(Card card)
    {
        return CanAdvance(card) ? ScanSpare(card, true) : null;
    }

    public bool NeedsSpareCard(Card card) { return CanAdvance(card) && HoldsQualityMaterial(card) == null; }

    // Skips the cards of every army's main and substitute lists, with
    // skipCurrentArmy those of the army on show, other groups, the card
    // itself and cards at their last stage.
    private Card ScanSpare(Card card, bool skipCurrentArmy)
    {
        ArmyManager armies = ArmyManager.GetInstance();
        List<string> listed = armies.CollectArmyCardUids();
        List<string> current = new List<string>();
        if (skipCurrentArmy)
        {
            if (armies.GetMainUidCache() != null) current.AddRange(armies.GetMainUidCache());
            if (armies.GetSubstituteUidCache() != null) current.AddRange(armies.GetSubstituteUidCache());
        }
        int group = card.GetSampleGroupId();
        foreach (Card c in GetAllCards())
        {
            if (c == null || listed.Contains(c.uid) || current.Contains(c.uid)) continue;
            if (c.GetSampleGroupId() != group || c.uid == card.uid || IsMaxStage(c)) continue;
            return c;
        }
        return null;
    }
}
