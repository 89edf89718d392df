// A title row: the holder's name, the grade badge of the title's level
// (five grades, the last for every level above) and the title's lines,
// each a copy of the hidden line template under the line grid.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class TitleRankItem : ButtonBase
{
    public const string GradePrefix = "ladder_grade_";
    public const int TopGrade = 5;

    public UITextLabel nameLabel;
    public UIAtlasSprite gradeSprite;
    public GameObject lineTemplate;
    public GameObject lineGrid;

    public static string GradeSpriteName(int level) { return GradePrefix + Math.Min(level + 1, TopGrade); }

    public void HideTemplate() { if (lineTemplate != null) lineTemplate.SetActive(false); }

    public void Show(TitleRankRecord record)
    {
        if (record == null) return;
        if (nameLabel != null) nameLabel.text = record.name ?? "";
        if (gradeSprite != null)
        {
            gradeSprite.gameObject.SetActive(true);
            gradeSprite.spriteName = GradeSpriteName(record.level);
        }
        FillLines(lineGrid, record.texts);
    }

    // The old lines go at once (detached, so the layout never counts them);
    // the grid is laid out again even when no line is left.
    public void FillLines(GameObject grid, IList<string> texts)
    {
        if (grid == null) return;
        for (int i = grid.transform.childCount - 1; i >= 0; i--)
            UIToolkitUtil.DestroyAndDetach(grid.transform.GetChild(i).gameObject);
        if (texts == null) return;
        if (lineTemplate != null)
            foreach (string text in texts)
            {
                GameObject line = UIToolkitUtil.AddChild(grid, lineTemplate);
                line.SetActive(true);
                UITextLabel label = line.GetComponentInChildren<UITextLabel>();
                if (label != null) label.text = text ?? "";
            }
        UIChildLayout layout = grid.GetComponent<UIChildLayout>();
        if (layout != null) layout.Reposition();
    }
}

// The holder's name, the title's level and its lines.
public class TitleRankRecord
{
    public string name = "";
    public int level;
    public List<string> texts = new List<string>();
}
