// The breakthrough rules of the card groups, one rule a group, in file
// order. A card's stage is its breakthrough count; a card without a rule
// is at its last stage, so nothing offers it a breakthrough.
using System.Collections.Generic;

public class CardRuleTable : ConfigManagerBase
{
    public const string TableName = "card_rule";
    // The breakthrough substitute prop of each card quality, 1 to 6.
    public static readonly int[] QualityMaterials = { 71059, 71060, 71061, 71062, 71063, 71230 };

    private static CardRuleTable instance;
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

    public CardRuleSample FindForCard(Card card) { return FindByKey(card.GetSampleGroupId()); }

    public bool IsMaxStage(Card card)
    {
        CardRuleSample rule = FindForCard(card);
        return rule == null || card.breakthrough >= rule.stepCount;
    }

    private static int At(List<int> list, int i) { return list != null && i >= 0 && i < list.Count ? list[i] : 0; }

    // The money of the next step: its cumulative cost less the paid one.
    public int GetEvolveCost(Card card)
    {
        if (card == null || IsMaxStage(card)) return 0;
        CardRuleSample rule = FindForCard(card);
        int stage = card.breakthrough;
        return At(rule.stepCosts, stage) - (stage > 0 ? At(rule.stepCosts, stage - 1) : 0);
    }

    // The card and player levels reach the next step's and its materials
    // are held; the money is not tested here.
    public bool CanEvolve(Card card)
    {
        if (card == null || IsMaxStage(card)) return false;
        CardRuleSample rule = FindForCard(card);
        int stage = card.breakthrough;
        if (card.level < At(rule.requiredCardLevels, stage)) return false;
        if (PlayerManager.GetInstance().player.level < At(rule.requiredPlayerLevels, stage)) return false;
        List<List<CardRuleMaterial>> materials = rule.GetMaterials();
        if (materials == null || stage >= materials.Count || materials[stage] == null) return true;
        StorageManager storage = StorageManager.GetInstance();
        foreach (CardRuleMaterial m in materials[stage])
            if (storage.GetPropCount(m.sid) <= 0 || storage.GetPropCount(m.sid) < m.count) return false;
        return true;
    }

    // The breakthrough substitute of the card's quality; 0 for none.
    public static int GetSubstituteSid(Card card)
    {
        int q = card == null ? 0 : card.GetQuality();
        return q >= 1 && q <= QualityMaterials.Length ? QualityMaterials[q - 1] : 0;
    }

    public bool CanEvolveWithSubstitute(Card card) { return GetSubstituteSid(card) != 0; }

    // The player's own stack of the card quality's substitute, null when the
    // quality has none or the player holds none.
    public Prop HoldsQualityMaterial(Card card)
    {
        int sid = GetSubstituteSid(card);
        return sid == 0 ? null : StorageManager.GetInstance().GetProp(sid);
    }

    // The first card of the same group that stands in no army list, is not
    // the card itself and can still break through; null when none or when
    // the card cannot break through.
    public Card FindSpareMatchingCard(Card card)
    {
        if (!CanEvolve(card)) return null;
        List<string> inArmies = ArmyManager.GetInstance().CollectArmyCardUids();
        int group = card.GetSampleGroupId();
        foreach (Card c in StorageManager.GetInstance().cards.items)
        {
            if (c == null || inArmies.Contains(c.uid)) continue;
            if (c.GetSampleGroupId() != group || c.uid == card.uid || IsMaxStage(c)) continue;
            return c;
        }
        return null;
    }
}
