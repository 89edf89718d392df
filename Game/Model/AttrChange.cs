// One line of an attribute preview when equipment is put on or taken off:
// the attribute key and the change of its total.
using System.Collections.Generic;

public class AttrChange
{
    public const string HpLabelTextKey = "attr_label_hp";
    public const string AttackLabelTextKey = "attr_label_attack";
    public const string DefenseLabelTextKey = "attr_label_defense";
    public const string MagicLabelTextKey = "attr_label_magic";
    public const string AgileLabelTextKey = "attr_label_agile";

    // The label keys of HP, attack, defence, magic and agility.
    public static readonly string[] LabelTextKeys =
    {
        HpLabelTextKey, AttackLabelTextKey, DefenseLabelTextKey, MagicLabelTextKey, AgileLabelTextKey,
    };

    private static Dictionary<string, int> labelIndexes;

    public string key;
    public int value;

    public AttrChange(string key, int value)
    {
        this.key = key;
        this.value = value;
    }

    public string GetAttrLabel()
    {
        if (labelIndexes == null)
        {
            labelIndexes = new Dictionary<string, int>
            {
                { AttrKeys.Hp, 0 }, { AttrKeys.Attack, 1 }, { AttrKeys.Defense, 2 }, { AttrKeys.Magic, 3 }, { AttrKeys.Agile, 4 },
            };
        }
        int index;
        if (key == null || !labelIndexes.TryGetValue(key, out index)) return "";
        return TextTableManager.GetInstance().GetText(LabelTextKeys[index]);
    }
}
