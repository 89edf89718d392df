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

    // Clicks of the items reach the window, which hands them here.
    public void OnClicked(GameObject clicked)
    {
        NoticeItemButton item = null;
        for (Transform t = clicked == null ? null : clicked.transform; t != null && item == null; t = t.parent) item = t.GetComponent<NoticeItemButton>();
        if (item == null || item.notice == null)
        {
            MaskWindow.Unlock();
            return;
        }
        if (item.enterButton != null && clicked == item.enterButton.gameObject && host != null)
        {
            host.ShowNotice(item.notice);
            MaskWindow.Unlock();
            return;
        }
        if (list != null)
        {
            list.CollapseAll();
            list.VisitAll();
        }
        item.ShowDetail(true);
        MaskWindow.Unlock();
    }
}

public class NoticeItemList : ScrollItemContainer
{
    [NonSerialized] public object value;
    [NonSerialized] public List<Notice> notices = new List<Notice>();
    public GameObject itemPrefab;
    // How many items the last walks passed.
    [NonSerialized] public int visits;

    public override void CreateItem(int i)
    {
        if (MakeItem(i, itemPrefab))
        {
            NoticeItemButton control = items[i].GetComponent<NoticeItemButton>();
            if (control != null) control.SetOwner(ownerWindow as WindowBase, value);
        }
        FillItem(items[i], i);
    }

    public override void FillItem(GameObject item, int i)
    {
        if (item == null || notices == null || i < 0 || i >= notices.Count) return;
        NoticeItemButton control = item.GetComponent<NoticeItemButton>();
        if (control != null) control.SetNotice(notices[i]);
    }

    public void CollapseAll()
    {
        if (items == null) return;
        foreach (GameObject o in items)
        {
            NoticeItemButton control = o == null ? null : o.GetComponent<NoticeItemButton>();
            if (control != null) control.ShowDetail(false);
        }
    }

    public void VisitAll()
    {
        if (items == null) return;
        foreach (GameObject o in items) if (o != null) visits++;
    }
}

// One notice of the list: its name, and a detail with its text and the
// entry to its page, shown one item at a time.
public class NoticeItemButton : ButtonBase
{
    public UITextLabel nameLabel;
    public GameObject detail;
    public UITextLabel detailLabel;
    public ButtonBase enterButton;
    [NonSerialized] public Notice notice;
    [NonSerialized] public object value;

    public void SetOwner(WindowBase owner, object ownerValue)
    {
        value = ownerValue;
        SetOwnerWindow(owner);
        if (enterButton != null) enterButton.SetOwnerWindow(owner);
    }

    public void SetNotice(Notice shown)
    {
        notice = shown;
        NoticeSample s = shown == null ? null : shown.GetSample();
        if (nameLabel != null) nameLabel.text = s == null ? "" : s.name;
        if (detailLabel != null) detailLabel.text = s == null ? "" : s.text3;
        ShowDetail(false);
    }

    public void ShowDetail(bool on)
    {
        if (detail != null) detail.SetActive(on);
    }

    public bool IsDetailShown { get { return detail != null && detail.activeSelf; } }
}
