// The mailbox's scrolling list of mails. Its rows come from the mailbox's
// row prefab; each row is named by its place and owned by the mailbox.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class MailListView : ScrollItemContainer
{
    public const long CountdownMs = 1000;

    [NonSerialized] public List<Mail> mails = new List<Mail>();
    [NonSerialized] public Timer countdown;

    // Every call keeps the one countdown: the list never runs two, and an
    // empty list still counts down.
    public void SetMails(List<Mail> list)
    {
        mails = list ?? new List<Mail>();
        if (countdown == null)
        {
            countdown = TimerManager.get_Instance().CreateTimer(CountdownMs);
            countdown.SetOnTick(OnSecond);
        }
        if (!countdown.IsRunning) countdown.Start();
        Reload(mails.Count);
    }

    // Every row counts its mail's time down; a tick after the list went
    // away or while it is hidden does nothing.
    public void OnSecond()
    {
        if (this == null || !gameObject.activeInHierarchy || items == null) return;
        foreach (GameObject item in items)
        {
            MailListItem row = item == null ? null : item.GetComponent<MailListItem>();
            if (row != null) row.ShowTimeLeft();
        }
    }

    public void StopCountdown()
    {
        if (countdown != null) countdown.Stop();
    }

    void OnDestroy()
    {
        if (countdown == null) return;
        TimerManager.get_Instance().RemoveTimer(countdown);
        countdown = null;
    }

    public override void FillItem(GameObject item, int dataIndex)
    {
        if (item == null || dataIndex < 0 || dataIndex >= mails.Count) return;
        MailListItem row = item.GetComponent<MailListItem>();
        if (row == null) return;
        row.SetOwnerWindow(ownerWindow as WindowBase);
        row.Init(mails[dataIndex]);
    }

    public override void CreateItem(int i)
    {
        MailWindow owner = ownerWindow as MailWindow;
        if (items[i] == null)
        {
            // The row prefab is the mailbox's; a list under another owner
            // makes no rows.
            if (owner == null || owner.itemPrefab == null) return;
            MakeItem(i, owner.itemPrefab);
        }
        FillItem(items[i], i);
    }
}
