// The guild shop's filter: which goods kinds the list shows, a second
// filter group and the order, over the guild shop's stored condition. A
// toggle's value is the last digit of its name. Confirming stores every
// checked value; confirm and close alike go back to the guild home's shop
// tab, which fills its goods again with what is stored.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class GuildShopSiftWindow : WindowBase
{
    public const int ListKind = 6;
    public const int KindType = 12;
    public const int SecondType = 4;
    public const string KindPrefix = "Kind";
    public const string SecondPrefix = "Part";
    public const string SortPrefix = "Sort";
    public const string Separator = "_";
    public const string ConfirmName = "Confirm";
    public const string CloseName = "Close";

    public UICheckToggle[] kindToggles = new UICheckToggle[0];
    public UICheckToggle[] secondToggles = new UICheckToggle[0];
    public UICheckToggle[] sortToggles = new UICheckToggle[0];
    [NonSerialized] public SortCondition condition;

    public void Init()
    {
        condition = SortConditionManager.GetInstance().GetCondition(ListKind);
        ApplyCondition();
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    public void ApplyCondition()
    {
        if (condition == null) return;
        if (condition.siftConditions != null)
            foreach (Condition c in condition.siftConditions)
            {
                if (c == null) continue;
                if (c.conditionType == SecondType) CheckToggles(secondToggles, c.values, SecondPrefix);
                else if (c.conditionType == KindType) CheckToggles(kindToggles, c.values, KindPrefix);
            }
        if (condition.sortCondition != null && condition.sortCondition.conditionType == Condition.SortType)
            CheckToggles(sortToggles, condition.sortCondition.values, SortPrefix);
    }

    // Checks the first toggle named for each value; a value without a
    // toggle checks nothing. Nothing is unchecked.
    public static void CheckToggles(UICheckToggle[] toggles, List<int> values, string prefix)
    {
        if (toggles == null || values == null) return;
        foreach (int v in values)
        {
            string name = prefix + Separator + v;
            UICheckToggle match = Array.Find(toggles, t => t != null && t.gameObject.name == name);
            if (match != null) match.value = true;
        }
    }

    public static int ToggleValue(UICheckToggle t)
    {
        string name = t == null ? "" : t.gameObject.name;
        return name.Length == 0 ? 0 : GameUtil.ParseInt(name.Substring(name.Length - 1));
    }

    // The values of the checked toggles of a group, in its order.
    public static Condition Checked(int type, UICheckToggle[] toggles)
    {
        Condition c = new Condition(type);
        if (toggles != null)
            foreach (UICheckToggle t in toggles)
                if (t != null && t.value) c.AddValue(ToggleValue(t));
        return c;
    }

    public void StoreChoice()
    {
        if (condition == null) condition = SortConditionManager.GetInstance().GetCondition(ListKind);
        condition.siftConditions = new[] { Checked(KindType, kindToggles), Checked(SecondType, secondToggles) };
        condition.sortCondition = Checked(Condition.SortType, sortToggles);
    }

    public override void ButtonClicked(string name)
    {
        if (name != ConfirmName && name != CloseName)
        {
            MaskWindow.Unlock();
            return;
        }
        if (name == ConfirmName) StoreChoice();
        CloseWindow();
        GuildMainJoinWindow home = GetPreviousWindow() as GuildMainJoinWindow;
        if (home == null || home.isDestroyed) return;
        home.SwitchTab(GuildMainJoinWindow.ShopTab);
        home.OnShopListLoaded();
    }
}
