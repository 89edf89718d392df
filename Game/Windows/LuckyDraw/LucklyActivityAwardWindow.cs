// The award tables of a lucky-draw activity on two tabs: tab 0 the
// notice's award tiers, tab 1 its award list with the player's score. Each
// tab's page is made the first time it is shown and kept; showing a tab
// hides the others. A caller's close callback takes the place of the
// first close; the next close closes.
using System;
using System.Collections;
using NuvraEngine;

public class LucklyActivityAwardWindow : WindowBase
{
    public const string CloseName = "close";
    public const string NoticeListPrefab = "Controls/noticeListPanel";
    public const string TiersPrefab = "Activities/functionOpenNoticeView";
    public const string TiersName = "tiers";

    [NonSerialized] public Action closeCallback;
    [NonSerialized] public int page;
    [NonSerialized] public int noticeSid;
    [NonSerialized] public int value;
    [NonSerialized] public NoticeListPanel noticeList;
    [NonSerialized] public FunctionOpenNoticeView tiers;

    public void Init(int sid, int second)
    {
        noticeSid = sid;
        value = second;
        StartCoroutine(ShowTabRoutine(page));
    }

    public void InitOnPage(int sid, int second, int shownPage)
    {
        page = shownPage;
        Init(sid, second);
    }

    // The entry activity's name for the same: the notice, its counter and
    // the tab to show.
    public void OpenOnTab(int sid, int second, int tab) { InitOnPage(sid, second, tab); }

    // Does all its work in its first step: a tab other than 0 and 1 only
    // hides the pages and frees the screen.
    public IEnumerator ShowTabRoutine(int tab)
    {
        ClearContent();
        GameObject content = LoadTabContent(tab);
        if (tab == 0 && content != null)
        {
            tiers = content.GetComponent<FunctionOpenNoticeView>();
            if (tiers != null) tiers.Setup(this, noticeSid);
        }
        else if (tab == 1 && content != null)
        {
            noticeList = content.GetComponent<NoticeListPanel>();
            if (noticeList != null) noticeList.Init(this, noticeSid, null, value);
        }
        MaskWindow.Unlock();
        yield break;
    }

    public void ClearContent()
    {
        if (tiers != null) tiers.gameObject.SetActive(false);
        if (noticeList != null) noticeList.gameObject.SetActive(false);
    }

    // The tab's page, shown, made from its prefab the first time; none for
    // a tab without a page or a prefab that cannot be loaded.
    public GameObject LoadTabContent(int tab)
    {
        Component kept = tab == 0 ? (Component)tiers : tab == 1 ? noticeList : null;
        if (kept != null)
        {
            kept.gameObject.SetActive(true);
            return kept.gameObject;
        }
        if (tab != 0 && tab != 1) return null;
        passObj handle = LoadPrefab(tab == 0 ? TiersPrefab : NoticeListPrefab);
        if (handle == null || handle.prefab == null) return null;
        GameObject made = UIToolkitUtil.AddChild(contentObject != null ? contentObject : gameObject, handle.prefab);
        // The page's own panels (its list's clip) stand above the window's
        // panel, whose frame would else be drawn over its entries.
        UIPanel own = GetComponent<UIPanel>();
        if (own != null)
            foreach (UIPanel p in made.GetComponentsInChildren<UIPanel>(true))
                if (p.depth <= own.depth) p.depth = own.depth + p.depth;
        made.SetActive(true);
        made.name = tab == 0 ? TiersName : NoticeListPanel.PanelName;
        return made;
    }

    public void SetCloseCallback(Action callback) { closeCallback = callback; }

    public override void OnBegin() { MaskWindow.Unlock(); }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == CloseName)
        {
            Action c = closeCallback;
            closeCallback = null;
            if (c != null) c();
            else CloseWindow();
        }
        MaskWindow.Unlock();
    }
}
