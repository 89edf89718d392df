// The fixed texts of the entity model: text ids of the localised text table,
// preference keys and the small markers that several managers share.
public static class ModelTexts
{
    public const string CardTypePrefix = "card_type_";
    public const string SkillKindPrefix = "skill_kind_";
    public const string EquipPartTextKey = "equip_part_1";
    public const string SkillDescriptionPrefix = "Skill: ";
    public static readonly string[] SkillFixedNames = { "single", "row", "all" };
    public const string QualityNamePrefix = "quality_";
    public const string VipLevelPrefix = "vip_level_";

    // The uid that stands for a card the player always owns.
    public const string OwnUid = "0";

    public const string ServerListPref = "saved_servers";
    public const string TrueText = "True";
    public const string FalseText = "False";
    public const string LoginTag = "L";

    public const string MissingEquipText = "card wears equipment missing from storage, card sample ";
}
