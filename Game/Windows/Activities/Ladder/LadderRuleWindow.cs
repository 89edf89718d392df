// The ladder's rules: one row per row of the ladder rule table, opened by
// the rules button of the ladder's screens.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class LadderRuleWindow : WindowBase
{
    public const string CloseName = "close";

    public LadderRuleList ruleList;
    public GameObject rowPrefab;

    public void ShowRules()
    {
        if (ruleList == null) return;
        ruleList.ownerWindow = this;
        ruleList.Load();
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == CloseName) CloseWindow();
        else MaskWindow.Unlock();
    }
}

// The rule rows as a scrolling list of activity info rows.
public class LadderRuleList : ScrollItemContainer
{
    [NonSerialized] public List<int[]> rules;

    public void Load()
    {
        Clear();
        rules = LadderRuleTable.GetInstance().GetRows();
        if (rules == null || rules.Count == 0) return;
        Reload(rules.Count);
    }

    public override void CreateItem(int i)
    {
        if (items == null) items = new List<GameObject>();
        while (items.Count <= i) items.Add(null);
        LadderRuleWindow owner = ownerWindow as LadderRuleWindow;
        if (items[i] == null)
        {
            if (owner == null || owner.rowPrefab == null) return;
            MakeItem(i, owner.rowPrefab);
        }
        FillItem(items[i], i);
    }

    public override void FillItem(GameObject item, int i)
    {
        if (item == null || rules == null || i < 0 || i >= rules.Count) return;
        ActivityInfoRow row = item.GetComponent<ActivityInfoRow>();
        if (row != null) row.Fill(null, rules[i]);
    }
}
