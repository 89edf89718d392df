// The player's ladder standing: the title and its lines, the next title
// with the honour bar against its threshold, and the grade; its two list
// buttons open the titles and the grades over it.
using System;
using NuvraEngine;

public class LadderStatusWindow : WindowBase
{
    public const string CloseName = "close";
    public const string TitlesName = "titles";
    public const string GradesName = "grades";
    public const string NoGradeKey = "ladder_no_grade";
    public const string Separator = "/";
    public const int MaxLines = 4;

    public GameObject lineTemplate;
    public GameObject titleLines;
    public GameObject nextTitleLines;
    public GameObject gradeLines;
    public ProgressBarBase honourBar;
    public UITextLabel titleLabel;
    public UITextLabel gradeLabel;
    public UIAtlasSprite gradeSprite;
    public GameObject noGradeMark;
    public UITextLabel progressLabel;
    // The next title's name over its lines, as the titles' list names it.
    public UITextLabel nextTitleLabel;

    public override void OnInit()
    {
        if (lineTemplate != null) lineTemplate.SetActive(false);
        ShowStatus();
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    public void ShowStatus()
    {
        int honour = PlayerManager.GetInstance().player.attrB;
        LadderTitleTable titles = LadderTitleTable.get_Instance();
        LadderTitleRow title = titles.FindByHonour(honour);
        if (titleLabel != null) titleLabel.text = title == null ? "" : title.name;
        LadderLines.Fill(titleLines, lineTemplate, title == null ? null : title.lines, MaxLines);
        LadderTitleRow next = title == null ? null : titles.GetAt(title.index + 1);
        int target = next != null ? next.threshold : honour;
        if (nextTitleLabel != null) nextTitleLabel.text = next == null ? "" : next.name;
        LadderLines.Fill(nextTitleLines, lineTemplate, next == null ? null : next.lines, MaxLines);
        LadderLines.SetBar(honourBar, honour, target);
        if (progressLabel != null) progressLabel.text = honour + Separator + target;
        ShowGrade(this, gradeSprite, noGradeMark, gradeLabel, gradeLines, lineTemplate, LadderRules.StatusGradeIconPrefix, true);
    }

    // The grade's icon, name and lines, or the no-grade text and mark; the
    // lines are emptied without a grade when asked.
    public static LadderGradeRow ShowGrade(WindowBase owner, UIAtlasSprite sprite, GameObject noGrade, UITextLabel label, GameObject lines,
        GameObject template, string prefix, bool emptyWithout)
    {
        LadderGradeRow grade = LadderGradeTable.get_Instance().FindById(LadderManager.GetInstance().gradeId);
        if (sprite != null)
        {
            sprite.gameObject.SetActive(grade != null);
            if (grade != null) sprite.spriteName = LadderRules.GradeIconName(prefix, grade.index);
        }
        if (noGrade != null) noGrade.SetActive(grade == null);
        if (label != null) label.text = grade != null ? grade.name : BehaviourBase.GetText(NoGradeKey);
        if (grade != null) LadderLines.Fill(lines, template, grade.lines, 0);
        else if (emptyWithout) LadderLines.Fill(lines, template, null, 0);
        return grade;
    }

    public override void ButtonClicked(string name)
    {
        WindowManager wm = WindowManager.get_Instance();
        if (name == CloseName) CloseWindow();
        else if (name == TitlesName) wm.OpenPopup<LadderTitlesWindow>();
        else if (name == GradesName) wm.OpenPopup<LadderGradesWindow>();
        else MaskWindow.Unlock();
    }
}
