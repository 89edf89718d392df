// One broadcast line of the lucky radio: the player's name, a count badge
// when something came more than once, and what was won in its quality
// colour.
using System;
using NuvraEngine;

public class RadioLineView : BehaviourBase
{
    public const string CardLineKey = "radio_card_line";
    public const string StarSoulLineKey = "radio_star_soul_line";
    public const string BadgePrefix = "radio_count_";
    // The count's caption, read as how many came.
    public const string CountTextKey = "radio_count";
    public const string ColourEnd = "[-]";
    // Room the count badge takes between the name and the item.
    public const int CountWidth = 86;
    public const int StarSoulKind = 3;
    // The mark of a name cut to its column.
    public const string CutMark = "...";

    public UITextLabel nameLabel;
    public UITextLabel itemLabel;
    public GameObject countRoot;
    public UITextLabel countLabel;
    public UIAtlasSprite countBadge;

    public void ShowCardLine(string playerName, int count, int sid)
    {
        ShowNameAndCount(playerName, count);
        CardSample sample = CardSampleManager.GetInstance().GetSample(sid);
        if (sample == null || itemLabel == null) return;
        itemLabel.text = TextTableManager.GetInstance().GetTextWithOneArg(CardLineKey,
            QualityManager.GetQualityColorTag(sample.quality) + sample.name + ColourEnd);
    }

    public void ShowItemLine(string playerName, int count, int id, int kind)
    {
        ShowNameAndCount(playerName, count);
        if (kind != StarSoulKind || itemLabel == null) return;
        StarSoulSample sample = StarSoulSampleManager.GetInstance().GetSample(id);
        if (sample == null) return;
        itemLabel.text = TextTableManager.GetInstance().GetTextWithOneArg(StarSoulLineKey,
            QualityManager.GetQualityColorTag(sample.quality) + sample.name + ColourEnd);
    }

    // The name, then the badge when more than one came; the item label
    // moves right past the name and the badge's room and gives up as much of
    // its width, so its words end where the line does. The room stays on a
    // line without a count: the lines stand in a list, and their items line
    // up in one column whichever of them came more than once.
    private void ShowNameAndCount(string playerName, int count)
    {
        if (nameLabel != null) FitName(nameLabel, playerName);
        int shift = (nameLabel == null ? 0 : nameLabel.width) + CountWidth;
        bool counted = count > 1;
        if (countRoot != null) countRoot.SetActive(counted);
        if (countBadge != null) countBadge.gameObject.SetActive(counted);
        if (counted)
        {
            if (countLabel != null) countLabel.text = TextTableManager.GetInstance().GetTextWithOneArg(CountTextKey, count.ToString());
            if (countBadge != null) countBadge.spriteName = BadgePrefix + count;
        }
        if (itemLabel == null) return;
        Vector3 at = itemLabel.transform.localPosition;
        itemLabel.transform.localPosition = new Vector3(at.x + shift, at.y, at.z);
        itemLabel.width = Math.Max(1, itemLabel.width - shift);
    }

    // A name its column cannot hold at the line's size is cut and marked as
    // cut, so that it reads at the size of its neighbours' names rather than
    // shrunk below them.
    public static void FitName(UITextLabel label, string name)
    {
        label.text = name;
        if (string.IsNullOrEmpty(name) || Fits(label)) return;
        for (int n = name.Length - 1; n > 0; n--)
        {
            label.text = name.Substring(0, n).TrimEnd() + CutMark;
            if (Fits(label)) return;
        }
    }

    // Written at the label's own size: a crisp label prints at a smaller
    // size to fit, any other scales its glyphs down.
    private static bool Fits(UITextLabel label)
    {
        if (label.processedText == null) return false;
        return label.keepCrisp ? label.printedFontSize >= label.defaultFontSize : label.glyphScale >= 1f;
    }
}
