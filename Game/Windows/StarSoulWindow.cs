// The star-soul screen: four tabs, the hunt, the team's cards and their
// slots, the bag and the shop. Each tab's page is made from its template
// the first time the tab shows and kept under its holder afterwards. The
// window switches the tabs, hands the pages their clicks and toggles, asks
// the page in view to redraw after a change and keeps the marker that says
// a card could wear a star soul it lacks.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public class StarSoulWindow : WindowBase, IItemListOwner
{
    public const int HuntTab = 0;
    public const int CardTab = 1;
    public const int BagTab = 2;
    public const int ShopTab = 3;
    public const int TabCount = 4;
    public const string Background = "bg_star_soul";
    // The hunt page's own mode tabs are named with this prefix.
    public const string GatherTogglePrefix = "mode:";

    // By tab: the page templates, the holders the pages are made under.
    public GameObject[] panelPrefabs = new GameObject[TabCount];
    // Each tab's holder keeps the panel made under it.
    public RefHolderB[] panelHolders = new RefHolderB[TabCount];
    public TabBar tabBar;
    // The shop page's goods row, a shop goods row priced in star points.
    public GameObject goodsItemPrefab;
    public GameObject noticeMarker;
    [NonSerialized] public int currentTab;
    // Set by the first tab shown: a window shown again keeps its page.
    [NonSerialized] public bool tabShown;

    public GameObject ItemPrefab { get { return goodsItemPrefab; } }

    // The pages that have been made, none for a tab not shown yet.
    public StarSoulHuntView huntView { get { return Made<StarSoulHuntView>(HuntTab); } }
    public StarSoulEquipPanel equipPanel { get { return Made<StarSoulEquipPanel>(CardTab); } }
    public StarSoulBagPanel bagPanel { get { return Made<StarSoulBagPanel>(BagTab); } }
    public StarSoulShopPanel shopPanel { get { return Made<StarSoulShopPanel>(ShopTab); } }

    // The tab to open on, 1 to 4; the openers call it before the window
    // begins.
    public void SetTab(int tab) { currentTab = tab - 1; }

    public static bool IsTab(int index) { return index >= 0 && index < TabCount; }

    public override void OnInit()
    {
        WindowManager.get_Instance().starSoulWindow = this;
        onDestroyCallbacks.Add(StarSoulManager.GetInstance().OnStarSoulWindowDestroyed);
    }

    public override void PlayOpenSound() { BackGroundWindow.ChangeTo(Background); }

    // The hunt's row still springing its current hunter to the centre.
    public override bool Settling
    {
        get
        {
            StarSoulHuntView hunt = HasObject ? huntView : null;
            return hunt != null && hunt.gameObject.activeInHierarchy && hunt.RowMoving;
        }
    }

    // The hunt's level, points and experience come with the star-soul state,
    // the bag's star souls with the bag's list; the login brings neither, so
    // the tab waits for the server's answers the first time. Each is asked
    // once a begin: a reply that still leaves it missing shows the tab as
    // things are.
    public override void OnBegin()
    {
        if (tabBar != null)
        {
            tabBar.listener = this;
            foreach (TabButton t in tabBar.tabs) if (t != null) t.SetOwnerWindow(this);
        }
        LoadThenStart(false, false);
    }

    private void LoadThenStart(bool stateAsked, bool bagAsked, bool heldAsked = false)
    {
        StarSoulManager souls = StarSoulManager.GetInstance();
        PortRegistry ports = PortRegistry.get_Instance();
        if (souls.GetState() == null && !stateAsked)
        {
            ports.GetPort<StarSoulInfoPort>().Access(delegate { if (this != null && !isDestroyed) LoadThenStart(true, bagAsked); });
            return;
        }
        if (!souls.bagFetched && !bagAsked)
        {
            ports.GetPort<StorageQueryPort>().Access(StorageManager.StarSoulKind, delegate
            {
                souls.bagFetched = true;
                if (this != null && !isDestroyed) LoadThenStart(true, true, heldAsked);
            });
            return;
        }
        // The hunt's holding area: what waits there from before and the
        // places a hunt may fill.
        if (!souls.heldFetched && !heldAsked)
        {
            ports.GetPort<StorageQueryPort>().Access(StorageManager.StarSoul2Kind, delegate
            {
                souls.heldFetched = true;
                if (this != null && !isDestroyed) LoadThenStart(true, true, true);
            });
            return;
        }
        StartTab();
    }

    public void StartTab()
    {
        if (tabShown)
        {
            GuideManager.GetInstance().ShowGuide();
            MaskWindow.Unlock();
            return;
        }
        StartTabRoutine(currentTab);
    }

    private void StartTabRoutine(int index)
    {
        if (HasObject && gameObject.activeInHierarchy) StartCoroutine(TabRoutine(index));
        else ShowTab(index);
    }

    // The switch runs at once, in the routine's first step.
    private IEnumerator TabRoutine(int index)
    {
        ShowTab(index);
        yield break;
    }

    public void ShowTab(int index)
    {
        tabShown = true;
        ShowAgain();
        HidePanels();
        if (tabBar != null && IsTab(index) && index < tabBar.tabs.Length && tabBar.tabs[index] != null)
            tabBar.SelectTab(tabBar.tabs[index]);
        GameObject page = GetPanel(index);
        if (page != null) InitPanel(index, page);
        GuideManager.GetInstance().ShowGuide();
        MaskWindow.Unlock();
    }

    private void InitPanel(int index, GameObject page)
    {
        switch (index)
        {
            case HuntTab:
                StarSoulHuntView hunt = page.GetComponent<StarSoulHuntView>();
                if (hunt != null) hunt.Init(this, GamePrefs.GetInt(StarSoulHuntView.ModePrefName(), 0) == 1 ? 1 : 0);
                break;
            case CardTab:
                StarSoulEquipPanel cards = page.GetComponent<StarSoulEquipPanel>();
                if (cards != null) cards.Init(this);
                break;
            case BagTab:
                StarSoulBagPanel bag = page.GetComponent<StarSoulBagPanel>();
                if (bag != null) bag.Init(this, null);
                break;
            case ShopTab:
                StarSoulShopPanel shop = page.GetComponent<StarSoulShopPanel>();
                if (shop != null) shop.Open(this);
                break;
        }
    }

    // The page of a tab, its holder shown: the holder's first child, or a
    // page made from the tab's template when it has none.
    public GameObject GetPanel(int index)
    {
        if (!IsTab(index) || index >= panelHolders.Length || panelHolders[index] == null) return null;
        RefHolderB holder = panelHolders[index];
        holder.gameObject.SetActive(true);
        if (holder.target != null) return holder.target;
        if (index >= panelPrefabs.Length || panelPrefabs[index] == null) return null;
        GameObject made = UIToolkitUtil.AddChild(holder.gameObject, panelPrefabs[index]);
        holder.target = made;
        made.SetActive(true);
        return made;
    }

    private T Made<T>(int index) where T : Component
    {
        if (index >= panelHolders.Length || panelHolders[index] == null || panelHolders[index].target == null) return null;
        return panelHolders[index].target.GetComponent<T>();
    }

    public StarSoulShopPanel GetShopPanel()
    {
        GameObject page = GetPanel(ShopTab);
        return page == null ? null : page.GetComponent<StarSoulShopPanel>();
    }

    public void HidePanels()
    {
        foreach (RefHolderB h in panelHolders)
            if (h != null) h.gameObject.SetActive(false);
    }

    // The marker is up while a listed card could wear a star soul it lacks.
    public void ShowAgain()
    {
        bool any = false;
        foreach (Card c in StarSoulManager.GetInstance().GetSoulCards(0))
            if (CardManager.HasStarSoulToInlay(c)) { any = true; break; }
        if (noticeMarker != null) noticeMarker.SetActive(any);
    }

    public override void Refresh() { RefreshAfterChange(); }

    // The page of the tab in view, made again as things now are.
    public void RefreshTab() { RefreshAfterChange(); }

    // After a take-off, a strengthening or a change of the bag: the marker,
    // and the page in view as things now are.
    public void RefreshAfterChange()
    {
        GameObject page = GetPanel(currentTab);
        ShowAgain();
        if (page == null) return;
        switch (currentTab)
        {
            case HuntTab:
                StarSoulHuntView hunt = page.GetComponent<StarSoulHuntView>();
                if (hunt != null) hunt.RefreshLabels();
                break;
            case CardTab:
                StarSoulEquipPanel cards = page.GetComponent<StarSoulEquipPanel>();
                if (cards != null) cards.ShowCard(cards.card);
                break;
            case BagTab:
                StarSoulBagPanel bag = page.GetComponent<StarSoulBagPanel>();
                if (bag != null) bag.Refresh();
                break;
        }
    }

    // A tab's toggle switches to it; the hunt page's mode toggles go to the
    // hunt page while it is in view. A name that is neither is no tab.
    public override void ToggleChanged(GameObject toggle, bool on)
    {
        if (!on || toggle == null) return;
        string name = toggle.name ?? "";
        if (name.StartsWith(GatherTogglePrefix))
        {
            StarSoulHuntView hunt = huntView;
            if (currentTab == HuntTab && hunt != null) hunt.OnModeTab(toggle);
            MaskWindow.Unlock();
            return;
        }
        int tab;
        if (!int.TryParse(name, out tab) || !IsTab(tab - 1)) { MaskWindow.Unlock(); return; }
        if (tab == currentTab + 1 && tabShown) { MaskWindow.Unlock(); return; }
        // The current tab is set before the switch: the bar's selection
        // inside it reports the same tab back, which then changes nothing.
        currentTab = tab - 1;
        StartTabRoutine(currentTab);
    }

    // The close clears the star souls' new marks; the other buttons belong
    // to the page in view.
    public override void ButtonClicked(GameObject button)
    {
        if (button != null && button == TitleBarClose)
        {
            StorageManager.GetInstance().ClearStarSoulNewMarks();
            CloseWindow();
            return;
        }
        GameObject page = GetPanel(currentTab);
        bool taken = false;
        if (page != null)
            switch (currentTab)
            {
                case HuntTab:
                    StarSoulHuntView hunt = page.GetComponent<StarSoulHuntView>();
                    taken = hunt != null && hunt.OnButtonClicked(button);
                    break;
                case CardTab:
                    StarSoulEquipPanel cards = page.GetComponent<StarSoulEquipPanel>();
                    taken = cards != null && cards.OnButtonClicked(button);
                    break;
                case BagTab:
                    StarSoulBagPanel bag = page.GetComponent<StarSoulBagPanel>();
                    taken = bag != null && bag.OnButtonClicked(button);
                    break;
            }
        if (!taken) MaskWindow.Unlock();
    }

    // The hunt, from a box that offers it when nothing fits a slot.
    public void ShowHunt()
    {
        ShowMain();
        if (currentTab == HuntTab && tabShown) { MaskWindow.Unlock(); return; }
        currentTab = HuntTab;
        StartTabRoutine(HuntTab);
    }

    // A window that stands alone over the pages puts them away meanwhile.
    public void HideMain() { if (contentObject != null) contentObject.SetActive(false); }
    public void ShowMain() { if (this != null && !isDestroyed && contentObject != null) contentObject.SetActive(true); }
}
