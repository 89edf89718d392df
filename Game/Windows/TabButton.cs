// One tab of a tab bar: a button that selects itself on its bar when
// clicked and shows a marker while selected.
using System;
using NuvraEngine;

public class TabButton : ButtonBase
{
    [NonSerialized] public TabBar bar;
    public GameObject selectedMarker;
    [NonSerialized] public bool isSelected;

    private bool Bound { get { return GetInstanceID() != 0; } }

    // The tab's object, none for a tab made without the engine.
    public GameObject ObjectOrNull { get { return Bound ? gameObject : null; } }

    // The bar is the parent's, found on first use; a tab may be made before
    // its bar (set it here for one made without the engine).
    public TabBar FindBar()
    {
        if (bar == null && Bound && transform.parent != null) bar = transform.parent.GetComponent<TabBar>();
        return bar;
    }

    public void OnTabClicked()
    {
        TabBar b = FindBar();
        if (b != null) b.SelectTab(this);
    }

    // A tab's own work is local and at once, so its tap takes no lock; a
    // window that sends a request on a tab change locks for it.
    public TabButton() { lockOnClick = false; }

    // The toolkit button's tap selects the tab; a tab not yet chosen is
    // painted unselected when it wakes.
    public override void OnButtonFound()
    {
        if (toolkitButton == null) return;
        UIEventCallback.Add(toolkitButton.clickCallbacks, OnTabClicked);
        // A tab woken after its bar already chose it keeps the chosen look.
        UIAtlasSprite bg = backgroundWidget;
        if (bg != null) bg.color = isSelected ? TabBar.SelectedBackground : TabBar.NormalBackground;
    }

    public virtual void RefreshLook()
    {
        TabBar b = FindBar();
        if (b == null) return;
        if (ownerWindow == null) ownerWindow = b.listener;
        if (!IsUsable()) return;
        spriteName = isSelected ? b.selectedSpriteName : b.normalSpriteName;
        if (toolkitButton == null) return;
        SetSpriteName(spriteName);
        UIAtlasSprite bg = backgroundWidget;
        if (bg != null) bg.color = isSelected ? TabBar.SelectedBackground : TabBar.NormalBackground;
        UIWidget label = labelWidget;
        if (label == null) return;
        Vector3 size = isSelected ? b.selectedSize : b.normalSize;
        label.color = isSelected ? TabBar.SelectedLabel : TabBar.NormalLabel;
        label.width = (int)size.x;
        label.height = (int)size.y;
    }

    // The sprite the tab's look asks for (drawn once the tab carries its
    // toolkit button).
    [NonSerialized] public string spriteName;
}
