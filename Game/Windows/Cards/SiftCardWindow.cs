// The card lists' filter: three groups of check toggles over one list
// kind's conditions. The first group sifts by the card's type, the second
// by its quality, the last orders the list. Confirming stores what changed
// in the list kind's shared conditions, marks the lists that read them,
// tells the list window beneath to sort again and closes; the close button
// drops the changes. A toggle's value is the last digit of its name; the
// toggles' look and names are the equipment filter's.
using System;
using NuvraEngine;

public class SiftCardWindow : SiftWindowBase
{
    public const int TypeType = 1;
    public const int QualityType = 2;
    public const string TypePrefix = "Type";
    // Who opened it, as far as its rules tell them apart.
    public const int SkillLearningType = 2;
    public const int SkillLearningSecondType = 9;
    public const int IntensifyChoiceType = 11;
    public const int CollectionType = 12;
    public const int StorageType = 13;
    public const int CardChoiceType = 14;

    public UICheckToggle[] typeToggles;
    // Says why the greyed qualities take no tick, while any is greyed.
    public GameObject greyNote;
    [NonSerialized] public int windowType;
    // The list window this one was opened over.
    [NonSerialized] public WindowBase owner;

    protected override SiftGroup[] SiftGroups
    {
        get
        {
            return new[]
            {
                new SiftGroup(TypeType, typeToggles, TypePrefix, SiftTextKeys.Kinds),
                new SiftGroup(QualityType, qualityToggles, QualityPrefix, SiftTextKeys.CardQualities),
            };
        }
    }

    protected override string[] SortKeys { get { return SiftTextKeys.Sorts; } }

    // Opens the filter over a list window for a list kind.
    public static void Open(WindowBase list, int type, int listKind)
    {
        WindowManager manager = WindowManager.get_Instance();
        manager.OpenWindowHidePreviousWithCallback<SiftCardWindow>(delegate(SiftCardWindow w)
        {
            // A list shown as a popup stays on the screen under its filter:
            // the filter stands in front of it, where the player can use it.
            if (list != null && list.isPopup) manager.StandInFrontOfThePopups(w);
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

    // The skill learning lists grey out the low qualities and start with
    // nothing checked; every other list shows its saved conditions.
    private void ApplyTypeRules()
    {
        int greyUpTo = windowType == SkillLearningSecondType ? 3
            : windowType == SkillLearningType || windowType == CardChoiceType ? 2 : 0;
        if (greyNote != null) greyNote.SetActive(greyUpTo > 0);
        if (greyUpTo > 0)
        {
            if (qualityToggles != null)
                foreach (UICheckToggle t in qualityToggles)
                    if (t != null && ToggleValue(t) <= greyUpTo) GreyOut(t);
            return;
        }
        RestoreToggles();
    }

    protected override void ListsChanged()
    {
        SortManager sort = SortManager.GetInstance();
        if (windowType == 4 || windowType == 5 || windowType == CardChoiceType) sort.cardChoiceChanged = true;
        else if (windowType == IntensifyChoiceType) sort.intensifyChoiceChanged = true;
        else if (windowType == StorageType) sort.cardStorageChanged = true;
    }

    // The list beneath sorts again even when nothing changed.
    protected override void Confirmed()
    {
        IntensifyCardChooseWindow choose = (owner ?? previousWindow) as IntensifyCardChooseWindow;
        if (choose != null && !choose.isDestroyed) choose.Resort();
        LearningSkillWindow learning = (owner ?? previousWindow) as LearningSkillWindow;
        if (learning != null && !learning.isDestroyed) learning.Resort();
        CardCollectionWindow collection = (owner ?? previousWindow) as CardCollectionWindow;
        if (collection != null && !collection.isDestroyed) collection.ApplySort();
    }
}
