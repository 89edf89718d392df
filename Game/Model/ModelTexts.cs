// The fixed texts of the entity model: text ids of the localised text table,
// preference keys and the small markers that several managers share.
public static partial class ModelTexts
{
    // The names of card types 1 to 6, skill kinds 1 to 3 and qualities 1 to 6.
    public const string CardType1TextKey = "card_type_1";
    public const string CardType2TextKey = "card_type_2";
    public const string CardType3TextKey = "card_type_3";
    public const string CardType4TextKey = "card_type_4";
    public const string CardType5TextKey = "card_type_5";
    public const string CardType6TextKey = "card_type_6";
    public static readonly string[] CardTypeTextKeys =
    {
        CardType1TextKey, CardType2TextKey, CardType3TextKey, CardType4TextKey, CardType5TextKey, CardType6TextKey,
    };
    public const string SkillKind1TextKey = "skill_kind_1";
    public const string SkillKind2TextKey = "skill_kind_2";
    public const string SkillKind3TextKey = "skill_kind_3";
    public static readonly string[] SkillKindTextKeys =
    {
        SkillKind1TextKey, SkillKind2TextKey, SkillKind3TextKey,
    };
    public const string Quality1TextKey = "quality_1";
    public const string Quality2TextKey = "quality_2";
    public const string Quality3TextKey = "quality_3";
    public const string Quality4TextKey = "quality_4";
    public const string Quality5TextKey = "quality_5";
    public const string Quality6TextKey = "quality_6";
    public static readonly string[] QualityTextKeys =
    {
        Quality1TextKey, Quality2TextKey, Quality3TextKey, Quality4TextKey, Quality5TextKey, Quality6TextKey,
    };
    public const string EquipPartTextKey = "equip_part_1";
    public const string SkillDescriptionPrefix = "Skill: ";
    public static readonly string[] SkillFixedNames = { "single", "row", "all" };
    public const string VipLevelPrefix = "vip_level_";

    // The uid that stands for a card the player always owns.
    public const string OwnUid = "0";

    public static readonly string ServerListPref = PrefsKeys.ServerInfoKey;
    public const string TrueText = "True";
    public const string FalseText = "False";
    public const string LoginTag = "L";

    public const string MissingEquipText = "card wears equipment missing from storage, card sample ";
}
