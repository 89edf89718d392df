// The friends window: three tabs over one list, the players offered (with
// the recommend button that asks the server for them), the requests
// received (accept or refuse each) and the friends. Its pages are the
// friends (0) and the requests (1), as the friend pushes name them, and the
// players offered (2); a tab's number is the list's mode.
using System;
using NuvraEngine;

public class FriendsWindow : WindowBase
{
    public const string CloseName = "close";
    public const string RecommendName = "recommend";
    public const string SearchName = "search";
    public const int FriendsPage = 0;
    public const int RequestsPage = 1;
    public const int OfferedPage = 2;

    public int page;
    public int reloads;
    public int requestMarkRefreshes;
    public TabBar tabBar;
    public FriendListView friendList;
    public GameObject friendItemPrefab;
    public GameObject recommendButton;
    public UITextLabel requestCountLabel;
    // The players' tab's search: the text typed, and its row.
    public GameObject searchRow;
    public UITextInput searchInput;
    // The header: the friends against the most a player may have, and the
    // player's own number that others search him by.
    public UITextLabel friendCountLabel;
    public UITextLabel myIdLabel;
    // Shown over an empty list: what is missing and how to fill it.
    public UITextLabel emptyHint;
    public const string EmptyPlayersTextKey = "friend_empty_players";
    public const string EmptyRequestsTextKey = "friend_empty_requests";
    public const string EmptyFriendsTextKey = "friend_empty_friends";
    // The players' tab once the recommendation came back with nobody.
    public const string EmptyRecommendedTextKey = "friend_empty_recommended";
    [NonSerialized] public bool recommendAnswered;
    public const string CountSeparator = "/";
    public const string NoSearchTextKey = "friend_find_no_text";
    public const string MyNumberTextKey = "friend_my_number";
    // Opened from the chat to pick a friend to write to: the friends' rows
    // carry a chat button.
    [System.NonSerialized] public bool chatPickMode;

    public void SetChatPickMode(bool on) { chatPickMode = on; }

    public static int ModeOfPage(int p)
    {
        if (p == RequestsPage) return FriendListView.RequestsMode;
        if (p == OfferedPage) return FriendListView.OfferedMode;
        return FriendListView.FriendsMode;
    }

    public static int PageOfMode(int mode)
    {
        if (mode == FriendListView.RequestsMode) return RequestsPage;
        if (mode == FriendListView.FriendsMode) return FriendsPage;
        return OfferedPage;
    }

    public override void OnInit() { Wire(); }

    private void Wire()
    {
        if (tabBar != null) tabBar.listener = this;
        if (friendList != null) friendList.ownerWindow = this;
    }

    public override void OnBegin()
    {
        if (tabBar != null && tabBar.selectedTab == null) ShowPage(page);
        ShowCounts();
        MaskWindow.Unlock();
    }

    public void ShowCounts()
    {
        FriendsData d = FriendsManager.GetInstance().GetData();
        int count = d == null || d.friends == null ? 0 : d.friends.Length;
        if (friendCountLabel != null) friendCountLabel.text = count + CountSeparator + (d == null ? 0 : d.friendLimit);
        Player me = PlayerManager.GetInstance().player;
        if (myIdLabel != null && me != null)
            myIdLabel.text = TextTableManager.GetInstance().GetTextWithOneArg(MyNumberTextKey, GameUtil.FormatPlayerUid(me.uid));
    }

    // The shown page's list again from the manager.
    public void ReloadPage()
    {
        reloads++;
        if (friendList != null) friendList.SetMode(ModeOfPage(page));
        ShowEmptyHint();
    }

    // An empty list says so in its tab's words.
    public void ShowEmptyHint()
    {
        if (emptyHint == null) return;
        bool empty = friendList == null || friendList.records == null || friendList.records.Length == 0;
        emptyHint.gameObject.SetActive(empty);
        if (!empty) return;
        string key = page == RequestsPage ? EmptyRequestsTextKey : page == FriendsPage ? EmptyFriendsTextKey
            : recommendAnswered ? EmptyRecommendedTextKey : EmptyPlayersTextKey;
        emptyHint.text = TextTableManager.GetInstance().GetText(key);
        Log.Debug("friends: the hint says " + emptyHint.text);
    }

    public void RefreshRequestMark()
    {
        requestMarkRefreshes++;
        if (requestCountLabel == null) return;
        FriendsData d = FriendsManager.GetInstance().GetData();
        int waiting = d == null || d.requests == null ? 0 : d.requests.Length;
        requestCountLabel.text = waiting > 0 ? waiting.ToString() : "";
    }

    // Selects the page's tab; the tab's change shows its list.
    public void ShowPage(int p)
    {
        page = p;
        Wire();
        int mode = ModeOfPage(p);
        if (tabBar == null || mode >= tabBar.tabs.Length || tabBar.tabs[mode] == null) return;
        if (tabBar.selectedTab == tabBar.tabs[mode]) ShowTab(mode);
        else tabBar.SelectTab(tabBar.tabs[mode]);
    }

    public override void ToggleChanged(GameObject toggle, bool on)
    {
        if (!on || tabBar == null) return;
        for (int i = 0; i < tabBar.tabs.Length; i++)
            if (tabBar.tabs[i] != null && tabBar.tabs[i].ObjectOrNull == toggle) ShowTab(i);
    }

    // The requests are asked for each time their tab shows; the friends and
    // the players offered are the manager's.
    private void ShowTab(int mode)
    {
        page = PageOfMode(mode);
        if (recommendButton != null) recommendButton.SetActive(mode == FriendListView.OfferedMode);
        if (searchRow != null) searchRow.SetActive(mode == FriendListView.OfferedMode);
        if (mode == FriendListView.RequestsMode)
        {
            PortRegistry.get_Instance().GetPort<FriendPort>().AccessRequestList(delegate
            {
                // A reply after the window went or another tab showed
                // only frees the screen.
                if (this != null && page == RequestsPage)
                {
                    if (friendList != null) friendList.SetMode(mode);
                    ShowEmptyHint();
                    RefreshRequestMark();
                }
                MaskWindow.Unlock();
            });
            return;
        }
        if (friendList != null) friendList.SetMode(mode);
        ShowEmptyHint();
        RefreshRequestMark();
        ShowCounts();
    }

    public void ShowRecommended()
    {
        if (this == null) return;
        if (page == OfferedPage && friendList != null) friendList.SetMode(FriendListView.OfferedMode);
        recommendAnswered = true;
        ShowEmptyHint();
        MaskWindow.Unlock();
    }

    // A row's own buttons (ask, accept, refuse, write to) do their work
    // themselves after this handler; it leaves them be.
    public override void ButtonClicked(GameObject button)
    {
        if (button != null && (button.GetComponent<AddFriendButton>() != null || button.GetComponent<FriendAnswerButton>() != null ||
            button.GetComponent<ChatButton>() != null))
            return;
        base.ButtonClicked(button);
    }

    // A request answered: an accepted one shows the friends, sorted again; a
    // refused one the requests left.
    public void OnRequestAnswered(bool accepted)
    {
        if (accepted)
        {
            SelectFriendsAfterAnswer();
            ShowCounts();
            ShowEmptyHint();
            return;
        }
        if (friendList != null) friendList.SetMode(FriendListView.RequestsMode);
        ShowEmptyHint();
        RefreshRequestMark();
    }

    private void SelectFriendsAfterAnswer()
    {
        page = FriendsPage;
        if (friendList != null) friendList.SetModeResort(friendList.mode, true);
        if (tabBar != null && FriendListView.FriendsMode < tabBar.tabs.Length && tabBar.tabs[FriendListView.FriendsMode] != null)
            tabBar.SetSelected(tabBar.tabs[FriendListView.FriendsMode], false);
        if (recommendButton != null) recommendButton.SetActive(false);
        RefreshRequestMark();
    }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == CloseName) CloseWindow();
        else if (buttonName == RecommendName) PortRegistry.get_Instance().GetPort<FriendPort>().AccessRecommend(ShowRecommended);
        else if (buttonName == SearchName) AskSearch();
        else MaskWindow.Unlock();
    }

    // A typed text asks how to look it up; the players found take the
    // players' list. Nothing typed (or only blanks) asks for a name.
    private void AskSearch()
    {
        string text = searchInput == null ? null : searchInput.value;
        if (!FriendFindWindow.IsNotBlank(text))
        {
            WindowManager.get_Instance().ShowMessage(TextTableManager.GetInstance().GetText(NoSearchTextKey), null);
            MaskWindow.Unlock();
            return;
        }
        FriendsWindow self = this;
        WindowManager.get_Instance().OpenPopupWithCallback<FriendFindWindow>(delegate(FriendFindWindow w)
        {
            w.SetUp(text, self.ShowFound, delegate { if (self != null && self.searchInput != null) self.searchInput.value = ""; });
        });
    }

    public void ShowFound()
    {
        if (this == null) return;
        page = OfferedPage;
        if (friendList != null) friendList.SetMode(FriendListView.FoundMode);
        ShowEmptyHint();
        MaskWindow.Unlock();
    }
}
