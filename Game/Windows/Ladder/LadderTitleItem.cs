// A row of the ladder's title list: its name, icon and lines, and what
// the title is to the player.
using System;
using NuvraEngine;

public class LadderTitleItem : BehaviourBase
{
    public UITextLabel nameLabel;
    public UIAtlasSprite icon;
    public GameObject lines;
    // Under the name: the player's own title, one he has passed, or the
    // honour that brings it; a title not reached yet shows its icon dim.
    public UITextLabel standingLabel;
    [NonSerialized] public WindowBase owner;
    public const float UnreachedIconAlpha = 0.35f;

    public void ShowStanding(string text, bool reached)
    {
        if (standingLabel != null) standingLabel.text = text ?? "";
        if (icon != null)
        {
            Color c = icon.color;
            icon.color = new Color(c.r, c.g, c.b, reached ? 1f : UnreachedIconAlpha);
        }
    }

    public void SetTitle(LadderTitleRow title, GameObject lineTemplate)
    {
        if (nameLabel != null) nameLabel.text = title == null ? "" : title.name;
        LaddersTitleWindow.ShowIcon(icon, title);
        LadderLines.Fill(lines, lineTemplate, title == null ? null : title.lines, LadderTitlesWindow.MaxLines);
    }
}
