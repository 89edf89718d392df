// The award page of an activity notice: it asks the server for the notice's
// list, then shows how many entries the function-open table holds for it and
// lists them.
using System;
using System.Collections.Generic;
using NuvraEngine;

// The notice entries as a scrolling list, one award entry per item.
public class NoticeItemContainer : ScrollItemContainer
{
    public GameObject itemPrefab;
    [NonSerialized] public List<ActivityAwardEntry> entries = new List<ActivityAwardEntry>();
    [NonSerialized] public Action<ActivityAwardEntry> callback;
    // The player's count in the activity, beside each entry's own.
    [NonSerialized] public int playerCount;

    public void Reload(List<ActivityAwardEntry> list) { Reload(list, callback); }

    public void Reload(List<ActivityAwardEntry> list, Action<ActivityAwardEntry> itemCallback)
    {
        entries = list ?? new List<ActivityAwardEntry>();
        callback = itemCallback;
        Reload(entries.Count);
    }

    public override void FillItem(GameObject item, int i)
    {
        if (item == null || i < 0 || i >= entries.Count) return;
        FunctionOpenItemView view = item.GetComponent<FunctionOpenItemView>();
        if (view != null) view.SetRankedEntry(entries[i], ownerWindow, callback, playerCount);
    }

    public override void CreateItem(int i)
    {
        MakeItem(i, itemPrefab);
        FillItem(items[i], i);
    }
}

public class NoticeListPanel : BehaviourBase
{
    public const string PanelName = "noticeList";

    public NoticeItemContainer container;
    public UITextLabel countLabel;
    public GameObject emptyLabel;
    [NonSerialized] public object target;
    [NonSerialized] public Action<ActivityAwardEntry> callback;
    [NonSerialized] public int noticeId;
    [NonSerialized] public bool answered;

    public static bool IsPanel(GameObject o) { return o != null && o.name == PanelName; }

    public void Init(object owner, int id, Action<ActivityAwardEntry> itemCallback) { Init(owner, id, itemCallback, 0); }

    public void Init(object owner, int id, Action<ActivityAwardEntry> itemCallback, int playerCount)
    {
        if (container != null) container.playerCount = playerCount;
        target = owner;
        callback = itemCallback;
        noticeId = id;
        answered = false;
        NoticeSampleManager notices = NoticeSampleManager.GetInstance();
        // A notice the table lacks asks with the ordinary request.
        int type = notices.IsRowMissing(id) ? 0 : notices.GetSample(id).noticeType;
        PortRegistry.get_Instance().GetPort<NoticeAwardListPort>().Access(type, id, OnReply);
    }

    public void OnReply(bool ok)
    {
        answered = true;
        List<ActivityAwardEntry> found = ok ? new List<ActivityAwardEntry>(FunctionOpenNoticeView.EntriesOf(noticeId)) : new List<ActivityAwardEntry>();
        if (countLabel != null) countLabel.text = found.Count.ToString();
        if (emptyLabel != null) emptyLabel.SetActive(found.Count == 0);
        if (container != null)
        {
            container.ownerWindow = target;
            container.Reload(found, callback);
        }
        MaskWindow.Unlock();
    }
}
