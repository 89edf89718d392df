// A row of the ladder's title list: its name, icon and lines.
using System;
using NuvraEngine;

public class LadderTitleItem : BehaviourBase
{
    public UITextLabel nameLabel;
    public UIAtlasSprite icon;
    public GameObject lines;
    [NonSerialized] public WindowBase owner;

    public void SetTitle(LadderTitleRow title, GameObject lineTemplate)
    {
        if (nameLabel != null) nameLabel.text = title == null ? "" : title.name;
        LaddersTitleWindow.ShowIcon(icon, title);
        LadderLines.Fill(lines, lineTemplate, title == null ? null : title.lines, LadderTitlesWindow.MaxLines);
    }
}
