// The award tables of a lucky-draw activity on two pages. A caller's close
// callback takes the place of the first close; the next close closes.
using System;
using NuvraEngine;

public class LucklyActivityAwardWindow : WindowBase
{
    public const string CloseName = "close";
    public const string NoticeListPrefab = "Controls/noticeListPanel";

    [NonSerialized] public Action closeCallback;
    [NonSerialized] public int page;
    [NonSerialized] public int noticeSid;
    [NonSerialized] public int value;
    [NonSerialized] public NoticeListPanel noticeList;

    public void Init(int sid, int second)
    {
        noticeSid = sid;
        value = second;
    }

    public void InitOnPage(int sid, int second, int shownPage)
    {
        page = shownPage;
        Init(sid, second);
        if (page == 1) ShowNoticeList();
    }

    // The entry activity's name for the same: the notice, its counter and
    // the tab to show.
    public void OpenOnTab(int sid, int second, int tab) { InitOnPage(sid, second, tab); }

    // The award list page, made the first time it is shown.
    public void ShowNoticeList()
    {
        if (noticeList == null)
        {
            passObj handle = LoadPrefab(NoticeListPrefab);
            if (handle == null || handle.prefab == null) { MaskWindow.Unlock(); return; }
            GameObject made = UIToolkitUtil.AddChild(contentObject != null ? contentObject : gameObject, handle.prefab);
            made.SetActive(true);
            made.name = NoticeListPanel.PanelName;
            noticeList = made.GetComponent<NoticeListPanel>();
        }
        if (noticeList != null) noticeList.Init(this, noticeSid, null);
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
