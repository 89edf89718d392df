// The equipment lists' filter: four groups of check toggles over one list
// kind's conditions. The first three groups sift by the sample's kind, the
// quality and the part; the last orders the list. Confirming stores what
// changed in the list kind's shared conditions, marks the lists that read
// them, tells the list window beneath to sort again and closes; the close
// button drops the changes. A toggle's value is the last digit of its name.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class SiftEquipWindow : WindowBase
{
    public const int KindType = 10;
    public const int QualityType = 2;
    public const int PartType = 4;
    public const string KindPrefix = "Kind";
    public const string QualityPrefix = "Quality";
    public const string PartPrefix = "Part";
    public const string SortPrefix = "Sort";
    public const string NameSeparator = "_";
    public const string ConfirmButton = "Confirm";
    public const string CloseButton = "Close";

    public UICheckToggle[] kindToggles;
    public UICheckToggle[] qualityToggles;
    public UICheckToggle[] partToggles;
    public UICheckToggle[] sortToggles;
    [NonSerialized] public SortCondition conditions;
    [NonSerialized] public int windowType;
    [NonSerialized] public int lockedPart;
    [NonSerialized] public int lockedQuality;
    // The list window this one was opened over.
    [NonSerialized] public WindowBase owner;

    public override void OnBegin() { MaskWindow.Unlock(); }

    public static string ToggleName(string prefix, int value) { return prefix + NameSeparator + value; }

    public static int ToggleValue(UICheckToggle t)
    {
        string name = t == null ? "" : t.gameObject.name;
        return name.Length == 0 ? 0 : GameUtil.ParseInt(name.Substring(name.Length - 1));
    }

    public void Init(int type, int listKind)
    {
        ResetToggles();
        windowType = type;
        conditions = SortConditionManager.GetInstance().GetCondition(listKind);
        RestoreToggles();
        SetToggleLabels();
    }

    private IEnumerable<UICheckToggle> AllToggles()
    {
        foreach (UICheckToggle[] g in new[] { kindToggles, qualityToggles, partToggles, sortToggles })
            if (g != null)
                foreach (UICheckToggle t in g)
                    if (t != null) yield return t;
    }

    private void ResetToggles()
    {
        foreach (UICheckToggle t in AllToggles())
        {
            t.value = false;
            EnableToggle(t);
        }
    }

    // Every saved sift condition checks its own group, whatever opened the
    // window; a saved sort condition checks the sort group.
    private void RestoreToggles()
    {
        if (conditions == null) return;
        if (conditions.siftConditions != null)
            foreach (Condition c in conditions.siftConditions)
            {
                if (c == null) continue;
                if (c.conditionType == KindType) CheckToggles(kindToggles, c.values, KindPrefix);
                else if (c.conditionType == QualityType) CheckToggles(qualityToggles, c.values, QualityPrefix);
                else if (c.conditionType == PartType) CheckToggles(partToggles, c.values, PartPrefix);
            }
        if (conditions.sortCondition != null && conditions.sortCondition.conditionType == Condition.SortType)
            CheckToggles(sortToggles, conditions.sortCondition.values, SortPrefix);
    }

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

    private void SetToggleLabels()
    {
        SetLabels(kindToggles, SiftTextKeys.Kinds);
        SetLabels(qualityToggles, SiftTextKeys.Qualities);
        SetLabels(partToggles, SiftTextKeys.Parts);
        SetLabels(sortToggles, SiftTextKeys.Sorts);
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

    public static void DisableToggle(UICheckToggle t)
    {
        if (t == null) return;
        t.value = false;
        SiftToggleItem item = t.GetComponent<SiftToggleItem>();
        if (item != null)
        {
            if (item.mark != null) item.mark.SetActive(false);
            if (item.label != null) item.label.color = Color.gray;
            if (item.frame != null) item.frame.color = Color.gray;
        }
        SetTouchable(t, false);
    }

    public static void EnableToggle(UICheckToggle t)
    {
        if (t == null) return;
        SiftToggleItem item = t.GetComponent<SiftToggleItem>();
        if (item != null)
        {
            if (item.mark != null) item.mark.SetActive(true);
            if (item.frame != null) item.frame.color = Color.white;
        }
        SetTouchable(t, true);
    }

    public static bool IsTouchable(UICheckToggle t)
    {
        BoxCollider box = t == null ? null : t.GetComponent<BoxCollider>();
        return box != null && box.enabled;
    }

    private static void SetTouchable(UICheckToggle t, bool on)
    {
        BoxCollider box = t.GetComponent<BoxCollider>();
        if (box != null) box.enabled = on;
    }

    // Only the part's toggle stays as it was, and no part toggle takes a tap.
    public void LockPart(int part)
    {
        lockedPart = part;
        if (part == 0 || partToggles == null) return;
        foreach (UICheckToggle t in partToggles)
        {
            if (t == null) continue;
            if (ToggleValue(t) != part) DisableToggle(t);
            SetTouchable(t, false);
        }
    }

    public void LockQuality(int quality)
    {
        lockedQuality = quality;
        if (quality == 0 || qualityToggles == null) return;
        foreach (UICheckToggle t in qualityToggles)
            if (t != null && ToggleValue(t) != quality) DisableToggle(t);
        if (quality - 1 >= 0 && quality - 1 < qualityToggles.Length && qualityToggles[quality - 1] != null)
            SetTouchable(qualityToggles[quality - 1], true);
    }

    // The third and fourth orders are off.
    public void DisableSortToggles()
    {
        if (sortToggles == null) return;
        for (int i = 2; i <= 3 && i < sortToggles.Length; i++) DisableToggle(sortToggles[i]);
    }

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
        return new[] { Checked(KindType, kindToggles), Checked(QualityType, qualityToggles), Checked(PartType, partToggles) };
    }

    public Condition BuildSortCondition() { return Checked(Condition.SortType, sortToggles); }

    public Condition BuildConditionOfType(int type)
    {
        switch (type)
        {
            case KindType: return Checked(KindType, kindToggles);
            case QualityType: return Checked(QualityType, qualityToggles);
            case PartType: return Checked(PartType, partToggles);
        }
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
        Condition fresh = BuildSortCondition();
        Condition saved = conditions == null ? null : conditions.sortCondition;
        return !SameValues(saved == null ? new List<int>() : saved.values, fresh.values);
    }

    public bool HasSiftChanged()
    {
        Condition[] saved = conditions == null ? null : conditions.siftConditions;
        if (saved == null || saved.Length == 0) return BuildSiftConditions().Length > 0;
        foreach (Condition c in saved)
        {
            if (c == null) return true;
            Condition fresh = BuildConditionOfType(c.conditionType);
            if (fresh == null || !SameValues(c.values, fresh.values)) return true;
        }
        return false;
    }

    private void MarkListsChanged()
    {
        SortManager sort = SortManager.GetInstance();
        if (windowType == 1 || windowType == 5) sort.conditionsChanged = true;
        else if (windowType == 2) sort.storageEquipsChanged = true;
        else if (windowType == 3) sort.equipChangeChanged = true;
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
            WindowBase below = owner ?? previousWindow;
            EquipChooseWindow choose = below as EquipChooseWindow;
            if (choose != null && !choose.isDestroyed) choose.Resort();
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

// A sift toggle's label, its mark and its frame, which a disabled toggle
// greys.
public class SiftToggleItem : MonoBehaviour
{
    public UITextLabel label;
    public GameObject mark;
    public UIWidget frame;
}

// The sift toggles' label keys, one a toggle, in toggle order.
public static class SiftTextKeys
{
    public const string Kind1TextKey = "sift_kind_1";
    public const string Kind2TextKey = "sift_kind_2";
    public const string Kind3TextKey = "sift_kind_3";
    public const string Kind4TextKey = "sift_kind_4";
    public const string Kind5TextKey = "sift_kind_5";
    public const string Kind6TextKey = "sift_kind_6";
    public const string Quality1TextKey = "sift_quality_1";
    public const string Quality2TextKey = "sift_quality_2";
    public const string Quality3TextKey = "sift_quality_3";
    public const string Quality4TextKey = "sift_quality_4";
    public const string Quality5TextKey = "sift_quality_5";
    public const string Quality6TextKey = "sift_quality_6";
    public const string Part1TextKey = "sift_part_1";
    public const string Part2TextKey = "sift_part_2";
    public const string Part3TextKey = "sift_part_3";
    public const string Part4TextKey = "sift_part_4";
    public const string Part5TextKey = "sift_part_5";
    public const string Sort1TextKey = "sift_sort_1";
    public const string Sort2TextKey = "sift_sort_2";
    public const string Sort3TextKey = "sift_sort_3";
    public const string Sort4TextKey = "sift_sort_4";
    public const string Sort5TextKey = "sift_sort_5";
    public const string Sort6TextKey = "sift_sort_6";

    public static readonly string[] Kinds = { Kind1TextKey, Kind2TextKey, Kind3TextKey, Kind4TextKey, Kind5TextKey, Kind6TextKey };
    public static readonly string[] Qualities = { Quality1TextKey, Quality2TextKey, Quality3TextKey, Quality4TextKey, Quality5TextKey };
    public static readonly string[] CardQualities = { Quality1TextKey, Quality2TextKey, Quality3TextKey, Quality4TextKey, Quality5TextKey, Quality6TextKey };
    public static readonly string[] Parts = { Part1TextKey, Part2TextKey, Part3TextKey, Part4TextKey, Part5TextKey };
    public static readonly string[] Sorts = { Sort1TextKey, Sort2TextKey, Sort3TextKey, Sort4TextKey, Sort5TextKey, Sort6TextKey };
}
