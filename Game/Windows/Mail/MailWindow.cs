// The mailbox: the mail tab with the player's mails and the storage tab with
// the items waiting in the temporary storage, on one tab bar. Take-all and
// clear-all act on the shown tab through the mail and storage ports; every
// change is applied when its reply comes.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class MailWindow : WindowBase
{
    public const int MailTab = 0;
    public const int StorageTab = 1;
    public const string TakeAllName = "takeAll";
    public const string ClearAllName = "clearAll";
    public const string BackgroundName = "mailbox";
    public const int StorageGuideStep = 600002000;
    public const int MailGuideStep = 600001000;
    public const int TakeAllSoundId = 600014;
    public const int ClearSoundId = 600057;
    public const string AllTakenTextKey = "mail_all_taken";
    public const string ItemsTakenTextKey = "mail_temp_items_taken";
    public const string ClearMailsConfirmTextKey = "mail_clear_confirm";
    public const string MailsClearedTextKey = "mail_cleared";
    public const string BothStoragesFullTextKey = "mail_both_storages_full";
    public const string EquipStorageFullTextKey = "mail_equip_storage_full";
    public const string CardStorageFullTextKey = "mail_card_storage_full";

    public TabBar tabBar;
    public TempStorageListView tempList;
    public MailListView mailList;
    // The row the mail list clones for each mail.
    public GameObject itemPrefab;
    public ButtonBase clearAllButton;
    public ButtonBase takeAllButton;
    public UITextLabel tempCountLabel;
    public UITextLabel unreadCountLabel;
    [NonSerialized] public string confirmText;
    [NonSerialized] public bool mailTabActive;
    // The unread count the mail tab's badge shows, 0 while it is hidden.
    [NonSerialized] public int shownUnread;
    // What the list shows, newest first (also without a bound list).
    [NonSerialized] public List<Mail> shown = new List<Mail>();
    [NonSerialized] public List<TimedItem> shownTemp = new List<TimedItem>();

    private static string Text(string key) { return TextTableManager.GetInstance().GetText(key); }

    public override void OnInit()
    {
        if (mailList != null) mailList.ownerWindow = this;
        if (tempList != null) tempList.ownerWindow = this;
        if (tabBar != null) tabBar.listener = this;
    }

    // The first begin shows the mail tab; a mailbox shown again keeps its tab.
    public override void OnBegin()
    {
        if (tabBar != null && tabBar.selectedTab == null) SelectTab(MailTab);
        UpdateTempCount();
        UpdateUnreadCount();
        MaskWindow.Unlock();
    }

    public override void Refresh() { SelectTab(MailTab); }

    // No sound of its own: a reading window that changed the list has the
    // mailbox rebuild both tabs as it comes back.
    public override void PlayOpenSound()
    {
        if (MailManager.MailListChanged)
        {
            SelectTabAgain(StorageTab);
            SelectTabAgain(MailTab);
            MailManager.MailListChanged = false;
        }
        BackGroundWindow.ChangeTo(BackgroundName);
    }

    public override void OnDeactivated()
    {
        base.OnDeactivated();
        if (mailList != null) mailList.StopCountdown();
    }

    public void SelectTab(int index)
    {
        if (tabBar != null && index >= 0 && index < tabBar.tabs.Length && tabBar.tabs[index] != null)
            tabBar.SelectTab(tabBar.tabs[index]);
        else ShowTab(index);
    }

    // The tab bar only reports a change, so a rebuild forgets its selection
    // first and the handler runs even for the tab already shown.
    public void SelectTabAgain(int index)
    {
        if (tabBar != null) tabBar.ClearSelectionField();
        SelectTab(index);
    }

    public override void ToggleChanged(GameObject toggle, bool on)
    {
        if (!on || tabBar == null) return;
        for (int i = 0; i < tabBar.tabs.Length; i++)
            if (tabBar.tabs[i] != null && tabBar.tabs[i].ObjectOrNull == toggle) ShowTab(i);
    }

    public void ShowTab(int index)
    {
        MailManager mails = MailManager.GetInstance();
        if (index == StorageTab)
        {
            GuideManager.GetInstance().FinishSubGuideStep(StorageGuideStep);
            RemoveQueued(mails);
            mailTabActive = false;
            shownTemp = StorageManager.GetInstance().tempItems.Count == 0 ? new List<TimedItem>() : GetSortedTempItems();
            if (tempList != null) tempList.SetItems(shownTemp);
            UpdateTempCount();
            UpdateButtons(false);
        }
        else if (index == MailTab)
        {
            GuideManager.GetInstance().FinishSubGuideStep(MailGuideStep);
            RemoveQueued(mails);
            mailTabActive = true;
            RefillMailList();
            UpdateUnreadCount();
            UpdateButtons(true);
        }
    }

    private static void RemoveQueued(MailManager mails)
    {
        mails.ApplyPendingRemovals();
        mails.ClearPendingRemovals();
    }

    public void RefillMailList()
    {
        shown = new List<Mail>(MailManager.GetInstance().SortBySendTime());
        if (mailList != null) mailList.SetMails(shown);
    }

    // Unexpired items by expiry, soonest first; equal times keep their order.
    public static List<TimedItem> GetSortedTempItems()
    {
        int now = GameUtil.GetServerTimeSeconds();
        List<TimedItem> items = StorageManager.GetInstance().tempItems.items.FindAll(t => t.expireTime > now);
        for (int i = 0; i < items.Count - 1; i++)
            for (int j = 0; j < items.Count - i - 1; j++)
                if (items[j].expireTime > items[j + 1].expireTime)
                {
                    TimedItem t = items[j];
                    items[j] = items[j + 1];
                    items[j + 1] = t;
                }
        return items;
    }

    public void UpdateButtons(bool mailTab)
    {
        bool clear, take;
        if (mailTab)
        {
            MailManager mails = MailManager.GetInstance();
            clear = mails.GetMails().Count > 0;
            take = mails.HasUnexpiredClaimable();
        }
        else clear = take = StorageManager.GetInstance().tempItems.Count > 0;
        if (clearAllButton != null) clearAllButton.SetDisabled(!clear);
        if (takeAllButton != null) takeAllButton.SetDisabled(!take);
    }

    public void UpdateUnreadCount()
    {
        int unread = MailManager.GetInstance().CountUnread();
        shownUnread = unread;
        ShowCount(unreadCountLabel, unread > 0, unread);
    }

    public void UpdateTempCount()
    {
        TempStorage temp = StorageManager.GetInstance().tempItems;
        int now = GameUtil.GetServerTimeSeconds();
        ShowCount(tempCountLabel, temp.Count > 0, temp.items.FindAll(t => t.expireTime > now).Count);
    }

    private static void ShowCount(UITextLabel label, bool visible, int count)
    {
        if (label == null) return;
        label.gameObject.SetActive(visible);
        label.text = count.ToString();
    }

    // A row of the mail list opens its mail; the buttons go by name.
    public override void ButtonClicked(GameObject button)
    {
        MailListItem row = button == null ? null : button.GetComponent<MailListItem>();
        if (row != null) row.Open();
        else base.ButtonClicked(button);
    }

    public override void ButtonClicked(string buttonName)
    {
        switch (buttonName)
        {
            case TakeAllName:
                if (mailTabActive) TakeAllMails();
                else TakeAllTemporary();
                break;
            case ClearAllName:
                AskClearAll();
                break;
        }
    }

    private void TakeAllMails()
    {
        MailManager mails = MailManager.GetInstance();
        if (!mails.CheckFirstClaimableFits())
        {
            MessageWindow.Show(mails.GetLastError());
            return;
        }
        if (!mails.HasUnexpiredClaimable())
        {
            MaskWindow.Unlock();
            return;
        }
        PortRegistry.get_Instance().GetPort<MailTakeAllPort>().Access(delegate(bool ok)
        {
            string text = ok ? Text(AllTakenTextKey) : Text(ModelTexts.MailDefaultErrorTextId);
            // The list, the tab's unread badge and the buttons show the mails
            // taken as the reply comes, under the box that says so.
            if (!isDestroyed)
            {
                RefillMailList();
                UpdateUnreadCount();
                UpdateButtons(true);
            }
            MessageWindow.ShowWithCallback(text, delegate(MessageHandle h) { PlaySound(TakeAllSoundId); });
        });
    }

    private void TakeAllTemporary()
    {
        if (IsTempStorageBlocked())
        {
            MaskWindow.Unlock();
            return;
        }
        PlaySound(TakeAllSoundId);
        // The server keeps what it could not take (beasts, star souls, items
        // whose time ran out): the storage is read again before the tab
        // shows it.
        PortRegistry.get_Instance().GetPort<TempStorageTakeAllPort>().Access(delegate
        {
            PortRegistry.get_Instance().GetPort<InventoryPort>().Access(ProtocolLiterals.InventoryName4, delegate
            {
                WindowManager.get_Instance().ShowMessageLine(Text(ItemsTakenTextKey));
                if (!isDestroyed) SelectTabAgain(StorageTab);
            });
        });
    }

    private void AskClearAll()
    {
        bool mailTab = mailTabActive;
        confirmText = mailTab ? Text(ClearMailsConfirmTextKey) : Text(MailInfoWindow.DeleteQuestionTextKey);
        MessageWindow.ShowConfirm(confirmText, delegate(MessageHandle h)
        {
            if (h.resultCode == 0) return;
            if (mailTab)
                PortRegistry.get_Instance().GetPort<MailDeleteAllPort>().Access(delegate
                {
                    MailManager.GetInstance().CleanUp(false);
                    PlaySound(ClearSoundId);
                    WindowManager.get_Instance().ShowMessageLine(Text(MailsClearedTextKey));
                    SelectTabAgain(MailTab);
                });
            else
                PortRegistry.get_Instance().GetPort<TempStorageClearPort>().Access(delegate
                {
                    PlaySound(ClearSoundId);
                    StorageManager.GetInstance().tempItems.ClearItems();
                    SelectTabAgain(StorageTab);
                });
        });
    }

    private static void PlaySound(int id)
    {
        SoundManager sound = SoundManager.GetInstance();
        if (sound != null) sound.PlaySound(id);
    }

    // Room before every temporary item is taken: the kinds held decide which
    // storages are looked at, and a storage has room while it holds fewer
    // items than its capacity.
    public bool IsTempStorageBlocked()
    {
        TempStorageRoom room = TempStorageRoom.Of(StorageManager.GetInstance());
        string key = room.BlockingTextKey();
        if (key != null) MessageWindow.Show(Text(key));
        return room.IsBlocked();
    }
}
