// The notice window's list of notices: one item per notice, whose tap opens
// its detail and closes the others'; the detail's entry shows the notice's
// own page in the window.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class NoticeListView : BehaviourBase
{
    // The tab that lists the notices without a time window of their own.
    public const int SecondaryTab = 2;

    public NoticeItemList list;
    [NonSerialized] public object value;
    [NonSerialized] public NoticeWindow host;
    [NonSerialized] public List<Notice> notices;

    // The notices of the window's tab: the secondary ones on tab 2, else the
    // timed ones the window lists first.
    public void Init(object data)
    {
        host = data as NoticeWindow;
        if (list == null) return;
        list.ownerWindow = data;
        notices = NoticeWindow.AnnouncedNotices(host == null ? 0 : host.tab);
        list.notices = notices;
        PassValue();
        list.Reload(notices.Count);
    }

    public void PassValue() { if (list != null) list.value = value; }

    // Clicks of the items reach the window, which hands them here: the
    // detail's entry shows the notice's page in the window, when the window
    // has one for it (else the list stays and the entry says so). A row's
    // own tap is the row's work (its click step runs after this).
    public void OnClicked(GameObject clicked)
    {
        NoticeBannerItem item = null;
        for (Transform t = clicked == null ? null : clicked.transform; t != null && item == null; t = t.parent) item = t.GetComponent<NoticeBannerItem>();
        if (item != null && clicked == item.gameObject) return;
        if (item != null && item.notice != null && item.enterButton != null && clicked == item.enterButton.gameObject && host != null
            && NoticeWindow.ShowsKind(item.notice))
            host.ShowNotice(item.notice);
        MaskWindow.Unlock();
    }
}

public class NoticeItemList : ScrollItemContainer
{
    [NonSerialized] public object value;
    [NonSerialized] public List<Notice> notices = new List<Notice>();
    // The rows made, in the order they were made.
    [NonSerialized] public List<NoticeBannerItem> rows = new List<NoticeBannerItem>();
    public GameObject itemPrefab;
    // How many items the last walks passed.
    [NonSerialized] public int visits;

    public override void CreateItem(int i)
    {
        if (MakeItem(i, itemPrefab))
        {
            NoticeBannerItem control = items[i].GetComponent<NoticeBannerItem>();
            if (control != null) control.SetOwner(ownerWindow as WindowBase, value);
            if (control != null && control.list != this)
            {
                control.list = this;
                rows.Add(control);
            }
        }
        FillItem(items[i], i);
    }

    public override void FillItem(GameObject item, int i)
    {
        if (item == null || notices == null || i < 0 || i >= notices.Count) return;
        NoticeBannerItem control = item.GetComponent<NoticeBannerItem>();
        if (control != null) control.SetNotice(notices[i]);
    }

    public void CollapseAll()
    {
        if (items == null) return;
        foreach (GameObject o in items)
        {
            NoticeBannerItem control = o == null ? null : o.GetComponent<NoticeBannerItem>();
            if (control != null) control.ShowDetail(false);
        }
    }

    // Every live row's highlight goes off, the tapped row's too.
    public void TurnOffHighlights()
    {
        foreach (NoticeBannerItem row in rows) if (row != null) row.SetHighlight(false);
    }

    public void VisitAll()
    {
        if (items == null) return;
        foreach (GameObject o in items) if (o != null) visits++;
    }
}
