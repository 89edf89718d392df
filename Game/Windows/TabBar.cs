// A strip of tabs of which at most one is selected. Every tab that changes
// state is reported to the listener window through its toggle hook, the
// unselected ones first, then the selected one.
using System;
using NuvraEngine;

public class TabBar : MonoBehaviour
{
    public const string DefaultSelectedSpriteName = "tab_on";
    public const string DefaultNormalSpriteName = "tab_off";
    public static readonly Color SelectedBackground = new Color(1f, 1f, 1f, 1f);
    public static readonly Color NormalBackground = new Color(0.7f, 0.7f, 0.7f, 1f);
    public static readonly Color SelectedLabel = Color.white;
    public static readonly Color NormalLabel = Color.white;

    public string selectedSpriteName = DefaultSelectedSpriteName;
    public string normalSpriteName = DefaultNormalSpriteName;
    public TabButton[] tabs = new TabButton[0];
    [NonSerialized] public TabButton selectedTab;
    [NonSerialized] public int spareValue;
    public WindowBase listener;
    public Vector3 selectedSize = Vector3.one;
    public Vector3 normalSize = Vector3.one;

    // The windows' entry: a failure during the selection is logged, never
    // passed on.
    public void SelectTab(TabButton tab)
    {
        try { SetSelected(tab, true); }
        catch (Exception e) { EngineLog.LogWarning("tab bar: " + e); }
    }

    public void SetSelected(TabButton tab, bool notify)
    {
        if (tab == selectedTab) return;
        selectedTab = tab;
        RefreshTabs(notify);
        if (listener != null) listener.OnExtraE();
    }

    public virtual void RefreshTabs(bool notify)
    {
        foreach (TabButton t in tabs)
        {
            if (t == null || t == selectedTab) continue;
            if (notify) listener.ToggleChanged(t.ObjectOrNull, false);
            if (t.selectedMarker != null) t.selectedMarker.SetActive(false);
            t.isSelected = false;
        }
        foreach (TabButton t in tabs)
        {
            if (t == null) continue;
            if (t == selectedTab)
            {
                if (t.selectedMarker != null) t.selectedMarker.SetActive(true);
                if (notify) listener.ToggleChanged(t.ObjectOrNull, true);
                t.isSelected = true;
            }
            t.RefreshLook();
        }
    }

    public int GetSelectedIndex()
    {
        if (selectedTab == null) return -1;
        return Array.IndexOf(tabs, selectedTab);
    }

    public void Deselect()
    {
        if (selectedTab == null) return;
        selectedTab.isSelected = false;
        selectedTab.RefreshLook();
        selectedTab = null;
    }

    public void ClearSelectionField() { selectedTab = null; }
}
