// The bonds of one card: a line a bond, with its name, its member cards and
// whether the player's main team holds them all. Ids without a table row
// are passed over and leave no gap; a card with no bond the table knows
// says so on a line of its own.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class FettersViewWindow : WindowBase
{
    public const string CloseName = "close";
    public const float FirstLineY = 97f;
    public const float LineSpacing = 92f;
    // Past this many lines the last one loses its divider.
    public const int LinesWithDivider = 3;

    public GameObject fetterLinePrefab;
    // The line that says the card has no bonds; shown only while no line is.
    public GameObject emptyLine;
    [NonSerialized] public List<FettersLineItem> lines = new List<FettersLineItem>();

    // The y of the n-th line shown.
    public static float LineY(int n) { return FirstLineY - LineSpacing * n; }

    // The bonds a card's ids name that the table has, in order.
    public static List<FettersSample> SamplesOf(int[] ids)
    {
        List<FettersSample> found = new List<FettersSample>();
        if (ids == null) return found;
        FettersSampleManager table = FettersSampleManager.GetInstance();
        foreach (int id in ids)
        {
            FettersSample s = table.GetSample(id);
            if (s != null) found.Add(s);
        }
        return found;
    }

    public void ShowFetters(Card card)
    {
        MaskWindow.Unlock();
        if (emptyLine != null) emptyLine.SetActive(true);
        if (card == null) return;
        Army main = ArmyManager.GetInstance().GetFirstArmy();
        Army team = main != null && ArmyManager.ArmyContainsSample(card.sid, main) ? main : null;
        FettersLineItem last = null;
        int count = 0;
        foreach (FettersSample sample in SamplesOf(card.GetBondIds()))
        {
            if (fetterLinePrefab == null || contentObject == null) break;
            GameObject made = UIToolkitUtil.AddChild(contentObject, fetterLinePrefab);
            made.transform.localScale = new Vector3(1f, 1f, 1f);
            made.transform.localPosition = new Vector3(0f, LineY(count), 0f);
            made.SetActive(true);
            FettersLineItem line = made.GetComponent<FettersLineItem>();
            if (line != null)
            {
                line.Init(sample, card.sid, team);
                lines.Add(line);
                last = line;
            }
            count++;
        }
        if (emptyLine != null) emptyLine.SetActive(count == 0);
        if (last != null && count > LinesWithDivider && last.divider != null) last.divider.SetActive(false);
    }

    public override void ButtonClicked(string name)
    {
        if (name == CloseName) CloseWindow();
        else MaskWindow.Unlock();
    }
}
