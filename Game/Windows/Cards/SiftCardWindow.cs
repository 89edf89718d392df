// The card lists' filter: three groups of check toggles over one list
// kind's conditions. The first group sifts by the card's type, the second
// by its quality, the last orders the list. Confirming stores what changed
// in the list kind's shared conditions, marks the lists that read them,
// tells the list window beneath to sort again and closes; the close button
// drops the changes. A toggle's value is the last digit of its name; the
// toggles' look and names are the equipment filter's.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class SiftCardWindow : WindowBase
{
    public const int TypeType = 1;
    public const int QualityType = 2;
    public const string TypePrefix = "Type";
    public const string QualityPrefix = SiftEquipWindow.QualityPrefix;
    public const string SortPrefix = SiftEquipWindow.SortPrefix;
    public const string ConfirmButton = SiftEquipWindow.ConfirmButton;
    public const string CloseButton = SiftEquipWindow.CloseButton;
    // Who opened it, as far as its rules tell them apart.
    public const int SkillLearningType = 2;
    public const int SkillLearningSecondType = 9;
    public const int IntensifyChoiceType = 11;
    public const int CollectionType = 12;
    public const int StorageType = 13;
    public const int CardChoiceType = 14;

    public UICheckToggle[] typeToggles;
    public UICheckToggle[] qualityToggles;
    public UICheckToggle[] sortToggles;
    [NonSerialized] public SortCondition conditions;
    [NonSerialized] public int windowType;
    // The list window this one was opened over.
    [NonSerialized] public WindowBase owner;

    public override void OnBegin() { MaskWindow.Unlock(); }

    public static string ToggleName(string prefix, int value) { return SiftEquipWindow.ToggleName(prefix, value); }

    public static int ToggleValue(UICheckToggle t) { return SiftEquipWindow.ToggleValue(t); }

    // Opens the filter over a list window for a list kind.
    public static void Open(WindowBase list, int type, int listKind)
    {
        WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<SiftCardWindow>(delegate(SiftCardWindow w)
        {
            w.owner = list;
            w.Init(type, listKind);
        });
    }

    public void Init(int type, int listKind)
    {
        foreach (UICheckToggle t in AllToggles()) t.value = false;
        conditions = SortConditionManager.GetInstance().GetCondition(listKind);
        windowType = type;
        ApplyTypeRules();
        SetToggleLabels();
    }

    private IEnumerable<UICheckToggle> AllToggles()
    {
        foreach (UICheckToggle[] g in new[] { typeToggles, qualityToggles, sortToggles })
            if (g != null)
                foreach (UICheckToggle t in g)
                    if (t != null) yield return t;
    }

    // The skill learning lists grey out the low qualities and start with
    // nothing checked; every other list shows its saved conditions.
    private void ApplyTypeRules()
    {
        int greyUpTo = windowType == SkillLearningSecondType ? 3
            : windowType == SkillLearningType || windowType == CardChoiceType ? 2 : 0;
        if (greyUpTo > 0)
        {
            if (qualityToggles != null)
                foreach (UICheckToggle t in qualityToggles)
                    if (t != null && ToggleValue(t) <= greyUpTo) DisableToggle(t);
            return;
        }
        if (conditions == null) return;
        if (conditions.siftConditions != null)
            foreach (Condition c in conditions.siftConditions)
            {
                if (c == null) continue;
                if (c.conditionType == TypeType) SiftEquipWindow.CheckToggles(typeToggles, c.values, TypePrefix);
                else if (c.conditionType == QualityType) SiftEquipWindow.CheckToggles(qualityToggles, c.values, QualityPrefix);
            }
        if (conditions.sortCondition != null && conditions.sortCondition.conditionType == Condition.SortType)
            SiftEquipWindow.CheckToggles(sortToggles, conditions.sortCondition.values, SortPrefix);
    }

    private void SetToggleLabels()
    {
        SiftEquipWindow.SetLabels(typeToggles, SiftTextKeys.Kinds);
        SiftEquipWindow.SetLabels(qualityToggles, SiftTextKeys.CardQualities);
        SiftEquipWindow.SetLabels(sortToggles, SiftTextKeys.Sorts);
    }

    // Cleared without a change event, its mark hidden, label and frame grey.
    public static void DisableToggle(UICheckToggle t)
    {
        if (t == null) return;
        t.value = false;
        SiftToggleItem item = t.GetComponent<SiftToggleItem>();
        if (item == null) return;
        if (item.mark != null) item.mark.SetActive(false);
        if (item.label != null) item.label.color = Color.gray;
        if (item.frame != null) item.frame.color = Color.gray;
    }

    public Condition[] BuildSiftConditions() { return new[] { SiftEquipWindow.Checked(TypeType, typeToggles), SiftEquipWindow.Checked(QualityType, qualityToggles) }; }

    public Condition BuildSortCondition() { return SiftEquipWindow.Checked(Condition.SortType, sortToggles); }

    public Condition BuildConditionOfType(int type)
    {
        if (type == TypeType) return SiftEquipWindow.Checked(TypeType, typeToggles);
        if (type == QualityType) return SiftEquipWindow.Checked(QualityType, qualityToggles);
        return null;
    }

    public bool HasSortChanged()
    {
        Condition saved = conditions == null ? null : conditions.sortCondition;
        return !SiftEquipWindow.SameValues(saved == null ? new List<int>() : saved.values, BuildSortCondition().values);
    }

    public bool HasSiftChanged()
    {
        Condition[] saved = conditions == null ? null : conditions.siftConditions;
        if (saved == null || saved.Length == 0) return BuildSiftConditions().Length > 0;
        foreach (Condition c in saved)
        {
            if (c == null) return true;
            Condition fresh = BuildConditionOfType(c.conditionType);
            if (fresh == null || !SiftEquipWindow.SameValues(c.values, fresh.values)) return true;
        }
        return false;
    }

    private void MarkListsChanged()
    {
        SortManager sort = SortManager.GetInstance();
        if (windowType == 4 || windowType == 5 || windowType == CardChoiceType) sort.cardChoiceChanged = true;
        else if (windowType == IntensifyChoiceType) sort.intensifyChoiceChanged = true;
        else if (windowType == StorageType) sort.cardStorageChanged = true;
    }

    public override void ButtonClicked(string name)
    {
        if (name == ConfirmButton)
        {
            if (conditions != null && (HasSortChanged() || HasSiftChanged()))
            {
                conditions.siftConditions = BuildSiftConditions();
                conditions.sortCondition = BuildSortCondition();
                MarkListsChanged();
            }
            // The list beneath sorts again even when nothing changed.
            IntensifyCardChooseWindow choose = (owner ?? previousWindow) as IntensifyCardChooseWindow;
            if (choose != null && !choose.isDestroyed) choose.Resort();
            LearningSkillWindow learning = (owner ?? previousWindow) as LearningSkillWindow;
            if (learning != null && !learning.isDestroyed) learning.Resort();
            CardCollectionWindow collection = (owner ?? previousWindow) as CardCollectionWindow;
            if (collection != null && !collection.isDestroyed) collection.ApplySort();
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
