// One star soul in four labels: its name, whole (two characters of a name
// of words, "So" for "Soul of Dawn", say nothing), its level, and its
// attribute text split into name and "+value".
using NuvraEngine;

public class StarSoulInfoLabel : MonoBehaviour
{
    public const string LevelFormat = "Lv.{0}";

    public UITextLabel nameLabel;
    public UITextLabel levelLabel;
    public UITextLabel attributeLabel;
    public UITextLabel valueLabel;

    public void Set(StarSoul soul)
    {
        if (soul == null) return;
        StarSoulSample s = StarSoulIconButton.SampleOf(soul);
        string name = s == null ? "" : s.name;
        string[] parts = Split(s == null ? "" : soul.GetEffectText());
        SetText(nameLabel, ShownName(name));
        SetText(levelLabel, string.Format(LevelFormat, soul.GetLevel()));
        SetText(attributeLabel, parts[0]);
        SetText(valueLabel, parts[1]);
    }

    public static string ShownName(string name) { return name ?? ""; }

    // "Attack+120" is {"Attack", "+120"}; a text without exactly one plus
    // sign stays whole in the first label.
    public static string[] Split(string text)
    {
        string[] p = (text ?? "").Split('+');
        return p.Length == 2 ? new[] { p[0], "+" + p[1] } : new[] { text ?? "", "" };
    }

    private static void SetText(UITextLabel label, string text) { if (label != null) label.text = text; }
}
