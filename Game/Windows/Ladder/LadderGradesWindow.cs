// Every ladder grade, the player's own coloured, with the player's grade
// or the no-grade mark above.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class LadderGradesWindow : WindowBase
{
    public const string CloseName = "close";
    public const string SecondCloseName = "close2";

    public GameObject rowTemplate;
    public GameObject lineTemplate;
    public GameObject gradeList;
    public GameObject scrollHint;
    public GameObject gradeLines;
    public UITextLabel gradeLabel;
    public UIAtlasSprite gradeSprite;
    public GameObject noGradeMark;
    [NonSerialized] public List<LadderGradeRow> rows = new List<LadderGradeRow>();
    [NonSerialized] public int currentIndex = -1;
    [NonSerialized] public List<TitleRankItem> items = new List<TitleRankItem>();

    public override void OnInit()
    {
        if (rowTemplate != null) rowTemplate.SetActive(false);
        if (lineTemplate != null) lineTemplate.SetActive(false);
    }

    public override void OnBegin()
    {
        LadderStatusWindow.ShowGrade(this, gradeSprite, noGradeMark, gradeLabel, gradeLines, lineTemplate, LadderRules.GradeIconPrefix, false);
        LadderGradeTable table = LadderGradeTable.get_Instance();
        rows = table.rows;
        if (scrollHint != null) scrollHint.SetActive(rows.Count >= 4);
        currentIndex = table.IndexOfId(LadderManager.GetInstance().gradeId);
        items.Clear();
        if (gradeList != null)
        {
            TransformUtil.DestroyChildren(gradeList);
            for (int i = 0; i < rows.Count; i++) CreateRow(null, i);
            LadderLines.Reposition(gradeList);
        }
        MaskWindow.Unlock();
    }

    public GameObject CreateRow(GameObject row, int index)
    {
        if (row == null)
        {
            if (rowTemplate == null) return null;
            row = UIToolkitUtil.AddChild(gradeList, rowTemplate);
            row.SetActive(true);
            row.name = GameUtil.FormatNumber(index + 1);
        }
        TitleRankItem item = row.GetComponent<TitleRankItem>();
        if (item == null) return row;
        item.SetOwnerWindow(this);
        item.HideTemplate();
        item.Show(RecordOf(rows[index]));
        if (item.nameLabel != null) item.nameLabel.color = index == currentIndex ? LadderTitlesWindow.Highlight : Color.white;
        items.Add(item);
        return row;
    }

    // A grade as a title row shows it: its name, its badge by its place
    // among the grades and its lines.
    public static TitleRankRecord RecordOf(LadderGradeRow grade)
    {
        TitleRankRecord record = new TitleRankRecord();
        if (grade == null) return record;
        record.name = grade.name ?? "";
        record.level = grade.index;
        record.texts.AddRange(grade.lines);
        return record;
    }

    public override void ButtonClicked(string name)
    {
        if (name == CloseName || name == SecondCloseName) CloseWindow();
        else MaskWindow.Unlock();
    }
}
