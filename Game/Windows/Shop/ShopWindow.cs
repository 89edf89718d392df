// The shop: a frame of two tabs whose pages are made on demand from their
// templates and kept: the goods page (the plain shop's goods and the gems
// held, with the current kind-5 activity notice) and the rotating shops'
// page. The window only switches pages, hands itself and the notice to
// them and passes every click but the close to the page in view. An opener
// may take over the close once. The goods page also keeps its way to the
// rotating shops in a popup of their own.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public class ShopWindow : WindowBase, IItemListOwner
{
    public const string CloseName = "close";
    // The rotating shops, in a popup over this window, which their close
    // shows again.
    public const string RotatingName = "rotating";
    public const int GoodsTab = 0;
    public const int TavrekTab = 1;
    public const int NoticeKind = 5;
    public const int OpenedGuideStep = 132002000;
    public const int TabGuideStep = 132003000;

    public TabBar tabBar;
    // One template and one holder per tab.
    public GameObject[] pagePrefabs = new GameObject[0];
    // Each tab's holder keeps the page made under it.
    public RefHolder[] pageHolders = new RefHolder[0];
    // The goods row the goods page's list is made of.
    public GameObject itemPrefab;
    [NonSerialized] public Action closeCallback;
    [NonSerialized] public Notice notice;
    [NonSerialized] public int currentTab;
    [NonSerialized] public bool pagesStarted;
    // Pages made from their templates, for the tests of their reuse.
    [NonSerialized] public int pagesMade;

    public GameObject ItemPrefab { get { return itemPrefab; } }

    // The goods page once it is made.
    public ShopPageView pageView { get { return PageComponent<ShopPageView>(GoodsTab); } }

    public ShopGoodsView tavrekView { get { return PageComponent<ShopGoodsView>(TavrekTab); } }

    // The caller counts tabs from 1.
    public void SetInitialTab(int tabNumber) { currentTab = tabNumber - 1; }

    public void SetCloseCallback(Action callback) { closeCallback = callback; }

    public override void OnBegin()
    {
        notice = FindNotice(NoticeManager.GetInstance().GetNotices());
        if (!pagesStarted)
        {
            pagesStarted = true;
            // The strip shows the tab the page opens on; the page itself is
            // started below.
            if (tabBar != null)
            {
                tabBar.listener = this;
                if (currentTab >= 0 && currentTab < tabBar.tabs.Length && tabBar.tabs[currentTab] != null)
                    tabBar.SetSelected(tabBar.tabs[currentTab], false);
            }
            StartCoroutine(ShowTabLater(currentTab));
        }
        else RefreshTab();
        MaskWindow.Unlock();
    }

    // The last notice of kind 5.
    public static Notice FindNotice(List<Notice> notices)
    {
        Notice found = null;
        if (notices == null) return null;
        foreach (Notice n in notices)
        {
            NoticeSample s = n == null ? null : NoticeSampleManager.GetInstance().GetSample(n.sid);
            if (s != null && s.noticeType == NoticeKind) found = n;
        }
        return found;
    }

    public override void Refresh() { RefreshTab(); }

    public override void PlayOpenSound() { BackGroundWindow.ChangeTo(SellWindow.Background); }

    // The tab's page shown and started; a tab without a page only shows its
    // holder. All of it in the first step.
    public IEnumerator ShowTabLater(int tab)
    {
        HidePages();
        GameObject page = EnsurePage(tab);
        if (tab == GoodsTab)
        {
            ShopPageView goods = Component<ShopPageView>(page);
            if (goods != null)
            {
                goods.notice = notice;
                goods.Init(this);
            }
        }
        else if (tab == TavrekTab)
        {
            ShopGoodsView tavrek = Component<ShopGoodsView>(page);
            if (tavrek != null) tavrek.Init(this);
        }
        GuideManager guide = GuideManager.GetInstance();
        if (guide.IsCurrentStep(OpenedGuideStep))
        {
            guide.NextGuideStep();
            guide.ShowGuide();
        }
        MaskWindow.Unlock();
        yield break;
    }

    public void HidePages()
    {
        foreach (RefHolder holder in pageHolders)
            if (holder != null) holder.gameObject.SetActive(false);
    }

    // The tab's holder shown, with its page: the one made before, else a
    // copy of the tab's template whose buttons take taps for this window.
    public GameObject EnsurePage(int tab)
    {
        if (tab < 0 || tab >= pageHolders.Length || pageHolders[tab] == null) return null;
        RefHolder holder = pageHolders[tab];
        holder.gameObject.SetActive(true);
        if (holder.target != null) return holder.target;
        GameObject prefab = tab < pagePrefabs.Length ? pagePrefabs[tab] : null;
        if (prefab == null) return null;
        GameObject page = UIToolkitUtil.AddChild(holder.gameObject, prefab);
        holder.target = page;
        page.name = prefab.name;
        page.SetActive(true);
        pagesMade++;
        foreach (Component c in page.GetComponentsInChildren(typeof(ButtonBase), true))
            ((ButtonBase)c).SetOwnerWindow(this);
        return page;
    }

    private T PageComponent<T>(int tab) where T : Component
    {
        if (tab < 0 || tab >= pageHolders.Length || pageHolders[tab] == null || pageHolders[tab].target == null) return null;
        return pageHolders[tab].target.GetComponent<T>();
    }

    private static T Component<T>(GameObject o) where T : Component
    {
        return o == null ? null : o.GetComponent<T>();
    }

    public void RefreshTab()
    {
        GameObject page = EnsurePage(currentTab);
        if (currentTab == GoodsTab)
        {
            ShopPageView goods = Component<ShopPageView>(page);
            if (goods != null)
            {
                goods.notice = notice;
                goods.RefreshAll();
            }
        }
        else if (currentTab == TavrekTab)
        {
            ShopGoodsView tavrek = Component<ShopGoodsView>(page);
            if (tavrek != null) tavrek.RefreshAll();
        }
    }

    public void RefreshBalance()
    {
        ShopPageView goods = pageView;
        if (goods != null) goods.RefreshBalance();
    }

    public void RefreshAll() { RefreshTab(); }

    public override void ToggleChanged(GameObject toggle, bool on)
    {
        if (toggle == null) return;
        EngineLog.Log("shop tab " + toggle.name + (on ? " on" : " off"));
        if (!on) return;
        int tab = GameUtil.ParseInt(toggle.name) - 1;
        StartCoroutine(ShowTabLater(tab));
        currentTab = tab;
        GuideManager guide = GuideManager.GetInstance();
        if (guide.IsCurrentStep(TabGuideStep))
        {
            guide.NextGuideStep();
            guide.ShowGuide();
        }
    }

    // A goods row shows its detail itself, and its buy button buys.
    public override void ButtonClicked(GameObject button)
    {
        if (button != null && (button.GetComponent<GoodsShopRow>() != null || button.GetComponent<ShopBuyButton>() != null)) return;
        base.ButtonClicked(button);
    }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == CloseName)
        {
            CloseOrHandOver(ref closeCallback);
            return;
        }
        if (buttonName == RotatingName && currentTab == GoodsTab)
        {
            WindowManager.get_Instance().OpenPopup<TavrekShopWindow>();
            return;
        }
        GameObject page = EnsurePage(currentTab);
        ShopGoodsView tavrek = currentTab == TavrekTab ? Component<ShopGoodsView>(page) : null;
        if (tavrek != null) tavrek.OnButton(buttonName);
        else MaskWindow.Unlock();
    }
}
