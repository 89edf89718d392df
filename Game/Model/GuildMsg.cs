// One line of the guild message log: the raw text of three space-separated
// parts, shown as two lines; a third part "link:value:text" is a link.
public class GuildMsg
{
    public const string LinkMarker = "link";
    public const string LabelATextKey = "guild_msg_label_a";
    public const string LabelBTextKey = "guild_msg_label_b";
    public const string LinkCaptionTextKey = "guild_msg_link";

    public string text;
    public string linkValue = "";
    public string linkText = "";
    public string labelA;
    public string labelB;

    public GuildMsg(string text)
    {
        this.text = text ?? "";
        labelA = TextTableManager.GetInstance().GetText(LabelATextKey);
        labelB = TextTableManager.GetInstance().GetText(LabelBTextKey);
    }

    // A message of fewer than three parts is shown as it came.
    public string GetDisplayText()
    {
        string[] parts = text.Split(' ');
        if (parts.Length < 3) return text;
        string line1 = "[" + parts[0] + "] " + parts[1] + "\n";
        string[] sub = parts[2].Split(':');
        string line2;
        if (sub[0] == LinkMarker && sub.Length > 1)
        {
            linkValue = sub[1];
            if (sub.Length > 2) linkText = sub[2];
            line2 = GameColors.TagHighlight + linkText + " (" + TextTableManager.GetInstance().GetText(LinkCaptionTextKey) + ")";
        }
        else
        {
            line2 = "  " + parts[2];
        }
        return line1 + line2;
    }
}
