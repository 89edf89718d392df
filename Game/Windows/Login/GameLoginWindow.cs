// The first game window after start-up: the chosen server with its state,
// the channel login through the SDK bridge and, where the channel does not
// run (platform codes 7, 0 and 2, or no bridge), a form for an account name
// with a drop-down of the names used before. A login accepted by the game
// server opens the loading window and hands it to the controller.
//
// Passwords are never written anywhere: the device keeps the account names
// only, and a password an older build left in the preferences is deleted
// the first time the form saves.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public class GameLoginWindow : WindowBase
{
    public const string EnterButton = "enter";
    public const string DropButton = "accountDrop";
    public const string DropCloseButton = "accountDropClose";
    public const string ServerButton = "server";
    public const string RowPrefix = "accountRow";
    // The account text of the development login; never a credential.
    public const string DevelopmentAccountA = "1";
    public const string AccountKindText = "account";

    public const string NamePrefKey = "login_account_";
    // Where older builds kept the passwords in the clear; only ever deleted.
    public const string LegacyPasswordPrefKey = "login_password_";

    public const string ChooseServerTextKey = "login_choose_server";
    public const string EnterAccountTextKey = "login_enter_account";
    public const string NoChannelLoginLine = "login refused: no channel login on this build";
    public const string NoTokenLine = "login refused: the channel login gave no token";

    public const int LoginMusicId = 10;
    public const int RowHeight = 45;
    public const int ListMargin = 20;
    public const float ListHideSpan = 0.2f;
    public const string LoginBackground = "bg_login";

    public static bool firstBeginPending = true;
    private static Action loginReply;

    public GameObject accountPanel;
    // The channel's way in: the entry of the last chosen server.
    public GameObject channelEntry;
    public UITextLabel serverLabel;
    public WindowTextField accountInput;
    public WindowTextField passwordInput;
    // "host:port" typed over the chosen server's address (development).
    public WindowTextField hostInput;
    public GameObject accountList;
    public UIWidget accountListBack;
    public List<ButtonBase> accountButtons = new List<ButtonBase>();
    public List<UITextLabel> accountLabels = new List<UITextLabel>();
    public UICheckToggle rememberToggle;
    public UITextLabel userLabel;

    [NonSerialized] public Json_ServerInfo server;
    [NonSerialized] public LinkedList<SavedAccount> savedAccounts = new LinkedList<SavedAccount>();
    [NonSerialized] public int shownRows;
    [NonSerialized] public int listBackHeight;
    [NonSerialized] public bool accountListShown;
    [NonSerialized] public bool rememberPassword;
    [NonSerialized] private bool legacyCleared;

    public static bool UsesAccountForm(int platformCode, bool hasBridge)
    {
        return !hasBridge || platformCode == 7 || platformCode == 0 || platformCode == 2;
    }

    private static bool AccountForm()
    {
        // The platform is only asked when the bridge runs.
        return AndroidSDKManager.Instance == null || UsesAccountForm((int)Application.platform, true);
    }

    public override void OnInit()
    {
        GameController.ReportGameStep(5);
        ServerInfoManager.GetInstance().ClearEntered();
        GameController controller = GameController.instance;
        if (controller != null) controller.inGame = false;
        bool form = AccountForm();
        WindowParts.Show(accountPanel, form);
        WindowParts.Show(channelEntry, !form);
        SoundManager sound = SoundManager.GetInstance();
        if (sound != null) sound.PlayMusic(LoginMusicId);
        AndroidSDKManager sdk = AndroidSDKManager.Instance;
        if (sdk != null)
        {
            AndroidSDKManager.ServerInfoCallback = OnServerInfo;
            AndroidSDKManager.LoginDoneCallback = OnSdkLogin;
            GameController.ReportGameStep(6);
            sdk.Login(AndroidSDKManager.LoginText);
        }
    }

    public override void OnBegin()
    {
        MaskWindow.Unlock();
        MaskWindow.HideWaiting();
        LoadSavedAccounts();
        BackGroundWindow.ChangeTo(LoginBackground);
        GuideManager.GetInstance().CloseGuideView();
        // The chat button left up by a chat closed before a logout belongs
        // to the signed-in game.
        ChatEntry.HideIfAny();
        if (firstBeginPending && !AccountForm())
        {
            // The first showing waits a moment: the server and the user
            // arrive through the bridge's callbacks. The wait runs on the
            // controller, so a window covering this one does not stop it.
            GameController controller = GameController.instance;
            if (controller != null && controller.GetInstanceID() != 0) controller.StartCoroutine(FirstBeginWait());
            else firstBeginPending = false;
            return;
        }
        server = ServerInfoManager.GetInstance().currentServer;
        if (server != null)
        {
            ShowServer();
            if (server.marked) WindowParts.Show(accountPanel, true);
        }
        if (GameController.instance != null) GameController.instance.AfterServerChoice();
    }

    private IEnumerator FirstBeginWait()
    {
        yield return new WaitForSeconds(1f);
        firstBeginPending = false;
    }

    public override void ButtonClicked(string name)
    {
        if (name == DropButton)
        {
            if (savedAccounts.Count > 0) ShowAccountList(!accountListShown);
            MaskWindow.Unlock();
        }
        else if (name == DropCloseButton) ShowAccountList(false);
        else if (name == EnterButton) Enter();
        else if (name == ServerButton) WindowManager.get_Instance().OpenWindowHidePrevious<ServerSelectWindow>();
        else if (name != null && name.StartsWith(RowPrefix, StringComparison.Ordinal))
        {
            int row = GameUtil.ParseInt(name.Substring(RowPrefix.Length));
            ShowAccountList(false);
            if (row < 0 || row >= accountLabels.Count || accountLabels[row] == null) return;
            string account = accountLabels[row].text;
            if (accountInput != null) accountInput.SetText(account, false);
            SavedAccount found = FindAccount(account);
            if (passwordInput != null) passwordInput.SetText(found == null ? "" : found.password, false);
        }
        else MaskWindow.Unlock();
    }

    private SavedAccount FindAccount(string name)
    {
        foreach (SavedAccount a in savedAccounts)
            if (a.name == name) return a;
        return null;
    }

    // ---- the form's remembered accounts ----

    public void LoadSavedAccounts()
    {
        savedAccounts.Clear();
        for (int i = 0; i < accountButtons.Count; i++)
        {
            string name = GamePrefs.GetString(NamePrefKey + i);
            if (string.IsNullOrEmpty(name)) break;
            savedAccounts.AddLast(new SavedAccount(name, ""));
            if (i == 0)
            {
                if (accountInput != null) accountInput.SetText(name, false);
                if (passwordInput != null) passwordInput.SetText("", false);
            }
        }
        int n = savedAccounts.Count;
        shownRows = n;
        if (n == 0) return;
        listBackHeight = ListBackHeight(n);
        if (WindowParts.Live(accountListBack)) accountListBack.height = listBackHeight;
        int k = 0;
        foreach (SavedAccount a in savedAccounts)
        {
            if (k < accountLabels.Count && accountLabels[k] != null) accountLabels[k].text = a.name;
            k++;
        }
        for (int i = 0; i < accountButtons.Count; i++) WindowParts.Show(accountButtons[i], i < n);
    }

    public static int ListBackHeight(int rows) { return RowHeight * rows + ListMargin; }

    private bool RememberOn()
    {
        return rememberToggle != null ? rememberToggle.value : rememberPassword;
    }

    // The account used now goes to the front; older entries of the same
    // name are dropped. Only names are written. The password stays in
    // memory for the drop-down while the remember toggle is on.
    public void SaveAccount()
    {
        string name = accountInput == null ? "" : accountInput.text;
        string password = passwordInput == null ? "" : passwordInput.text;
        ServerInfoManager servers = ServerInfoManager.GetInstance();
        if (!string.IsNullOrEmpty(name)) servers.account = name;
        servers.loginTag = AccountKindText;
        ClearLegacyPasswords();
        if (string.IsNullOrEmpty(name)) return;
        savedAccounts.AddFirst(new SavedAccount(name, RememberOn() ? password : ""));
        LinkedListNode<SavedAccount> node = savedAccounts.First.Next;
        while (node != null)
        {
            LinkedListNode<SavedAccount> next = node.Next;
            if (node.Value.name == name) savedAccounts.Remove(node);
            node = next;
        }
        int rows = Math.Max(accountButtons.Count, savedAccounts.Count);
        int k = 0;
        foreach (SavedAccount a in savedAccounts)
        {
            if (k >= rows) break;
            GamePrefs.SetString(NamePrefKey + k, a.name);
            k++;
        }
    }

    // Older builds stored a password beside each name; the first save
    // deletes every one of them.
    private void ClearLegacyPasswords()
    {
        if (legacyCleared) return;
        legacyCleared = true;
        int rows = Math.Max(accountButtons.Count, savedAccounts.Count + 1);
        for (int i = 0; i < rows; i++)
            if (!string.IsNullOrEmpty(GamePrefs.GetString(LegacyPasswordPrefKey + i)))
                GamePrefs.DeleteKey(LegacyPasswordPrefKey + i);
    }

    public void ShowAccountList(bool show)
    {
        accountListShown = show;
        if (show)
        {
            WindowParts.Show(accountList, true);
            if (accountList != null && accountList.GetInstanceID() != 0)
            {
                accountList.transform.localScale = new Vector3(1f, 0f, 1f);
                UIScaleAnimator.Begin(accountList, ListHideSpan, Vector3.one);
            }
        }
        else if (WindowParts.IsShown(accountList) && HasObject) StartCoroutine(HideAccountList());
        MaskWindow.Unlock();
    }

    private IEnumerator HideAccountList()
    {
        UIScaleAnimator.Begin(accountList, ListHideSpan, new Vector3(1f, 0f, 1f));
        yield return new WaitForSeconds(ListHideSpan);
        if (!accountListShown) WindowParts.Show(accountList, false);
    }

    public bool ValidateAccount()
    {
        if (accountInput != null && string.IsNullOrEmpty(accountInput.text))
        {
            MessageWindow.Show(TextTableManager.GetInstance().GetText(EnterAccountTextKey));
            MaskWindow.Unlock();
            return false;
        }
        return true;
    }

    // A server of the list: it becomes the chosen one once an account name
    // is typed.
    public bool SelectServerAndLogin(Json_ServerInfo chosen)
    {
        if (!ValidateAccount()) return false;
        ServerInfoManager.GetInstance().SetCurrentServer(chosen);
        SaveAccount();
        GuideManager.GetInstance().CloseGuideView();
        return true;
    }

    // ---- the chosen server ----

    // The chosen server's name in its state's colour on the server button's
    // blue face: each a light one that reads on it (the state's colours of
    // the list's entries, as bright on the face as its blue, do not).
    public static readonly Color[] ServerStateColours = { GameColors.Grey80, GameColors.Yellow, new Color(0.6f, 1f, 0.6f, 1f), GameColors.White };

    public void ShowServer()
    {
        ServerEntryButton.ShowServerOn(serverLabel, server);
        if (serverLabel != null && server != null) serverLabel.color = ServerStateColours[ServerEntryButton.StateOf(server)];
    }

    public static bool HasAddress(Json_ServerInfo s)
    {
        return s != null && !string.IsNullOrEmpty(s.host) && s.port > 0 && s.port <= 65535;
    }

    public static void ShowChooseServer()
    {
        MessageWindow.Show(TextTableManager.GetInstance().GetText(ChooseServerTextKey));
        MaskWindow.HideWaiting();
        MaskWindow.Unlock();
    }

    // The form's enter button: the account is saved and the chosen server
    // is logged in to.
    public void Enter()
    {
        Json_ServerInfo chosen = ServerInfoManager.GetInstance().currentServer;
        if (!HasAddress(chosen))
        {
            ShowChooseServer();
            return;
        }
        SaveAccount();
        MaskWindow.ShowWaiting();
        ConnectManager.get_Instance().Open(chosen.host, chosen.port, delegate { SendLogin(chosen); });
    }

    // The login request once the connection stands: the channel user and
    // token when the channel logged in, the development account on a build
    // with the test servers, nothing otherwise.
    public static void SendLogin(Json_ServerInfo target)
    {
        if (loginReply == null) loginReply = EnterWithLoading;
        LoginPort port = PortRegistry.get_Instance().GetPort<LoginPort>();
        GameController controller = GameController.instance;
        if (ChannelSession.HasLogin)
            port.AccessChannel(ChannelSession.UserId, GameUtil.ParseInt(target.serverId), ChannelSession.Token, loginReply);
        else if (controller != null && controller.useTestServers)
            port.Access(DevelopmentAccountA, target.serverId, ServerInfoManager.GetInstance().account ?? "", loginReply);
        else
        {
            EngineLog.LogWarning(NoChannelLoginLine);
            MaskWindow.HideWaiting();
            MaskWindow.Unlock();
        }
    }

    // The accepted login: the loading window opens and the controller
    // enters the game under it.
    public static void EnterWithLoading()
    {
        WindowManager.get_Instance().OpenWindowWithCallback<LoadingWindow>(delegate(LoadingWindow loading)
        {
            if (GameController.instance != null) GameController.instance.EnterGame(loading);
        });
    }

    // ---- the bridge's callbacks ----

    public void OnServerInfo(Json_ServerInfo record)
    {
        if (record == null) return;
        ServerInfoManager servers = ServerInfoManager.GetInstance();
        servers.SetCurrentServer(record);
        server = servers.currentServer;
        ShowServer();
        if (GameController.instance != null) GameController.instance.AfterServerChoice();
        AndroidSDKManager sdk = AndroidSDKManager.Instance;
        if (sdk != null && sdk.userInfo != null && userLabel != null)
            userLabel.text = sdk.userInfo.displayName ?? "";
        bool asked = ServerEntryButton.TakeEnterWhenChosen();
        if (AccountForm()) return;
        if (IsReturnToSavedServer(record)) EnterShownServer("login: back to the saved server ");
        else if (asked && record.open) EnterShownServer("login: the tapped entry's server ");
    }

    // A player comes back to the server the device saved when it was last
    // entered: while the delivered list still has it open, the login goes
    // straight on. A first run has nothing saved and waits for the tap, or
    // goes on when its entry was tapped before the servers came.
    public static bool IsReturnToSavedServer(Json_ServerInfo record)
    {
        if (record == null || !record.open) return false;
        Json_ServerInfo saved = ServerInfoManager.ParseEntry(ServerInfoManager.GetInstance().GetLastSavedEntry());
        return saved != null && saved.name == record.name;
    }

    // The server entry's own click: the channel's login to the shown server.
    private void EnterShownServer(string line)
    {
        ServerEntryButton entry = channelEntry == null ? null : channelEntry.GetComponent<ServerEntryButton>();
        if (entry == null) return;
        Json_ServerInfo shown = ServerInfoManager.GetInstance().currentServer;
        EngineLog.LogWarning(line + (shown == null ? "" : shown.name));
        entry.OnClick();
    }

    // The channel logged the user in to the chosen server: the game server's
    // address comes with the user's record. Neither the user id nor the token
    // is ever logged.
    public void OnSdkLogin()
    {
        ServerInfoManager servers = ServerInfoManager.GetInstance();
        Json_ServerInfo chosen = servers.currentServer;
        AndroidSDKManager sdk = AndroidSDKManager.Instance;
        PlatFormUserInfo user = sdk == null ? null : sdk.userInfo;
        if (chosen == null || user == null || string.IsNullOrEmpty(user.host) || user.port < 1 || user.port > 65535)
        {
            ShowChooseServer();
            return;
        }
        chosen.host = user.host;
        chosen.port = user.port;
        GameController.ReportGameStep(24);
        MaskWindow.ShowWaiting();
        ConnectManager.get_Instance().Open(chosen.host, chosen.port, delegate { OnConnected(chosen); });
    }

    private static void OnConnected(Json_ServerInfo chosen)
    {
        if (!ChannelSession.HasLogin)
        {
            EngineLog.LogWarning(NoTokenLine);
            ConnectManager.get_Instance().Close(chosen.host, chosen.port);
            MaskWindow.HideWaiting();
            MaskWindow.Unlock();
            return;
        }
        SendLogin(chosen);
    }
}
