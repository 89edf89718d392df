// What the card, prop and equipment list filters share: groups of check
// toggles over one list kind's stored conditions, each group sifting by one
// condition type, and a last group that orders the list. A toggle's value
// is the last digit of its name. Each filter says how it opens, which of
// its toggles are greyed and what its confirm tells the lists.
using System;
using System.Collections.Generic;
using NuvraEngine;

public abstract class SiftWindowBase : WindowBase
{
    public const string QualityPrefix = "Quality";
    public const string SortPrefix = "Sort";
    public const string NameSeparator = "_";
    public const string ConfirmButton = "Confirm";
    public const string CloseButton = "Close";

    public UICheckToggle[] qualityToggles;
    public UICheckToggle[] sortToggles;
    [NonSerialized] public SortCondition conditions;

    // One sifting group: the condition type it builds, its toggles, the
    // prefix of their names and the text keys of their labels.
    protected struct SiftGroup
    {
        public int type;
        public UICheckToggle[] toggles;
        public string prefix;
        public string[] keys;

        public SiftGroup(int type, UICheckToggle[] toggles, string prefix, string[] keys)
        {
            this.type = type;
            this.toggles = toggles;
            this.prefix = prefix;
            this.keys = keys;
        }
    }

    // The sifting groups, in the order their conditions are stored.
    protected abstract SiftGroup[] SiftGroups { get; }

    protected abstract string[] SortKeys { get; }

    // Whether a stored condition that is missing counts as a change.
    protected virtual bool MissingConditionIsChange { get { return true; } }

    public override void OnBegin() { MaskWindow.Unlock(); }

    // Told when a confirm stored changed conditions: the lists that read
    // them are marked.
    protected abstract void ListsChanged();

    // After every confirm, changed or not, before the window closes.
    protected virtual void Confirmed() { }

    // Confirm stores the groups' conditions when they differ from the stored
    // ones; the close button drops the changes.
    public override void ButtonClicked(string name)
    {
        if (name == ConfirmButton)
        {
            if (conditions != null && (HasSortChanged() || HasSiftChanged()))
            {
                conditions.siftConditions = BuildSiftConditions();
                conditions.sortCondition = BuildSortCondition();
                ListsChanged();
            }
            Confirmed();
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

    public static string ToggleName(string prefix, int value) { return prefix + NameSeparator + value; }

    public static int ToggleValue(UICheckToggle t)
    {
        string name = t == null ? "" : t.gameObject.name;
        return name.Length == 0 ? 0 : GameUtil.ParseInt(name.Substring(name.Length - 1));
    }

    protected IEnumerable<UICheckToggle> AllToggles()
    {
        foreach (SiftGroup g in SiftGroups)
            if (g.toggles != null)
                foreach (UICheckToggle t in g.toggles)
                    if (t != null) yield return t;
        if (sortToggles != null)
            foreach (UICheckToggle t in sortToggles)
                if (t != null) yield return t;
    }

    // Every stored sift condition checks its own group; a stored sort
    // condition checks the sort group.
    protected void RestoreToggles()
    {
        if (conditions == null) return;
        SiftGroup[] groups = SiftGroups;
        if (conditions.siftConditions != null)
            foreach (Condition c in conditions.siftConditions)
            {
                if (c == null) continue;
                foreach (SiftGroup g in groups)
                    if (g.type == c.conditionType)
                    {
                        CheckToggles(g.toggles, c.values, g.prefix);
                        break;
                    }
            }
        if (conditions.sortCondition != null && conditions.sortCondition.conditionType == Condition.SortType)
            CheckToggles(sortToggles, conditions.sortCondition.values, SortPrefix);
    }

    protected void SetToggleLabels()
    {
        foreach (SiftGroup g in SiftGroups) SetLabels(g.toggles, g.keys);
        SetLabels(sortToggles, SortKeys);
    }

    // Unchecks the group, then checks the toggle named for each value.
    internal static void CheckToggles(UICheckToggle[] group, List<int> values, string prefix)
    {
        if (group == null) return;
        foreach (UICheckToggle t in group) if (t != null) t.value = false;
        if (values == null) return;
        foreach (int v in values)
        {
            string name = ToggleName(prefix, v);
            foreach (UICheckToggle t in group)
                if (t != null && t.gameObject.name == name)
                {
                    t.value = true;
                    break;
                }
        }
    }

    internal static void SetLabels(UICheckToggle[] group, string[] keys)
    {
        if (group == null) return;
        TextTableManager texts = TextTableManager.GetInstance();
        for (int i = 0; i < group.Length && i < keys.Length; i++)
        {
            SiftToggleItem item = group[i] == null ? null : group[i].GetComponent<SiftToggleItem>();
            if (item != null && item.label != null) item.label.text = texts.GetText(keys[i]);
        }
    }

    // Cleared without a change event, its mark hidden, label and frame grey.
    protected static void GreyOut(UICheckToggle t)
    {
        t.value = false;
        SiftToggleItem item = t.GetComponent<SiftToggleItem>();
        if (item == null) return;
        if (item.mark != null) item.mark.SetActive(false);
        if (item.label != null) item.label.color = Color.gray;
        if (item.frame != null) item.frame.color = Color.gray;
    }

    // The condition of a group's checked toggles, in toggle order.
    internal static Condition Checked(int type, UICheckToggle[] group)
    {
        Condition c = new Condition(type);
        if (group != null)
            foreach (UICheckToggle t in group)
                if (t != null && t.value) c.AddValue(ToggleValue(t));
        return c;
    }

    public Condition[] BuildSiftConditions()
    {
        SiftGroup[] groups = SiftGroups;
        Condition[] built = new Condition[groups.Length];
        for (int i = 0; i < groups.Length; i++) built[i] = Checked(groups[i].type, groups[i].toggles);
        return built;
    }

    public Condition BuildSortCondition() { return Checked(Condition.SortType, sortToggles); }

    // None for a type without a group.
    public Condition BuildConditionOfType(int type)
    {
        foreach (SiftGroup g in SiftGroups)
            if (g.type == type) return Checked(type, g.toggles);
        return null;
    }

    internal static bool SameValues(List<int> saved, List<int> fresh)
    {
        if (saved == null || fresh == null) return saved == fresh;
        if (saved.Count != fresh.Count) return false;
        foreach (int v in saved) if (!fresh.Contains(v)) return false;
        return true;
    }

    public bool HasSortChanged()
    {
        Condition saved = conditions == null ? null : conditions.sortCondition;
        return !SameValues(saved == null ? new List<int>() : saved.values, BuildSortCondition().values);
    }

    // Without stored conditions anything counts as a change; a stored
    // condition of a type without a group always does.
    public bool HasSiftChanged()
    {
        Condition[] saved = conditions == null ? null : conditions.siftConditions;
        if (saved == null || saved.Length == 0) return BuildSiftConditions().Length > 0;
        foreach (Condition c in saved)
        {
            if (c == null)
            {
                if (MissingConditionIsChange) return true;
                continue;
            }
            Condition fresh = BuildConditionOfType(c.conditionType);
            if (fresh == null || !SameValues(c.values, fresh.values)) return true;
        }
        return false;
    }
}
