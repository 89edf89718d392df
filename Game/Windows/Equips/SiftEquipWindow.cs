// The equipment lists' filter: four groups of check toggles over one list
// kind's conditions. The first three groups sift by the sample's kind, the
// quality and the part; the last orders the list. Confirming stores what
// changed in the list kind's shared conditions, marks the lists that read
// them, tells the list window beneath to sort again and closes; the close
// button drops the changes. A toggle's value is the last digit of its name.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class SiftEquipWindow : SiftWindowBase
{
    public const int KindType = 10;
    public const int QualityType = 2;
    public const int PartType = 4;
    public const string KindPrefix = "Kind";
    public const string PartPrefix = "Part";

    public UICheckToggle[] kindToggles;
    public UICheckToggle[] partToggles;
    [NonSerialized] public int windowType;
    [NonSerialized] public int lockedPart;
    [NonSerialized] public int lockedQuality;
    // The list window this one was opened over.
    [NonSerialized] public WindowBase owner;

    protected override SiftGroup[] SiftGroups
    {
        get
        {
            return new[]
            {
                new SiftGroup(KindType, kindToggles, KindPrefix, SiftTextKeys.Kinds),
                new SiftGroup(QualityType, qualityToggles, QualityPrefix, SiftTextKeys.Qualities),
                new SiftGroup(PartType, partToggles, PartPrefix, SiftTextKeys.Parts),
            };
        }
    }

    protected override string[] SortKeys { get { return SiftTextKeys.Sorts; } }

    // Every saved condition checks its own group, whatever opened the window.
    public void Init(int type, int listKind)
    {
        ResetToggles();
        windowType = type;
        conditions = SortConditionManager.GetInstance().GetCondition(listKind);
        RestoreToggles();
        SetToggleLabels();
    }

    private void ResetToggles()
    {
        foreach (UICheckToggle t in AllToggles())
        {
            t.value = false;
            EnableToggle(t);
        }
    }

    // Greyed, and it takes no tap.
    public static void DisableToggle(UICheckToggle t)
    {
        if (t == null) return;
        GreyOut(t);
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

    protected override void ListsChanged()
    {
        SortManager sort = SortManager.GetInstance();
        if (windowType == 1 || windowType == 5) sort.conditionsChanged = true;
        else if (windowType == 2) sort.storageEquipsChanged = true;
        else if (windowType == 3) sort.equipChangeChanged = true;
    }

    // The list beneath sorts again even when nothing changed.
    protected override void Confirmed()
    {
        EquipChooseWindow choose = (owner ?? previousWindow) as EquipChooseWindow;
        if (choose != null && !choose.isDestroyed) choose.Resort();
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
