// Shares between friends: the shares friends sent (received all at once
// for their prop) and the friends a share may go to (sent to all at once,
// at most 50 a day, for money and every tenth share a prop). Both results
// show in the award overview with a line saying what came; the way to the
// invitation code entry.
using System;
using System.Collections.Generic;
using NuvraEngine;

// The received shares (mode 0) or the friends to send to (mode 1), a line
// each saying what the share or the friend tells. Another mode keeps the
// records shown; a list the share manager does not hold reloads nothing,
// so the rows stay as they were.
public class FriendShareListView : TypedListView
{
    public const string OwnerClass = "FriendsShareWindow";
    public const int ReceivedMode = ConditionLineButton.ReceivedMode;
    public const int SendMode = ConditionLineButton.SendMode;
    [NonSerialized] public int mode;
    [NonSerialized] public FriendShareRecord[] records;

    public void SetMode(int listMode)
    {
        mode = listMode;
        FriendsShareManager shares = FriendsShareManager.GetInstance();
        if (mode == ReceivedMode) records = shares.GetTwoValueFeed();
        else if (mode == SendMode) records = shares.GetFourValueFeed();
        if (records != null) Reload(records.Length);
    }

    public override void CreateItem(int i) { FillItem(ItemAt(i, WindowPrefab(OwnerClass)), i); }

    public override void FillItem(GameObject item, int i)
    {
        ConditionLineButton control = OwnedControl<ConditionLineButton>(item);
        FriendShareRecord record = records != null && i < records.Length ? records[i] : null;
        if (control != null) control.Set(mode, record == null ? null : record.condition);
    }
}

public class FriendsShareWindow : WindowBase, IItemListOwner
{
    public const string InviteName = "invite";
    public const string CloseName = "close";
    public const string ReceiveAllName = "receiveAll";
    public const string SendAllName = "sendAll";
    public const string EnabledSprite = "btn_green_normal";
    public const string DisabledSprite = "btn_green_disabled";
    public const string Background = BackGroundWindow.Common;
    public const int ReceivedTab = 0;
    public const int SendTab = 1;
    public const int PropAward = 3;
    public const int MoneyAward = 1;

    public const string LevelTextKey = "share_level";
    public const string NothingToReceiveKey = "share_nothing_to_receive";
    public const string NoFriendsKey = "share_no_friends";
    public const string NobodyToSendKey = "share_nobody_to_send";
    public const string LimitReachedKey = "share_limit_reached";
    public const string ReceivedTipKey = "share_received_tip";
    public const string SentWithPropTipKey = "share_sent_prop_tip";
    public const string SentTipKey = "share_sent_tip";
    public const string LeftTextKey = "share_left";
    public const string LeftOpen = " (";
    public const string LeftClose = ")";

    public TabBar tabBar;
    public FriendShareListView receivedView;
    public FriendShareListView sendView;
    public ButtonBase sendAllButton;
    public ButtonBase receiveAllButton;
    public UITextLabel sendAllLabel;
    public GameObject itemPrefab;
    // Said in place of a tab's list when the tab has no row.
    public UITextLabel emptyLabel;
    [NonSerialized] public FriendShareState shareRecord;
    [NonSerialized] public int tabIndex;
    [NonSerialized] public bool forceTab;
    public GameObject ItemPrefab { get { return itemPrefab; } }

    private static FriendsShareManager Shares { get { return FriendsShareManager.GetInstance(); } }
    private static TextTableManager Texts { get { return TextTableManager.GetInstance(); } }

    private void Wire()
    {
        if (tabBar != null) tabBar.listener = this;
        if (receivedView != null) receivedView.ownerWindow = this;
        if (sendView != null) sendView.ownerWindow = this;
    }

    public override void OnInit() { Wire(); }

    // A closed window kept hidden is left alone unless the caller insists.
    public void SetData(bool force, int tab)
    {
        shareRecord = Shares.GetState();
        tabIndex = tab;
        forceTab = force;
        if (!force && closedByAnimation && !IsOpen) return;
        SelectTab(tab);
    }

    public void SelectTab(int index)
    {
        Wire();
        if (tabBar == null || index < 0 || index >= tabBar.tabs.Length || tabBar.tabs[index] == null) return;
        if (tabBar.selectedTab == tabBar.tabs[index]) ShowTab(index);
        else tabBar.SelectTab(tabBar.tabs[index]);
    }

    public void SetReceiveAllEnabled(bool enabled) { SetButtonEnabled(receiveAllButton, enabled); }

    public void SetSendAllEnabled(bool enabled) { SetButtonEnabled(sendAllButton, enabled); }

    private static void SetButtonEnabled(ButtonBase button, bool enabled)
    {
        if (button == null) return;
        UIAtlasSprite sprite = button.GetComponent<UIAtlasSprite>();
        if (sprite != null) sprite.spriteName = enabled ? EnabledSprite : DisabledSprite;
        UIToolkitUtil.SetColliderEnabled(button.gameObject, enabled);
    }

    public override void PlayOpenSound() { BackGroundWindow.ChangeTo(Background); }

    public override void OnBegin()
    {
        Wire();
        if (Shares.GetState() == null) RequestShareList();
        else if (tabBar != null && tabBar.selectedTab == null) SelectTab(tabIndex);
        MaskWindow.Unlock();
    }

    public void RequestShareList()
    {
        FriendsShareWindow self = this;
        PortRegistry.get_Instance().GetPort<FriendSharePort>().Access((Action)delegate { self.OnShareListReply(); });
    }

    public void OnShareListReply()
    {
        if (isDestroyed) return;
        shareRecord = Shares.GetState();
        if (!(closedByAnimation && !IsOpen)) SelectTab(ReceivedTab);
    }

    // The text on the send-all button: the shares left today.
    public static string LeftText(int left)
    {
        return Texts.GetText(LeftTextKey) + LeftOpen + left + LeftClose;
    }

    private void ShowLeft()
    {
        if (sendAllLabel != null) sendAllLabel.text = LeftText(Shares.GetRemainingShares());
    }

    private static bool Empty(FriendShareRecord[] feed) { return feed == null || feed.Length == 0; }

    private void ShowTab(int index)
    {
        tabIndex = index;
        if (index == ReceivedTab)
        {
            bool none = Empty(Shares.GetTwoValueFeed());
            if (receivedView != null)
            {
                receivedView.gameObject.SetActive(!none);
                if (!none) receivedView.SetMode(FriendShareListView.ReceivedMode);
            }
            if (sendView != null) sendView.gameObject.SetActive(false);
            SayEmpty(none, NothingToReceiveKey);
        }
        else
        {
            if (Shares.IsShareLimitReached()) SetSendAllEnabled(false);
            ShowLeft();
            bool none = Empty(Shares.GetFourValueFeed());
            if (sendView != null)
            {
                sendView.gameObject.SetActive(!none);
                if (!none) sendView.SetMode(FriendShareListView.SendMode);
            }
            if (receivedView != null) receivedView.gameObject.SetActive(false);
            SayEmpty(none, HasFriends() ? NobodyToSendKey : NoFriendsKey);
        }
    }

    // A tab with no row says why in words, where its rows would stand.
    private void SayEmpty(bool none, string key)
    {
        if (emptyLabel == null) return;
        emptyLabel.gameObject.SetActive(none);
        if (none) emptyLabel.text = Texts.GetText(key);
    }

    // Whether the player has a friend; friends not yet read count as some.
    private static bool HasFriends()
    {
        FriendsData friends = FriendsManager.GetInstance().GetData();
        return friends == null || (friends.friends != null && friends.friends.Length > 0);
    }

    public override void ToggleChanged(GameObject toggle, bool on)
    {
        if (on && tabBar != null)
            for (int i = 0; i < tabBar.tabs.Length; i++)
                if (tabBar.tabs[i] != null && tabBar.tabs[i].ObjectOrNull == toggle) ShowTab(i);
        MaskWindow.Unlock();
    }

    private static readonly Dictionary<string, int> Buttons = new Dictionary<string, int>
    {
        { CloseName, 0 }, { ReceiveAllName, 1 }, { SendAllName, 2 }, { InviteName, 3 },
    };

    public override void ButtonClicked(string buttonName)
    {
        MaskWindow.Unlock();
        int action;
        if (buttonName == null || !Buttons.TryGetValue(buttonName, out action)) return;
        switch (action)
        {
            case 0: CloseWindow(); break;
            case 1: ReceiveAll(); break;
            case 2: SendAll(); break;
            // Over this window, which the invitation hub's close shows again.
            case 3: WindowManager.get_Instance().OpenWindowHidePrevious<InviteCodeWindow>(); break;
        }
    }

    private static void Tell(string key) { WindowManager.get_Instance().ShowMessage(Texts.GetText(key), null); }

    public void ReceiveAll()
    {
        if (Empty(Shares.GetTwoValueFeed()))
        {
            Tell(NothingToReceiveKey);
            return;
        }
        if (!HasFriends())
        {
            Tell(NoFriendsKey);
            return;
        }
        FriendsShareWindow self = this;
        PortRegistry.get_Instance().GetPort<FriendSharePort>().Access(delegate(int sid, int count) { self.OnReceiveAllReply(sid, count); });
    }

    public void OnReceiveAllReply(int propSid, int count)
    {
        if (isDestroyed) return;
        if (receivedView != null) receivedView.SetMode(FriendShareListView.ReceivedMode);
        SetReceiveAllEnabled(false);
        if (count < 1) return;
        Prop prop = PropManager.GetInstance().CreatePropBySid(propSid);
        AwardManager awards = AwardManager.GetInstance();
        awards.Reset();
        awards.AddPrize(PropAward, propSid, count);
        string tip = Texts.GetTextWithTwoArgs(ReceivedTipKey, prop == null ? "" : prop.GetName(), count);
        ShowAwards(awards.GetAwardArray(), tip);
        Shares.ClearTwoValueFeed();
        if (receivedView != null) receivedView.gameObject.SetActive(false);
    }

    public void SendAll()
    {
        if (Empty(Shares.GetFourValueFeed()))
        {
            Tell(NobodyToSendKey);
            return;
        }
        if (Shares.IsShareLimitReached())
        {
            Tell(LimitReachedKey);
            return;
        }
        FriendsShareWindow self = this;
        PortRegistry.get_Instance().GetPort<FriendSharePort>().Access(delegate(int sid, int props, int sent, int money) { self.OnSendAllReply(sid, props, sent, money); });
    }

    public void OnSendAllReply(int propSid, int propCount, int sentCount, int money)
    {
        if (isDestroyed) return;
        SetData(true, SendTab);
        if (sendView != null) sendView.SetMode(FriendShareListView.SendMode);
        SetSendAllEnabled(false);
        Shares.ClearFourValueFeed();
        if (sendView != null) sendView.gameObject.SetActive(false);
        ShowLeft();
        int left = Shares.GetRemainingShares();
        AwardManager awards = AwardManager.GetInstance();
        awards.Reset();
        string tip;
        if (propCount > 0)
        {
            awards.AddPrize(PropAward, propSid, propCount);
            tip = Texts.GetTextWithThreeArgs(SentWithPropTipKey, sentCount, money, propCount);
        }
        else tip = Texts.GetTextWithThreeArgs(SentTipKey, sentCount, money, left % 10);
        if (money > 0) awards.AddPrize(MoneyAward, 0, money);
        PrizeSample[] list = awards.GetAwardArray();
        if (list != null && list.Length > 0) ShowAwards(list, tip);
    }

    private static void ShowAwards(PrizeSample[] list, string tip)
    {
        WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<AllAwardViewWindow>(delegate(AllAwardViewWindow w)
        {
            w.Init(list, null, null);
            w.SetTip(true, tip);
        });
    }
}
