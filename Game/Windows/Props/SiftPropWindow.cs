// The storehouse's prop list filter: three groups of check toggles over the
// prop list's conditions (list kind 3). The first group sifts by the prop's
// use, the second by its quality, the last orders the list. Confirming
// stores the conditions when they changed, marks the list to sort again,
// refreshes the storehouse beneath and closes; the close button drops the
// changes. A toggle's value is the last digit of its name; the toggles'
// look is the other filters'.
using NuvraEngine;

public class SiftPropWindow : SiftWindowBase
{
    public const int ListKind = 3;
    public const int UseType = 5;
    public const int QualityType = 2;
    public const string UsePrefix = "Use";
    public const string Use1TextKey = "sift_prop_use_1";
    public const string Use2TextKey = "sift_prop_use_2";
    public const string Use3TextKey = "sift_prop_use_3";
    public const string Use4TextKey = "sift_prop_use_4";
    public static readonly string[] UseKeys = { Use1TextKey, Use2TextKey, Use3TextKey, Use4TextKey };
    public static readonly string[] QualityKeys = SiftTextKeys.Qualities;
    public static readonly string[] PropSortKeys = { SiftTextKeys.Sort3TextKey, SiftTextKeys.Sort4TextKey };

    public UICheckToggle[] useToggles;

    protected override SiftGroup[] SiftGroups
    {
        get
        {
            return new[]
            {
                new SiftGroup(UseType, useToggles, UsePrefix, UseKeys),
                new SiftGroup(QualityType, qualityToggles, QualityPrefix, QualityKeys),
            };
        }
    }

    protected override string[] SortKeys { get { return PropSortKeys; } }

    // A stored condition that is missing leaves the others to decide.
    protected override bool MissingConditionIsChange { get { return false; } }

    // Opens the filter over the storehouse.
    public static void Open()
    {
        WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<SiftPropWindow>(delegate(SiftPropWindow w) { w.Init(); });
    }

    public void Init()
    {
        conditions = SortConditionManager.GetInstance().GetCondition(ListKind);
        foreach (UICheckToggle t in AllToggles()) t.value = false;
        RestoreToggles();
        SetToggleLabels();
    }

    // The prop list sorts again and the storehouse beneath shows it.
    protected override void ListsChanged()
    {
        SortManager.GetInstance().conditionsChanged = true;
        StoreWindow store = previousWindow as StoreWindow;
        if (store != null && !store.isDestroyed) store.RefreshTab();
    }
}
