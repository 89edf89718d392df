// A row of the ladder's title or grade list: its name, icon and lines.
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

    public void SetGrade(LadderGradeRow grade, GameObject lineTemplate)
    {
        if (nameLabel != null) nameLabel.text = grade == null ? "" : grade.name;
        if (icon != null && grade != null) icon.spriteName = LadderRules.GradeIconName(LadderRules.GradeIconPrefix, grade.index);
        LadderLines.Fill(lines, lineTemplate, grade == null ? null : grade.lines, 0);
    }
}
