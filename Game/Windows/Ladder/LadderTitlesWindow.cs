// Every ladder title, the player's own coloured, with the player's title,
// its lines and the honour bar against the next threshold.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class LadderTitlesWindow : WindowBase
{
    public const string CloseName = "close";
    public const string SecondCloseName = "close2";
    public const string LastTitleText = "MAX";
    public const int MaxLines = 4;
    public static readonly Color Highlight = new Color(0.14f, 1f, 1f, 1f);

    public GameObject rowTemplate;
    public GameObject titleList;
    public ProgressBarBase honourBar;
    public UITextLabel titleLabel;
    public UIAtlasSprite titleIcon;
    public UITextLabel progressLabel;
    public GameObject titleLines;
    public GameObject lineTemplate;
    public GameObject scrollHint;
    [NonSerialized] public List<LadderTitleRow> rows = new List<LadderTitleRow>();
    [NonSerialized] public int currentIndex;
    [NonSerialized] public List<LadderTitleItem> items = new List<LadderTitleItem>();

    public override void OnInit()
    {
        if (rowTemplate != null) rowTemplate.SetActive(false);
        if (lineTemplate != null) lineTemplate.SetActive(false);
    }

    public override void OnBegin()
    {
        rows = LadderTitleTable.get_Instance().rows;
        ShowTitles();
    }

    public override void Refresh() { ShowTitles(); }

    public void ShowTitles()
    {
        if (scrollHint != null) scrollHint.SetActive(rows.Count >= 4);
        int honour = PlayerManager.GetInstance().player.attrB;
        LadderTitleTable table = LadderTitleTable.get_Instance();
        currentIndex = table.IndexOfHonour(honour);
        LadderTitleRow title = table.FindByHonour(honour);
        if (titleLabel != null) titleLabel.text = title == null ? "" : title.name;
        LadderLines.Fill(titleLines, lineTemplate, title == null ? null : title.lines, MaxLines);
        LaddersTitleWindow.ShowIcon(titleIcon, title);
        LadderTitleRow next = title == null ? null : table.GetAt(title.index + 1);
        if (next != null)
        {
            if (progressLabel != null) progressLabel.text = honour + LadderStatusWindow.Separator + next.threshold;
            LadderLines.SetBar(honourBar, Math.Min(honour, next.threshold), next.threshold);
        }
        else
        {
            if (progressLabel != null) progressLabel.text = LastTitleText;
            LadderLines.SetBar(honourBar, honour, honour);
        }
        ReloadRows();
        MaskWindow.Unlock();
    }

    // The rows made anew for every showing, the player's coloured.
    public void ReloadRows()
    {
        items.Clear();
        if (titleList == null) return;
        TransformUtil.DestroyChildren(titleList);
        for (int i = 0; i < rows.Count; i++) CreateRow(null, i);
        LadderLines.Reposition(titleList);
    }

    public GameObject CreateRow(GameObject row, int index)
    {
        if (row == null)
        {
            if (rowTemplate == null) return null;
            row = UIToolkitUtil.AddChild(titleList, rowTemplate);
            row.SetActive(true);
            row.name = GameUtil.FormatNumber(index + 1);
        }
        LadderTitleItem item = row.GetComponent<LadderTitleItem>();
        if (item == null) return row;
        item.owner = this;
        item.SetTitle(rows[index], lineTemplate);
        if (item.nameLabel != null) item.nameLabel.color = index == currentIndex ? Highlight : Color.white;
        item.ShowStanding(StandingText(rows[index], index, currentIndex), index <= currentIndex);
        items.Add(item);
        return row;
    }

    public const string OwnTitleKey = "ladder_titles_yours";
    public const string EarnedKey = "ladder_titles_earned";

    // What a row's title is to the player: his own, one he has passed, or
    // the honour that brings it.
    public static string StandingText(LadderTitleRow title, int index, int current)
    {
        TextTableManager texts = TextTableManager.GetInstance();
        if (index == current) return texts.GetText(OwnTitleKey);
        if (index < current) return texts.GetText(EarnedKey);
        return texts.GetTextWithOneArg(LaddersWindow.TitleFromTextKey, title == null ? "0" : title.threshold.ToString());
    }

    public override void ButtonClicked(string name)
    {
        if (name == CloseName || name == SecondCloseName) CloseWindow();
        else MaskWindow.Unlock();
    }
}
