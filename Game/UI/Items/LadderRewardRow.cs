// One bracket of the ladder's rank reward list: its title, its badge by the
// share of the ranking it reaches down to, and at most four lines telling
// its rewards.
using NuvraEngine;

public class LadderRewardRow : ButtonBase
{
    public const int MaxLines = 4;

    public UITextLabel titleLabel;
    public UIAtlasSprite bracketSprite;
    public GameObject lineTemplate;
    public GameObject lineGrid;

    public void HideTemplate() { if (lineTemplate != null) lineTemplate.SetActive(false); }

    public void Init(LadderRankBracket entry)
    {
        if (entry == null) return;
        if (titleLabel != null) titleLabel.text = entry.title ?? "";
        ShowBracket(entry.upperPercent);
        ShowLines(lineGrid, entry.lines);
    }

    // The badge of the first band the share does not exceed; past the last
    // band the badge is left as it was.
    public void ShowBracket(int upperPercent)
    {
        string name = LadderRules.TitleIconName(upperPercent);
        if (bracketSprite != null && name.Length > 0) bracketSprite.spriteName = name;
    }

    // The old lines go at once; no lines leave the container empty.
    public void ShowLines(GameObject container, string[] lines)
    {
        if (container == null) return;
        LadderLines.Fill(container, lineTemplate, lines, MaxLines);
        LadderLines.Reposition(container);
    }
}
