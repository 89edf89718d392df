// The game's one script component that talks to the native SDK: each method
// calls one native entry point, and the native side answers later with a
// JSON message {"head", "body"} sent to this object's OnGetMessage, which
// stores what the answer carries and drives the next step of the start-up
// chain: channel login, platform, application information, server list,
// game-server login.
using System;
using System.Collections;
using System.Collections.Generic;
using System.Runtime.InteropServices;
using NuvraEngine;

public enum third_Part_Plantform
{
    None = 0,
}

// The game server the login gave and the platform user.
public class PlatFormUserInfo
{
    public string loginUrl;
    public string host;
    public int port;
    public string platformUserId;
    public string kindText;
    // The platform profile of another user: the name and picture the
    // platform shows for them.
    public string displayName;
    public string iconUrl;

    public PlatFormUserInfo(string loginUrl)
    {
        this.loginUrl = loginUrl;
    }

    // "host:port"; a text without a port part raises an index error after
    // the host has been stored.
    public void SetGameAddress(string address)
    {
        string[] parts = GameUtil.Split(address, ":");
        host = parts[0];
        port = GameUtil.ParseInt(parts[1]);
    }
}

// The channel account kept after a channel login; its user data is none
// until the channel fills it.
public class ChannelAccount
{
    public ChannelUserData userData;
}

public class ChannelUserData
{
    public string accountId;
    public string accountName;
}

// What "get_app_info" tells of the application.
public class AppInfo
{
    public string appId;
    public string appName;
    public string version;
    public string platform;

    public AppInfo(Dictionary<string, object> body)
    {
        appId = Text(body, "appId");
        appName = Text(body, "appName");
        version = Text(body, "version");
        platform = Text(body, "platform");
    }

    private static string Text(Dictionary<string, object> body, string key)
    {
        object value;
        return body != null && body.TryGetValue(key, out value) && value != null ? value.ToString() : null;
    }
}

public class AndroidSDKManager : BehaviourBase
{
    public const string ObjectName = "AndroidSDKManager";
    // The text-table key of the message shown when the game-server login fails.
    public const string AuthFailedTextKey = "sdk_auth_failed";
    // The native side ignores the text given to a new channel login.
    public const string LoginText = "1";
    // Heads the native side of this system never sends.
    public const string LoginCancelledHead = "login_cancel";
    public const string SoundOnHead = "sound_on";
    public const string SoundOffHead = "sound_off";

    public static AndroidSDKManager Instance;
    public static ChannelAccount channelAccount;
    public static Action<third_Part_Plantform> PlatformCallback;
    public static Action<List<Json_ServerInfo>> ServerListCallback;
    // Set by the login window: the server chosen from the delivered list,
    // and the channel's login to it done (the user's record holds the game
    // server's address).
    public static Action<Json_ServerInfo> ServerInfoCallback;
    public static Action LoginDoneCallback;
    public static bool captureDone;
    // Set by a channel that serves the astrolabe itself: the entry into the
    // game then sends no astrolabe request.
    public static bool skipAstrolabeRequest;

    public List<Json_ServerInfo> servers = new List<Json_ServerInfo>();
    public string platform;
    public PlatFormUserInfo userInfo;
    public AppInfo appInfo;
    public bool loggedIn;
    public third_Part_Plantform platformKind;

    [DllImport("__Internal")] private static extern void _login(string text);
    [DllImport("__Internal")] private static extern void _loginEx(string text, int number);
    [DllImport("__Internal")] private static extern void _loginout();
    [DllImport("__Internal")] private static extern void _enterSocial();
    [DllImport("__Internal")] private static extern void _getPlatform();
    [DllImport("__Internal")] private static extern void _getPlatformUserId();
    [DllImport("__Internal")] private static extern void _getAppInfo();
    [DllImport("__Internal")] private static extern void _getServerList();
    [DllImport("__Internal")] private static extern void _loginServer(string serverId);
    [DllImport("__Internal")] private static extern void _updateInfo();
    [DllImport("__Internal")] private static extern void _gameStepInfo(string step);
    [DllImport("__Internal")] private static extern void _pushNotification(string text, int seconds, int repeat);
    [DllImport("__Internal")] private static extern void _cleanAllNotifi();
    [DllImport("__Internal")] private static extern void _share(string text, int flags);
    [DllImport("__Internal")] private static extern void _createRole();
    [DllImport("__Internal")] private static extern void _enterGame();
    [DllImport("__Internal")] private static extern void _extends(int number);

    public void Awake()
    {
        // The kept bridge, with its servers and user, stays when the start
        // scene loads again.
        if (Instance != null && Instance != this)
        {
            Destroy(gameObject);
            return;
        }
        DontDestroyOnLoad(gameObject);
        Instance = this;
    }

    // ---- calls into the native SDK ----

    private static void Guarded(Action call)
    {
        try { call(); }
        catch (Exception e) { DebugLog(e); }
    }

    private static void Warned(Action call)
    {
        try { call(); }
        catch (Exception e) { global::Log.Warn(e); }
    }

    public void Login(string text) { Guarded(() => _login(text)); }
    public void LoginEx(string text, int number) { Guarded(() => _loginEx(text, number)); }

    public void Logout()
    {
        loggedIn = false;
        friendListKnown = false;
        friendRecords = null;
        // A logout that cannot reach the channel is never silent.
        Warned(() => _loginout());
    }

    public void EnterSocial() { _enterSocial(); }
    public void GetPlatform() { Guarded(() => _getPlatform()); }
    public void GetPlatformUserId() { Guarded(() => _getPlatformUserId()); }
    public void GetAppInfo() { Guarded(() => _getAppInfo()); }
    public void GetServerList() { Guarded(() => _getServerList()); }

    // The platform's friends of the signed-in user, as key/value records in
    // the platform's order; none when the platform could not give them. The
    // native side sends them after each sign-in; an ask before they came
    // is answered when they come.
    private Action<List<Dictionary<string, string>>> friendListCallback;
    private List<Dictionary<string, string>> friendRecords;
    private bool friendListKnown;

    public void GetFriendList(Action<List<Dictionary<string, string>>> callback)
    {
        if (friendListKnown)
        {
            if (callback != null) callback(friendRecords);
            return;
        }
        friendListCallback = callback;
    }

    private void AnswerFriendList(List<Dictionary<string, string>> records)
    {
        friendRecords = records;
        friendListKnown = true;
        Action<List<Dictionary<string, string>>> call = friendListCallback;
        friendListCallback = null;
        if (call != null) call(records);
    }

    // Each friend an object of texts; anything else refuses the whole list.
    private static List<Dictionary<string, string>> FriendRecords(string body)
    {
        List<object> list = Json.Deserialize(body ?? "") as List<object>;
        if (list == null) return null;
        List<Dictionary<string, string>> records = new List<Dictionary<string, string>>();
        foreach (object entry in list)
        {
            Dictionary<string, object> friend = entry as Dictionary<string, object>;
            if (friend == null) return null;
            Dictionary<string, string> record = new Dictionary<string, string>();
            foreach (KeyValuePair<string, object> field in friend)
            {
                if (!(field.Value is string)) return null;
                record[field.Key] = (string)field.Value;
            }
            records.Add(record);
        }
        return records;
    }
    public void LoginServer(string serverId) { Warned(() => _loginServer(serverId)); }
    public void UpdateInfo() { Warned(() => _updateInfo()); }
    public void GameStepInfo(int step)
    {
        Log.Debug("sdk step " + step);
        Warned(() => _gameStepInfo(step.ToString()));
    }

    // The channel's own exit dialog; this platform has none.
    public void ExitGame() { Log.Debug("channel exit"); }

    public void PushNotification(string text, int delayMs, bool repeat)
    {
        Guarded(() => _pushNotification(text, delayMs / 1000, repeat ? 1 : 0));
    }

    public void CleanAllNotifications() { _cleanAllNotifi(); }
    public void Share(string text, int flags) { Guarded(() => _share(text, flags)); }
    // A text alone to the platform's share entry; the last one handed is
    // kept.
    public const int TextShareFlags = 0;
    public static string sharedText;
    public void ShareText(string text)
    {
        sharedText = text;
        Log.Debug("sdk share text");
        Share(text, TextShareFlags);
    }
    public void CreateRole() { Guarded(() => _createRole()); }
    public void EnterGame() { Guarded(() => _enterGame()); }
    public void Extends(int number)
    {
        Log.Debug("sdk extension " + number);
        Guarded(() => _extends(number));
    }

    // Platform hooks of other channels; nothing to report on this one.
    public void ReportRoleData(string a, string b, string c, string d, string e, string f, string g) { }
    public void ReportServerData(string a, string b, string c, string d, string e) { }
    public void OnBackKey() { }

    // ---- the start-up chain ----

    public void ShowMessage(string text)
    {
        MessageWindow.Show(text);
        MaskWindow.Unlock();
    }

    public void RequestPlatform()
    {
        GameController.ReportGameStep(10);
        GetPlatform();
    }

    public static void StartAfterLogin()
    {
        if (Instance == null || IsEditorOrDesktop(Application.platform))
        {
            if (ServerListCallback != null) ServerListCallback(null);
            return;
        }
        Instance.RequestPlatform();
    }

    private static bool IsEditorOrDesktop(PlatformKind running)
    {
        return running == PlatformKind.OSXEditor || running == PlatformKind.WindowsEditor || running == PlatformKind.WindowsPlayer;
    }

    public void SendLocalMessage(string text) { OnGetMessage(text); }

    public static string FirstOfPair(string text)
    {
        string[] parts = text.Split('|');
        return parts.Length == 2 ? parts[0] : "";
    }

    private static string BodyText(Dictionary<string, object> message)
    {
        object body;
        if (!message.TryGetValue("body", out body)) throw new KeyNotFoundException("body");
        return body as string;
    }

    private static Dictionary<string, object> BodyObject(Dictionary<string, object> message)
    {
        string text = BodyText(message);
        Dictionary<string, object> body = Json.Deserialize(text) as Dictionary<string, object>;
        if (body == null) throw new FormatException("the message body is not an object");
        return body;
    }

    public void OnGetMessage(string text)
    {
        Dictionary<string, object> message = Json.Deserialize(text) as Dictionary<string, object>;
        if (message == null) return; // not an object: nothing to act on
        object headValue;
        if (!message.TryGetValue("head", out headValue) || !(headValue is string)) return;
        string head = (string)headValue;
        DebugLog(LogText(head, message));

        if (head == "get_platform_success")
        {
            DebugLog(BodyText(message));
            platform = BodyText(message);
            if (PlatformCallback != null) PlatformCallback(platformKind);
            GetAppInfo();
        }
        else if (head == "get_app_info")
        {
            GameController.ReportGameStep(11);
            appInfo = new AppInfo(BodyObject(message));
            GameController.ReportGameStep(12);
            GetServerList();
        }
        else if (head == "get_server_list_sucess")
        {
            GameController.ReportGameStep(13);
            Dictionary<string, object> body = BodyObject(message);
            object value;
            string resroot = body.TryGetValue("resroot", out value) && value != null ? value.ToString() : null;
            if (!string.IsNullOrEmpty(resroot)) GameUtil.ResourceRoot = resroot;
            servers = new List<Json_ServerInfo>();
            List<object> list = body.TryGetValue("servers", out value) ? value as List<object> : null;
            if (list != null)
            {
                foreach (object entry in list)
                {
                    Dictionary<string, object> server = entry as Dictionary<string, object>;
                    if (server != null) servers.Add(new Json_ServerInfo(server));
                }
            }
            SortServerList(servers);
            if (ServerListCallback != null) ServerListCallback(servers);
        }
        else if (head == "get_friend_list_success")
        {
            List<Dictionary<string, string>> records = null;
            object body;
            if (message.TryGetValue("body", out body)) records = FriendRecords(body as string);
            if (records == null) DebugLog("get_friend_list_success without a list of friends");
            AnswerFriendList(records);
        }
        else if (head == "get_friend_list_failed")
        {
            AnswerFriendList(null);
        }
        else if (head == "auth_failed")
        {
            GameController.ReportGameStep(18);
            ShowMessage(TextTableManager.GetInstance().GetText(AuthFailedTextKey));
            Login(LoginText);
        }
        else if (head == "auth_sucess")
        {
            GameController.ReportGameStep(17);
            object body;
            message.TryGetValue("body", out body);
            loggedIn = true;
            if (body == null)
            {
                DebugLog("auth_sucess without a body");
                return;
            }
            MaskWindow.Lock();
            Dictionary<string, object> auth = BodyObject(message);
            userInfo = new PlatFormUserInfo(TextOf(auth, "loginurl"));
            userInfo.SetGameAddress(TextOf(auth, "game_base_url"));
            // The game server checks the channel member and token itself.
            ChannelSession.Set(TextOf(auth, "memberid"), TextOf(auth, "token"));
            GameController.ReportGameStep(19);
            if (LoginDoneCallback != null) LoginDoneCallback();
        }
        else if (head == "get_platform_userid_success")
        {
            object body;
            message.TryGetValue("body", out body);
            if (body == null) DebugLog("get_platform_userid_success without a body");
            if (userInfo != null) userInfo.platformUserId = body as string;
        }
        else if (head == "auth_logout")
        {
            if (GameController.instance != null) GameController.instance.BackToLogin();
        }
        else if (head == "logout_failed")
        {
            // The channel could not reach its service and said so; the
            // member is still signed in and stays in the game.
            DebugLog(head);
            loggedIn = true;
        }
        else if (head == "login_sucess")
        {
            DebugLog(head);
            GameController.ReportGameStep(7);
            StartAfterLogin();
        }
        else if (head == "login_failed")
        {
            GameController.ReportGameStep(8);
            DebugLog(head);
            Login(LoginText);
        }
        else if (head == LoginCancelledHead)
        {
            GameController.ReportGameStep(9);
            DebugLog(head);
            Login(LoginText);
        }
        else if (head == SoundOnHead || head == SoundOffHead)
        {
            SoundManager sound = SoundManager.GetInstance();
            if (sound != null)
            {
                sound.SetSoundOn(head == SoundOnHead);
                sound.SetMusicOn(head == SoundOnHead);
            }
        }
        else if (head == "data_sucess")
        {
            string body = BodyText(message);
            DebugLog(body);
            UIDebugLog.Log(body);
        }
    }

    // ---- the share capture ----

    // The share picture: a rectangle of this size in interface points,
    // centred on the screen.
    public const int CaptureWidth = 547;
    public const int CaptureHeight = 515;

    // The share kinds' texts (keys of the text table) and data files.
    private static readonly string[] ShareTextKeys = { "sdk_share_level", "sdk_share_card", "sdk_share_battle", "sdk_share_arena", "sdk_share_invite" };
    private static readonly string[] ShareFiles = { "share_level.txt", "share_card.txt", "share_battle.txt", "share_arena.txt", "share_invite.txt" };

    // What the last capture made: the share text, the data file's path (or
    // its text resource) and, for kinds 2 to 4, the picture.
    public static string shareText;
    public static string shareData;
    public static Texture2D sharePicture;

    // Starts the capture, which waits for the end of this frame; kinds 1 to 5.
    public bool CaptureScreen(int kind, string name, string detail, bool mustExist)
    {
        captureDone = false;
        StartCapture(kind, name, detail, mustExist);
        return true;
    }

    public void StartCapture(int kind, string name, string detail, bool mustExist)
    {
        StartCoroutine(CaptureRoutine(kind, name, detail, mustExist));
    }

    public IEnumerator CaptureRoutine(int kind, string name, string detail, bool mustExist)
    {
        yield return new WaitForEndOfFrame();
        PrepareShareContent(kind, name, detail, mustExist);
        captureDone = true;
        DebugLog("capture " + kind + " done");
        StopCoroutine("CaptureRoutine");
    }

    // The share text and data of a kind; kinds 2 to 4 also read the
    // screen's centred rectangle into a new picture.
    public static void PrepareShareContent(int kind, string name, string detail, bool mustExist)
    {
        shareText = null;
        shareData = null;
        sharePicture = null;
        if (kind < 1 || kind > ShareFiles.Length) return;
        shareText = TextTableManager.GetInstance().GetTextWithTwoArgs(ShareTextKeys[kind - 1], name, detail);
        shareData = ResolveDataPath(ShareFiles[kind - 1], mustExist);
        if (kind < 2 || kind > 4) return;
        float scale = WindowManager.get_Instance().GetScaleFactor();
        int width = (int)(CaptureWidth * scale);
        int height = (int)(CaptureHeight * scale);
        Texture2D picture = new Texture2D(width, height);
        picture.ReadPixels(new Rect((Screen.width - width) / 2, (Screen.height - height) / 2, width, height), 0, 0);
        picture.Apply();
        sharePicture = picture;
    }

    // The data file's path where the running platform keeps it; a file
    // that is not there falls back, unless it must exist, to the text
    // resource named after it without its extension.
    public static string ResolveDataPath(string fileName, bool mustExist)
    {
        string path;
        if (Application.platform == PlatformKind.IPhonePlayer || Application.platform == PlatformKind.Android)
            path = Application.persistentDataPath + "/" + fileName;
        else
            path = System.IO.Path.Combine(Application.dataPath, fileName);
        if (!System.IO.File.Exists(path) && !mustExist)
        {
            string resource = fileName.Length > 4 ? fileName.Substring(0, fileName.Length - 4) : fileName;
            TextAsset asset = Resources.Load(resource) as TextAsset;
            path = asset != null ? asset.text : "";
        }
        DebugLog("share data: " + path);
        return path;
    }

    // The mark that stands in the debug log for what must not be written.
    public const string HiddenMark = "<hidden>";

    // A message as the debug log shows it: the head and the body, with the
    // channel token and the query of the game's login address replaced by a
    // mark (a login's body carries both).
    public static string LogText(string head, Dictionary<string, object> message)
    {
        object body;
        if (!message.TryGetValue("body", out body) || body == null) return head;
        string text = body as string;
        Dictionary<string, object> fields = text != null ? Json.Deserialize(text) as Dictionary<string, object> : null;
        if (fields == null) return head + " " + (text ?? Json.Serialize(body));
        Dictionary<string, object> shown = new Dictionary<string, object>();
        foreach (KeyValuePair<string, object> field in fields)
        {
            object value = field.Value;
            if (field.Key == "token" && value != null) value = HiddenMark;
            else if (field.Key == "loginurl" && value is string)
            {
                string url = (string)value;
                int query = url.IndexOf('?');
                if (query >= 0) value = url.Substring(0, query + 1) + HiddenMark;
            }
            shown[field.Key] = value;
        }
        return head + " " + Json.Serialize(shown);
    }

    private static string TextOf(Dictionary<string, object> table, string key)
    {
        object value;
        return table.TryGetValue(key, out value) && value != null ? value.ToString() : null;
    }

    // Servers whose second group flag is set first, then those whose first
    // flag is set, then the rest; each group by server id, highest first.
    public static void SortServerList(List<Json_ServerInfo> list)
    {
        if (list == null || list.Count == 0) return;
        List<Json_ServerInfo> first = new List<Json_ServerInfo>();
        List<Json_ServerInfo> second = new List<Json_ServerInfo>();
        List<Json_ServerInfo> third = new List<Json_ServerInfo>();
        foreach (Json_ServerInfo server in list)
        {
            if (server.hotMark == Json_ServerInfo.FlagOn) first.Add(server);
            else if (server.newMark == Json_ServerInfo.FlagOn) second.Add(server);
            else third.Add(server);
        }
        SortByServerIdDescending(first);
        SortByServerIdDescending(second);
        SortByServerIdDescending(third);
        list.Clear();
        ListUtil.AddAll(list, first);
        ListUtil.AddAll(list, second);
        ListUtil.AddAll(list, third);
    }

    // A bubble sort: equal ids keep their order; ids that are not numbers
    // count as 0.
    public static void SortByServerIdDescending(List<Json_ServerInfo> list)
    {
        for (int i = 1; i < list.Count; i++)
        {
            for (int j = 0; j < list.Count - i; j++)
            {
                if (GameUtil.ParseInt(list[j].serverId) < GameUtil.ParseInt(list[j + 1].serverId))
                {
                    Json_ServerInfo swap = list[j];
                    list[j] = list[j + 1];
                    list[j + 1] = swap;
                }
            }
        }
    }
}
