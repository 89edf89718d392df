// The storehouse's prop list filter: three groups of check toggles over the
// prop list's conditions (list kind 3). The first group sifts by the prop's
// use, the second by its quality, the last orders the list. Confirming
// stores the conditions when they changed, marks the list to sort again,
// refreshes the storehouse beneath and closes; the close button drops the
// changes. A toggle's value is the last digit of its name; the toggles'
// look is the other filters'.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class SiftPropWindow : WindowBase
{
    public const int ListKind = 3;
    public const int UseType = 5;
    public const int QualityType = 2;
    public const string UsePrefix = "Use";
    public const string QualityPrefix = SiftEquipWindow.QualityPrefix;
    public const string SortPrefix = SiftEquipWindow.SortPrefix;
    public const string ConfirmButton = SiftEquipWindow.ConfirmButton;
    public const string CloseButton = SiftEquipWindow.CloseButton;
    public const string Use1TextKey = "sift_prop_use_1";
    public const string Use2TextKey = "sift_prop_use_2";
    public const string Use3TextKey = "sift_prop_use_3";
    public const string Use4TextKey = "sift_prop_use_4";
    public static readonly string[] UseKeys = { Use1TextKey, Use2TextKey, Use3TextKey, Use4TextKey };
    public static readonly string[] QualityKeys = SiftTextKeys.Qualities;
    public static readonly string[] SortKeys = { SiftTextKeys.Sort3TextKey, SiftTextKeys.Sort4TextKey };

    public UICheckToggle[] useToggles;
    public UICheckToggle[] qualityToggles;
    public UICheckToggle[] sortToggles;
    [NonSerialized] public SortCondition condition;

    // Opens the filter over the storehouse.
    public static void Open()
    {
        WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<SiftPropWindow>(delegate(SiftPropWindow w) { w.Init(); });
    }

    public void Init()
    {
        condition = SortConditionManager.GetInstance().GetCondition(ListKind);
        ClearToggles();
        ShowConditions();
        SetLabels();
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    private IEnumerable<UICheckToggle> AllToggles()
    {
        foreach (UICheckToggle[] g in new[] { useToggles, qualityToggles, sortToggles })
            if (g != null)
                foreach (UICheckToggle t in g)
                    if (t != null) yield return t;
    }

    public void ClearToggles()
    {
        foreach (UICheckToggle t in AllToggles()) t.value = false;
    }

    public void ShowConditions()
    {
        if (condition == null) return;
        if (condition.siftConditions != null)
            foreach (Condition c in condition.siftConditions)
            {
                if (c == null) continue;
                if (c.conditionType == UseType) SiftEquipWindow.CheckToggles(useToggles, c.values, UsePrefix);
                else if (c.conditionType == QualityType) SiftEquipWindow.CheckToggles(qualityToggles, c.values, QualityPrefix);
            }
        if (condition.sortCondition != null && condition.sortCondition.conditionType == Condition.SortType)
            SiftEquipWindow.CheckToggles(sortToggles, condition.sortCondition.values, SortPrefix);
    }

    public void SetLabels()
    {
        SiftEquipWindow.SetLabels(useToggles, UseKeys);
        SiftEquipWindow.SetLabels(qualityToggles, QualityKeys);
        SiftEquipWindow.SetLabels(sortToggles, SortKeys);
    }

    public Condition[] BuildConditions() { return new[] { BuildCondition(UseType), BuildCondition(QualityType) }; }

    // The condition of a group's checked toggles, in toggle order; none for
    // a type without a group.
    public Condition BuildCondition(int type)
    {
        if (type == UseType) return SiftEquipWindow.Checked(UseType, useToggles);
        if (type == QualityType) return SiftEquipWindow.Checked(QualityType, qualityToggles);
        return null;
    }

    public Condition BuildSortCondition() { return SiftEquipWindow.Checked(Condition.SortType, sortToggles); }

    // Without stored conditions anything counts as a change; a stored
    // condition of a type without a group always does.
    public bool IsChanged()
    {
        Condition[] stored = condition == null ? null : condition.siftConditions;
        if (stored == null || stored.Length == 0) return true;
        foreach (Condition c in stored)
        {
            if (c == null) continue;
            Condition fresh = BuildCondition(c.conditionType);
            if (fresh == null || !SiftEquipWindow.SameValues(c.values, fresh.values)) return true;
        }
        return false;
    }

    public bool IsSortChanged()
    {
        Condition stored = condition == null ? null : condition.sortCondition;
        return !SiftEquipWindow.SameValues(stored == null ? new List<int>() : stored.values, BuildSortCondition().values);
    }

    public override void ButtonClicked(string name)
    {
        if (name == ConfirmButton)
        {
            if (condition != null && (IsSortChanged() || IsChanged()))
            {
                condition.siftConditions = BuildConditions();
                condition.sortCondition = BuildSortCondition();
                SortManager.GetInstance().conditionsChanged = true;
                StoreWindow store = previousWindow as StoreWindow;
                if (store != null && !store.isDestroyed) store.RefreshTab();
            }
            CloseWindow();
            return;
        }
        if (name == CloseButton)
        {
            CloseWindow();
            return;
        }
        MaskWindow.Unlock();
    }
}
