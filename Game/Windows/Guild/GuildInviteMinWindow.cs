// A member looks a player up by name and invites him to the guild. The
// name's spaces are dropped (a name of spaces is no name); the player found
// shows with the invite button, which is off for the player himself; a
// full guild is refused here before anything is sent. Below, the player's
// friends, a row each with its own invite.
using System;
using NuvraEngine;

public class GuildInviteMinWindow : WindowBase
{
    public const string InviteName = "invite";
    public const string SearchName = "search";
    public const string CloseName = "close";
    public const string Dropped = " ";
    public const float ResultHeight = 153f;
    public const string SearchFirstTextKey = "guild_invite_search_first";
    public const string GuildFullTextKey = "guild_invite_full";
    public const string NameNeededTextKey = "guild_invite_name_needed";
    public const string NobodyTextKey = "guild_invite_nobody";
    public const string TitleTextKey = "guild_invite_title";

    // Optional: what the invitation is to, the member's guild by its name.
    public UITextLabel headingLabel;
    public UITextInput nameInput;
    public ButtonBase inviteButton;
    public UITextLabel foundPlayerView;
    public GameObject searchPanel;
    public GameObject resultPanel;
    public GameObject hintObject;
    public GameObject resultRoot;
    public FriendListView friendList;
    public GameObject friendRowPrefab;
    [NonSerialized] public FriendInfo[] searchResults = new FriendInfo[0];

    public static string SearchText(string typed) { return (typed ?? "").Replace(Dropped, ""); }

    public override void OnBegin()
    {
        Guild guild = GuildManager.GetInstance().guild;
        if (headingLabel != null)
        {
            headingLabel.markupEnabled = false;
            headingLabel.text = TextTableManager.GetInstance().GetTextWithOneArg(TitleTextKey, guild == null ? "" : guild.name);
        }
        if (friendList != null)
        {
            friendList.ownerWindow = this;
            PortRegistry.get_Instance().GetPort<FriendPort>().Access(delegate
            {
                if (!isDestroyed && friendList != null) friendList.SetMode(FriendListView.GuildInviteMode);
                MaskWindow.Unlock();
            });
        }
        MaskWindow.Unlock();
    }

    public override void PlayOpenSound() { base.PlayOpenSound(); }

    public override void ButtonClicked(string name) { ClickGuarded("guild invitation", name, Clicked); }

    private void Clicked(string name)
    {
        switch (name)
        {
            case InviteName:
                Invite();
                break;
            case SearchName:
                string text = nameInput == null ? "" : SearchText(nameInput.value);
                if (text.Length == 0) WindowManager.get_Instance().ShowMessage(WindowManager.Text(NameNeededTextKey), null);
                else
                {
                    // The search box looks the typed text up by name or by
                    // display number.
                    string typed = nameInput.value;
                    GuildInviteMinWindow self = this;
                    WindowManager.get_Instance().OpenPopupWithCallback<FriendFindWindow>(delegate(FriendFindWindow w)
                    {
                        w.SetUpWithAlt(typed, self.OnPlayerFound, self.OnPlayerSearchCleared, self.OnNobodyFound);
                    });
                }
                break;
            case CloseName:
                CloseWindow();
                break;
        }
        MaskWindow.Unlock();
    }

    private void Invite()
    {
        if (nameInput == null || string.IsNullOrEmpty(nameInput.value))
        {
            MessageWindow.Show(WindowManager.Text(SearchFirstTextKey));
            return;
        }
        Guild g = GuildManager.GetInstance().guild;
        if (g != null && !g.IsFull())
        {
            if (searchResults != null && searchResults.Length > 0)
                PortRegistry.get_Instance().GetPort<GuildInvitePort>().Access(searchResults[0].uid, null);
        }
        else MessageWindow.Show(WindowManager.Text(GuildFullTextKey));
    }

    public void OnPlayerFound()
    {
        if (isDestroyed) return;
        searchResults = FriendsManager.GetInstance().others ?? new FriendInfo[0];
        if (searchResults.Length == 0)
        {
            WindowManager.get_Instance().ShowMessage(WindowManager.Text(NobodyTextKey), null);
            OnPlayerSearchClosed();
            return;
        }
        Show(searchPanel, false);
        Show(hintObject, false);
        Show(resultPanel, true);
        MoveResult(ResultHeight);
        if (inviteButton != null)
        {
            inviteButton.gameObject.SetActive(true);
            inviteButton.SetDisabled(searchResults[0].uid == PlayerManager.GetInstance().player.uid);
        }
        if (foundPlayerView != null)
        {
            foundPlayerView.gameObject.SetActive(true);
            GuildText.ShowPlain(foundPlayerView, searchResults[0].name);
        }
    }

    public void OnPlayerSearchCleared()
    {
        if (isDestroyed) return;
        if (foundPlayerView != null) foundPlayerView.gameObject.SetActive(false);
        if (inviteButton != null) inviteButton.SetDisabled(true);
        if (nameInput != null) nameInput.value = "";
    }

    // The server found nobody of that name (it never finds the player
    // himself): told, and the search shown again.
    public void OnNobodyFound()
    {
        if (isDestroyed) return;
        WindowManager.get_Instance().ShowMessage(WindowManager.Text(NobodyTextKey), null);
        OnPlayerSearchClosed();
    }

    public void OnPlayerSearchClosed()
    {
        if (isDestroyed) return;
        Show(searchPanel, true);
        Show(hintObject, true);
        Show(resultPanel, false);
        MoveResult(0f);
        if (inviteButton != null) inviteButton.gameObject.SetActive(false);
        if (foundPlayerView != null) foundPlayerView.gameObject.SetActive(false);
    }

    private void MoveResult(float y)
    {
        if (resultRoot == null) return;
        Vector3 p = resultRoot.transform.localPosition;
        resultRoot.transform.localPosition = new Vector3(p.x, y, p.z);
    }

    private static void Show(GameObject g, bool on) { if (g != null) g.SetActive(on); }
}
