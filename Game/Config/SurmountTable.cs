// The surmount stages of the main cards, one rule a main-card group. With s
// the main card's surmount stage, the lists of the next surmount are read at
// s and those of the reached stage at s - 1; the next surmount asks for an
// advance stage of the card rule table.
using System.Collections.Generic;

public class SurmountTable : ConfigManagerBase
{
    public const string TableName = "surmount";

    private static SurmountTable instance;
    private List<SurmountRecord> rules;

    public static SurmountTable get_Instance()
    {
        if (instance == null)
        {
            instance = new SurmountTable();
            instance.Load(TableName);
        }
        return instance;
    }

    public override void ParseRow(string row)
    {
        if (rules == null) rules = new List<SurmountRecord>();
        rules.Add(new SurmountRecord(row));
    }

    public List<SurmountRecord> GetRules() { return rules; }

    public SurmountRecord FindForCard(Card card)
    {
        if (card == null || rules == null) return null;
        int group = card.GetSampleGroupId();
        return rules.Find(r => r.groupId == group);
    }

    private static int At(int[] list, int i) { return list != null && i >= 0 && i < list.Length ? list[i] : 0; }

    public bool IsMaxStage(Card card)
    {
        SurmountRecord r = FindForCard(card);
        return r == null || card.surmount >= r.maxCount;
    }

    public int GetMaxStage(Card card)
    {
        SurmountRecord r = FindForCard(card);
        return r == null ? 0 : r.maxCount;
    }

    public int GetStageRequirement(Card card)
    {
        return IsMaxStage(card) ? 0 : At(FindForCard(card).requiredSteps, card.surmount);
    }

    // The card's advance stage, not its level, must reach the requirement.
    public bool IsRequirementMet(Card card)
    {
        return !IsMaxStage(card) && card.breakthrough >= GetStageRequirement(card);
    }

    public int GetStageCost(Card card)
    {
        if (IsMaxStage(card)) return 0;
        int[] costs = FindForCard(card).cumulativeCosts;
        int s = card.surmount;
        return At(costs, s) - (s >= 1 ? At(costs, s - 1) : 0);
    }

    public CardRuleMaterial[] GetStageMaterials(Card card)
    {
        if (IsMaxStage(card)) return null;
        CardRuleMaterial[][] items = FindForCard(card).GetItemRequirements();
        int s = card.surmount;
        return items == null || s < 0 || s >= items.Length ? null : items[s];
    }

    public bool CanSurmount(Card card)
    {
        if (IsMaxStage(card) || !IsRequirementMet(card)) return false;
        if (GetStageCost(card) > PlayerManager.GetInstance().player.currency1) return false;
        CardRuleMaterial[] materials = GetStageMaterials(card);
        if (materials == null) return true;
        StorageManager storage = StorageManager.GetInstance();
        foreach (CardRuleMaterial m in materials)
        {
            int held = storage.GetPropCount(m.sid);
            if (held <= 0 || held < m.count) return false;
        }
        return true;
    }

    public int GetQuality(Card card)
    {
        if (card == null) return 0;
        if (card.surmount < 1)
        {
            CardSample sample = card.GetSample();
            return sample == null ? 0 : sample.quality;
        }
        SurmountRecord r = FindForCard(card);
        return r == null ? 0 : At(r.qualities, card.surmount - 1);
    }

    public int GetNextQuality(Card card)
    {
        SurmountRecord r = FindForCard(card);
        if (r == null) return 0;
        return At(r.qualities, IsMaxStage(card) ? card.surmount - 1 : card.surmount);
    }

    public bool ChangesQualityNext(Card card) { return GetQuality(card) != GetNextQuality(card); }

    public int GetIconId(Card card)
    {
        SurmountRecord r = FindForCard(card);
        int[] icons = r == null ? null : r.GetIconIds();
        if (icons != null) return At(icons, card.surmount);
        CardSample sample = card == null ? null : card.GetSample();
        return sample == null ? 0 : sample.iconId;
    }

    public int GetLevelCapBonus(Card card)
    {
        SurmountRecord r = FindForCard(card);
        return r == null || card.surmount < 1 ? 0 : At(r.levelCapBonuses, card.surmount - 1);
    }

    public LevelEffect[] GetStageAttrBonuses(Card card)
    {
        SurmountRecord r = FindForCard(card);
        if (r == null || card.surmount < 1) return null;
        LevelEffect[][] effects = r.GetEffects();
        return effects == null || card.surmount - 1 >= effects.Length ? null : effects[card.surmount - 1];
    }

    public CardAttr GetStageAttr(Card card)
    {
        CardAttr result = new CardAttr();
        LevelEffect[] entries = GetStageAttrBonuses(card);
        return entries == null ? result : AttrKeys.AddEffects(result, entries, card.level);
    }

    public string[] GetNextStageTexts(Card card)
    {
        if (IsMaxStage(card)) return null;
        string[][] texts = FindForCard(card).texts;
        return texts == null || card.surmount >= texts.Length ? null : texts[card.surmount];
    }

    public string[] GetStageTexts(Card card)
    {
        SurmountRecord r = FindForCard(card);
        if (r == null || card.surmount < 1 || r.texts == null || card.surmount - 1 >= r.texts.Length) return null;
        return r.texts[card.surmount - 1];
    }

    public string[][] GetAllTexts(Card card)
    {
        SurmountRecord r = FindForCard(card);
        return r == null ? null : r.texts;
    }

    // The main card's talents, one entry of one or two texts each, in the
    // order they open; null for a card without surmount steps.
    public string[][] GetTalentTexts(Card card)
    {
        string[][] texts = GetAllTexts(card);
        return texts == null || texts.Length == 0 ? null : texts;
    }
}
