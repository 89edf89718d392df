// The game's one persistent component, on the start scene's controller
// object. It starts the game: process settings, the cache folder, the
// start-up bundles, the window manager, the sound manager, the daily
// reminders, the login scene and the network. Every frame it ticks the
// game's timers and watches for long suspensions; its GUI handler draws the
// frame rate and, in development builds, the memory account. Many parts of
// the game read its flags through GameController.instance.
using System;
using System.Collections;
using System.Collections.Generic;
using System.IO;
using NuvraEngine;

public partial class GameController : BehaviourBase
{
    public bool HasObject { get { return GetInstanceID() != 0; } }

    // The start-up bundles: the configuration tables first, the font second.
    public const string ConfigBundle = ConfigAssets.BundleName;
    public const string FontBundle = "font";
    public static readonly string[] StartupBundles = {
        ConfigBundle, FontBundle, "ui_common", "ui_login", "ui_loading", "ui_message",
        "ui_mask", "sound_ui", "effect_common", "icon_common", "bg_login" };
    // Reloaded after a resource update: the tables, five more, and 21 that
    // the game also loads on demand.
    public static readonly string[] ReloadBundles = {
        ConfigBundle, FontBundle, "ui_common", "ui_main", "ui_battle", "sound_battle",
        "effect_battle", "effect_skill", "effect_buff", "icon_card", "icon_head", "icon_prop",
        "icon_equip", "icon_giftbox", "icon_amount", "icon_notice", "card_picture", "stage",
        "bg_1", "bg_2", "bg_3", "bg_4", "bg_5", "bg_6", "bg_7", "unit_common", "beast_common" };
    // Loaded after the reload into the second category.
    public static readonly string[] SecondBundles = {
        "sound_music_1", "sound_music_2", "sound_music_3", "sound_music_4", "sound_music_5",
        "sound_effect", "effect_scene", "scene_battle", "scene_mission" };
    public const string SecondCategory = ResourcesManager.WindowCategory;

    public const string CacheFolderName = "cache";
    public const string LoadingTextKey = "startup_loading";
    public const string FontResource = "font/uifont";
    public const string NoonTextKey = "notify_noon";
    public const string EveningTextKey = "notify_evening";
    public const string LoginBackground = "bg_login";
    public const KeyCode FreezeNetworkKey = KeyCode.F;
    public const int EscapeKeyCode = 27;
    // The channels whose own exit dialog replaces the game's.
    public static readonly string[] ChannelExitCodes = { "c1", "c2", "c3", "c4" };
    public const string OverlaySeparator = ",";
    public const string OverlayUnit = " MB";
    public static readonly string[] OverlayLabels = {
        "total ", "loader ", "sound ", "scene ", "window ", "effect ", "preload " };

    // Suspension watchdog thresholds (strict).
    public const long SuspendedMs = 3000;
    public const long DisconnectMs = 120000;

    public static GameController instance;

    public GameObject sceneObject;
    public Component[] alternateViews;
    public NuvraEngine.Object uiFont;
    public GameObject loadingTip;
    public Component reloadStatus;
    public Action<object> messageCallback;
    public bool sceneObjectActive;
    // Set while a screen wants the 3D scene kept on under a talk.
    public bool keepSceneObject;
    public bool alternateView = true;
    // Whether the lock and wait masks are drawn (they block taps either way).
    public bool maskVisible = true;
    public int normalTimeScale = 1;
    // A development setting: battles run at the HUD's fast time scale.
    public bool fastBattle;
    public bool skipTutorial;
    // Set when staged presentations are skipped: the level announcement goes
    // straight to what follows it.
    public bool skipPresentation;
    // A development setting: when not 0, every battle step acts with this skill.
    public int debugSkillId;
    public bool localResources;
    public bool escapePending;
    public float nextFpsSampleTime = 0.5f;
    public int framesInInterval;
    public int frameCountAtSample;
    public long lastFrameMs;
    public bool reconnectTried;
    public bool inGame;
    public bool reconnecting;
    // How many silent reconnections have refreshed the open windows: each
    // counts before its refresh, so a watcher tells that refresh from the
    // game's others.
    [NonSerialized] public int reconnectionRefreshes;
    public bool firstMainMenuEntry = true;
    public bool freezeNetwork;
    public int logMask = 15;

    // While on, the server list offers the built-in test servers.
    public bool useTestServers;
    // Holds the login resynchronisation of an early tutorial step.
    public bool guideHold;
    // The guide's hand-over value: 1 when a guide step waits for the player
    // on the screen the road returns to, 0 otherwise.
    public int guideValue;
    // What a battle started on the mission road does when it comes back
    // where the road cannot be loaded; the road installs it as the battle
    // is asked for, the battle's way back takes and clears it.
    [NonSerialized] public Action battleReturnHandler;
    // A switch that the server's configuration rows set through row id 3.
    public bool configSwitch;
    // The main menu's day check: its timer and the server day it last saw.
    public Timer dayTimer;
    public int lastServerDay = -1;
    // Shows the main menu's controller entry.
    public bool optionFlag;
    // The main menu opens the bulletins when it first begins after login.
    public bool showBulletins;
    // Set when the resources reload after an update has finished.
    public bool reloadFinished;
    // The text the loading tip's GUI text shows.
    public string loadingTipText;
    // The start-up step last reported.
    public int lastStep;

    // ---- start-up ----

    public void Awake()
    {
        // The start scene loaded again brings a second controller: the kept
        // one goes on, and this one's object goes with its scene loader and
        // queue before it can take the instance over.
        if (instance != null && instance != this)
        {
            enabled = false;
            Destroy(gameObject);
            return;
        }
        StartUp();
    }

    // The engine takes the scene down after this: windows that arrive from
    // now on are not made.
    public void OnApplicationQuit()
    {
        WindowManager windows = WindowManager.get_Instance();
        if (windows != null) windows.quitting = true;
    }

    public void Start()
    {
        BeginStartup();
    }

    public void StartUp()
    {
        ReportGameStep(1);
        Log.levelMask = logMask;
        Application.runInBackground = true;
        Screen.sleepTimeout = -1;
        Application.targetFrameRate = 60;
        instance = this;
        ConfigAssets.UseEngineFolders();
        ConfigAssets.localResources = localResources;
        ResourcesManager resources = ResourcesManager.get_Instance();
        if (resources != null) resources.InitCategories();
        SceneLoader.Instance = GetComponent<SceneLoader>();
        InstallCardSources();
        EffectManager.InstallLoaders();
        // The game's draws come from the engine's one generator, so a run
        // started with a seed repeats.
        GameRandom.source = NuvraEngine.Random.Range;
    }

    // The stage tables, the equipment storage's worn marks and the
    // player-wide bonuses every card total counts.
    public static void InstallCardSources()
    {
        Card.rules = new CardStageRules();
        Card.equipMarks = new StorageEquipMarks();
        CardManager.playerBonuses = new PlayerBonusSources();
    }

    public void BeginStartup()
    {
        ApplyScreenSettings();
        if (GameObject.Find(WindowManager.UiRootName) == null) instance.LoadStartupResources();
    }

    public void ApplyScreenSettings()
    {
        Screen.sleepTimeout = -1;
        Application.targetFrameRate = 60;
    }

    public void LoadStartupResources()
    {
        ReportGameStep(2);
        string cache = GameUtil.GetPlatformPathEx("", false, false) + CacheFolderName;
        if (!Directory.Exists(cache)) Directory.CreateDirectory(cache);
        ResourcesManager resources = ResourcesManager.get_Instance();
        if (resources == null || resources.useLocalResources)
        {
            OnStartupResourcesLoaded(null);
            return;
        }
        resources.FreeMemory();
        ShowLoadingTip(TextTableManager.GetInstance().GetText(LoadingTextKey));
        resources.LoadResources(StartupBundles, OnStartupResourcesLoaded, ResourcesManager.PreloadCategory);
    }

    public void OnStartupResourcesLoaded(List<ResourcesData> records)
    {
        ReportGameStep(3);
        UseConfigBundle();
        SoundManager sound = SoundManager.GetInstance();
        if (sound != null) sound.Init();
        DontDestroyOnLoad(gameObject);
        LoadUiFont();
        ScheduleDailyNotifications();
        WindowManager.Init();
    }

    // Points the configuration tables at the loaded configuration bundle;
    // without one (local mode, a bundle that did not open) they keep
    // reading the built-in resources.
    public static void UseConfigBundle()
    {
        ResourcesManager resources = ResourcesManager.get_Instance();
        ResourcesData config = resources != null ? resources.GetBundleEntry(ConfigBundle) : null;
        if (config != null && config.bundle != null) ConfigAssets.OnBundleLoaded(new BundleConfigTables(config.bundle));
    }

    public void EnterLogin()
    {
        WindowManager windows = WindowManager.get_Instance();
        windows.AdaptScreen();
        StartCoroutine(WindowManager.AdaptBackgroundRoutine(windows));
        SceneLoader.Instance.LoadSceneEx(SceneLoader.MainScene, false, null, OnLoginSceneLoaded);
    }

    public void OnLoginSceneLoaded()
    {
        ReportGameStep(4);
        ServerInfoManager servers = ServerInfoManager.GetInstance();
        // The background lies behind every window from the first on.
        BackGroundWindow.Open();
        if (servers.entered)
        {
            WindowManager.get_Instance().OpenMainWindow();
            return;
        }
        WindowManager.get_Instance().OpenWindow<GameLoginWindow>();
        BackGroundWindow.ChangeTo(LoginBackground);
        instance.InitNetwork();
    }

    public void ShowLoadingPercent(string text)
    {
        ShowLoadingTip(text);
    }

    private void ShowLoadingTip(string text)
    {
        if (loadingTip == null) return;
        loadingTipText = text;
        GUIText tip = loadingTip.GetComponent<GUIText>();
        if (tip != null) tip.text = text;
    }

    // The UI font: from the font bundle, or the built-in resources in local
    // mode; anything that is no font leaves the field as it was.
    public void LoadUiFont()
    {
        ResourcesManager resources = ResourcesManager.get_Instance();
        NuvraEngine.Object loaded = null;
        if (resources == null || resources.useLocalResources) loaded = Resources.Load(FontResource);
        else
        {
            ResourcesData entry = resources.GetBundleEntry(FontBundle);
            if (entry != null && entry.bundle != null) loaded = entry.bundle.Load(FontBundle);
        }
        Font font = loaded as Font;
        if (font != null)
        {
            font.characterInfo = null;
            uiFont = font;
        }
        // Without a font from the build (a bundle without it), labels on
        // engine fonts take the player's built-in Liberation Sans, with
        // WenQuanYi Micro Hei for Chinese text.
        if (uiFont == null) uiFont = BuiltinUiFont();
    }

    public const string BuiltinFontName = "Arial.ttf";
    public static readonly string[] UiFontFaces = { "Liberation Sans", "WenQuanYi Micro Hei" };

    private static Font BuiltinUiFont()
    {
        Font font = Resources.GetBuiltinResource<Font>(BuiltinFontName);
        if (font != null) font.fontNames = UiFontFaces;
        return font;
    }

    // ---- notifications ----

    public struct Reminder
    {
        public DateTime at;
        public string textKey;
    }

    // The next two reminders (noon and evening) after the local time.
    public static Reminder[] NextReminders(DateTime now)
    {
        DateTime today = now.Date;
        DateTime tomorrow = today.AddDays(1);
        int h = now.Hour;
        if (h > 0 && h < 12) return Pair(today.AddHours(12), NoonTextKey, today.AddHours(18), EveningTextKey);
        if (h > 12 && h < 18) return Pair(today.AddHours(18), EveningTextKey, tomorrow.AddHours(12), NoonTextKey);
        return Pair(tomorrow.AddHours(12), NoonTextKey, tomorrow.AddHours(18), EveningTextKey);
    }

    private static Reminder[] Pair(DateTime a, string ka, DateTime b, string kb)
    {
        return new Reminder[] { new Reminder { at = a, textKey = ka }, new Reminder { at = b, textKey = kb } };
    }

    public void ScheduleDailyNotifications()
    {
        AndroidSDKManager sdk = AndroidSDKManager.Instance;
        if (sdk == null) return;
        sdk.CleanAllNotifications();
        DateTime now = DateTime.Now;
        foreach (Reminder r in NextReminders(now))
        {
            int delay = (int)((r.at - now).Ticks / TimeSpan.TicksPerMillisecond);
            ScheduleNotification(delay, TextTableManager.GetInstance().GetText(r.textKey));
        }
    }

    public void ScheduleNotification(int delayMs, string text)
    {
        EngineLog.LogWarning("notification in " + delayMs + " ms: " + text);
        AndroidSDKManager.Instance.PushNotification(text, delayMs, true);
    }

    // ---- network ----

    public void InitNetwork()
    {
        ConnectManager.get_Instance().Init(gameObject);
        RequestDispatcher.Instance.defaultCallback = PushDispatcher.get_Instance().OnPush;
        // The list the SDK delivers chooses the server the ports send to.
        AndroidSDKManager.ServerListCallback = delegate(List<Json_ServerInfo> servers)
        {
            Json_ServerInfo chosen = OnServerListLoaded(servers);
            if (AndroidSDKManager.ServerInfoCallback != null) AndroidSDKManager.ServerInfoCallback(chosen);
        };
    }

    // ---- entering the game ----

    // Waits for both halves of the entry: the main scene loaded and the
    // login chain done.
    public readonly LoginStepWaiter loginStepWaiter = new LoginStepWaiter();

    // The login window's accepted login: the main scene loads under the
    // loading window while the login chain runs.
    public void EnterGame(LoadingWindow loading)
    {
        PlayerManager.GetInstance().Login();
        SceneLoader.Instance.LoadSceneEx(SceneLoader.MainScene, loading == null, null, delegate
        {
            loginStepWaiter.SetFlagA(1);
        });
    }

    // The game server the last showing of the login screen pointed at.
    [NonSerialized] public Json_ServerInfo chosenServer;

    // Runs whenever the login screen shows a chosen server: a connection
    // left open to a server chosen before is closed, so that the requests
    // that follow only ever reach the one shown.
    public void AfterServerChoice()
    {
        Json_ServerInfo now = ServerInfoManager.GetInstance().currentServer;
        Json_ServerInfo before = chosenServer;
        chosenServer = now;
        if (before == null || now == null) return;
        if (before.host == now.host && before.port == now.port) return;
        ConnectManager connections = ConnectManager.get_Instance();
        if (!string.IsNullOrEmpty(before.host) && connections.Pool != null) connections.Close(before.host, before.port);
    }

    // ---- connection loss ----

    public const string LossBeforeLoginTextKey = "net_lost_before_login";
    public const string RetryTextKey = "net_lost_retry";
    public const string RetryButtonTextKey = "net_retry";
    public const string BackButtonTextKey = "net_back_to_login";
    // The platform codes whose re-login goes through the channel account.
    public const int DevicePlatformA = 8;
    public const int DevicePlatformB = 11;

    // Every part that finds the game-server connection dead reports here:
    // the first loss reconnects silently, a second one before the refresh
    // asks the player, and any loss without reconnect goes back to login.
    public virtual void HandleDisconnect(bool reconnect)
    {
        Log.Debug("connection lost, reconnect " + reconnect);
        MaskWindow.Unlock();
        if (NetworkSettings.offline) return;
        ServerInfoManager servers = ServerInfoManager.GetInstance();
        Json_ServerInfo server = servers.currentServer;
        if (server == null || !server.enteredMark) return;
        if (!reconnect)
        {
            Log.Debug("loss without reconnect: back to login");
            BackToLogin();
            return;
        }
        PlayerManager players = PlayerManager.GetInstance();
        if (players == null || !players.hasPlayer || !servers.entered)
        {
            MaskWindow.UnlockEx(true);
            SystemMessageWindow.Show(TextTableManager.GetInstance().GetText(LossBeforeLoginTextKey), OnLossBeforeLogin);
            Log.Debug("loss before the game login");
            return;
        }
        if (reconnecting)
        {
            Log.Debug("loss while the retry dialog is up");
            return;
        }
        if (reconnectTried)
        {
            reconnectTried = false;
            reconnecting = true;
            Log.Debug("loss during the silent reconnection: retry dialog");
            WindowManager.get_Instance().Defer(delegate { ShowRetryDialog(reconnect); });
            return;
        }
        Log.Debug("loss: silent reconnection");
        reconnectTried = true;
        reconnecting = false;
        ConnectManager connections = ConnectManager.get_Instance();
        connections.CloseAll();
        MaskWindow.ShowWaiting();
        WatchReconnection(ReconnectStep.Connecting);
        connections.Open(server.host, server.port, OnReconnected);
    }

    // ---- the silent reconnection's time limits ----

    // What the silent reconnection waits for: the new connection and its
    // handshake, then the re-login's answer, then the player refresh.
    public enum ReconnectStep { None, Connecting, LoggingIn, Refreshing }

    public ReconnectStep reconnectStep;
    // On the monotonic counter, as the network's other waits: a game clock
    // that runs ahead of real time loses no reconnection.
    private long reconnectStepSince;
    private long reconnectHeardAt;

    // The silent reconnection is still making its new connection: nothing
    // can be sent on it yet, and a request that finds it so is no second
    // loss: it waits for the reconnection's outcome.
    public bool ReconnectionConnecting
    {
        get { return reconnectTried && !reconnecting && reconnectStep == ReconnectStep.Connecting; }
    }

    private void WatchReconnection(ReconnectStep step)
    {
        reconnectStep = step;
        reconnectStepSince = TimeKit.MonotonicMs;
        reconnectHeardAt = -1;
    }

    // A step's time limit: the connect timeout for the connection and its
    // handshake, a request's time limit for each answer after it, counted
    // from the last bytes the connection received.
    public static long ReconnectStepLimitMs(ReconnectStep step)
    {
        return step == ReconnectStep.Connecting ? Connect.ConnectTimeoutMs : ConnectManager.RequestTimeout;
    }

    // Once a frame while the silent reconnection runs: a connection that is
    // gone (refused, timed out, closed) or a step past its time limit is a
    // second loss, so the retry dialog comes instead of the waiting mark
    // staying up on a server that went down as it was reached.
    public void WatchReconnectionFrame()
    {
        if (!reconnectTried || reconnecting || reconnectStep == ReconnectStep.None) return;
        ConnectManager connections = ConnectManager.get_Instance();
        Json_ServerInfo server = ServerInfoManager.GetInstance().currentServer;
        if (connections.Pool == null || server == null) return;
        Connect c = connections.Pool.Find(server.host, server.port);
        string failure = null;
        if (c == null) failure = "its connection is gone";
        else
        {
            // Bytes received after the handshake restart the wait: a
            // refresh of many replies is not one answer's time.
            if (reconnectStep != ReconnectStep.Connecting && c.LastReceive != reconnectHeardAt)
            {
                if (reconnectHeardAt >= 0) reconnectStepSince = TimeKit.MonotonicMs;
                reconnectHeardAt = c.LastReceive;
            }
            long limit = ReconnectStepLimitMs(reconnectStep);
            if (TimeKit.MonotonicMs - reconnectStepSince >= limit) failure = "no " + ReconnectStepText(reconnectStep) + " in " + limit + " ms";
        }
        if (failure == null) return;
        EngineLog.LogWarning("reconnection failed: " + failure);
        reconnectStep = ReconnectStep.None;
        // A late handshake or answer on the abandoned connection would log
        // in behind the retry dialog.
        connections.CloseAll();
        HandleDisconnect(true);
    }

    private static string ReconnectStepText(ReconnectStep step)
    {
        switch (step)
        {
            case ReconnectStep.Connecting: return "connection";
            case ReconnectStep.LoggingIn: return "re-login answer";
            default: return "player refresh";
        }
    }

    private void OnLossBeforeLogin(MessageHandle answer)
    {
        WindowManager windows = WindowManager.get_Instance();
        GameLoginWindow login = windows.FindWindow<GameLoginWindow>();
        windows.DestroyWindowsExcept(login == null ? new WindowBase[0] : new WindowBase[] { login });
        if (login == null) windows.OpenWindow<GameLoginWindow>();
    }

    private void ShowRetryDialog(bool reconnect)
    {
        // The reconnection came through before the dialog's frame: there is
        // nothing left to ask.
        if (!reconnecting) return;
        TextTableManager texts = TextTableManager.GetInstance();
        // Retry on the first button, back to login on the second; a box
        // that goes without a press (the login reset) does neither.
        WindowManager.get_Instance().OpenPopupWithCallback<SystemMessageWindow>(delegate(SystemMessageWindow w)
        {
            w.Init(2, texts.GetText(RetryButtonTextKey), texts.GetText(BackButtonTextKey), texts.GetText(RetryTextKey), delegate(MessageHandle h)
            {
                reconnectTried = false;
                reconnecting = false;
                if (h.dismissed == 1) HandleDisconnect(reconnect);
                else if (h.resultCode != 0) BackToLogin();
            });
        });
    }

    // The new connection is up: log in again on it. Device platforms use
    // the channel account; the account-text login is for development
    // servers only.
    public void OnReconnected()
    {
        LoginPort port = PortRegistry.get_Instance().GetPort(typeof(LoginPort).Name) as LoginPort;
        if (port == null) return;
        ServerInfoManager servers = ServerInfoManager.GetInstance();
        int serverId = GameUtil.ParseInt(servers.currentServer.serverId);
        // The platform is only asked when the bridge runs and holds a login.
        bool bridge = AndroidSDKManager.Instance != null;
        if (bridge && ChannelSession.HasLogin && UsesChannelRelogin((int)Application.platform, bridge, true))
        {
            WatchReconnection(ReconnectStep.LoggingIn);
            port.AccessChannel(ChannelSession.UserId, serverId, ChannelSession.Token, OnReloggedIn);
            return;
        }
        if (!useTestServers)
        {
            // Nothing can log in on this connection: back to the login
            // screen, after the connection's callback has returned.
            EngineLog.LogWarning("re-login refused: no channel login on this build, back to login");
            reconnectTried = false;
            MaskWindow.HideWaiting();
            WindowManager.get_Instance().Defer(BackToLogin);
            return;
        }
        WatchReconnection(ReconnectStep.LoggingIn);
        port.Relogin(servers.account ?? "", serverId, OnReloggedIn);
    }

    // The device platforms log in again with the channel login of this run
    // while the bridge runs; the platform is the player's own code, not the
    // text the SDK reports.
    public static bool UsesChannelRelogin(int platformCode, bool hasBridge, bool hasChannelLogin)
    {
        return (platformCode == DevicePlatformA || platformCode == DevicePlatformB) && hasBridge && hasChannelLogin;
    }

    public void OnReloggedIn()
    {
        EngineLog.LogWarning("logged in again after a lost connection");
        if (reconnectTried) WatchReconnection(ReconnectStep.Refreshing);
        WindowManager.get_Instance().DestroyWindowsExcept(WindowsKeptOnRelogin());
        PlayerManager.GetInstance().RequestPlayerRefresh();
    }

    // Every stacked window; the retry and loss messages are popups and go.
    private static WindowBase[] WindowsKeptOnRelogin()
    {
        return WindowManager.get_Instance().StackedWindows().ToArray();
    }

    // The refresh after the re-login has completed: the game goes on.
    public void OnPlayerRefreshedAfterReconnect()
    {
        MaskWindow.UnlockEx(true);
        reconnectTried = false;
        // A second loss reported while this reconnection went on asked the
        // player; the game is back, so the question has gone with the
        // re-login's windows and a later loss is a first one again.
        reconnecting = false;
        reconnectStep = ReconnectStep.None;
        reconnectionRefreshes++;
        WindowManager.get_Instance().RefreshOpenWindows();
        PlayerManager.GetInstance().GoOnAfterLostConnection();
        // After the refresh chain has looked for its lost step: the
        // requests lost with the old connection end for their owners.
        PortBase.EndLostRequests();
    }

    // ---- logout ----

    // Back to the login scene: nothing of the last player's session stays.
    public virtual void BackToLogin()
    {
        SetAlternateView(true);
        if (instance != null) instance.SetSceneObjectActive(false);
        PlayerManager.GetInstance().LogoutReset();
        inGame = false;
        reconnectTried = false;
        reconnecting = false;
        PortBase.DropLostRequests();
        loginStepWaiter.Clear();
        LoadLoginScene();
        MineManager.get_Instance().Reset();
    }

    public void LoadLoginScene()
    {
        WindowManager windows = WindowManager.get_Instance();
        // The open boxes go too: none of them belongs to the login screen.
        foreach (WindowBase p in windows.popupWindows.ToArray()) p.DestroyWindow();
        windows.DestroyWindowsExcept(new WindowBase[0]);
        SceneLoader.Instance.LoadSceneEx(SceneLoader.MainScene, false, null, delegate
        {
            windows.OpenWindow<GameLoginWindow>();
        });
    }

    // The server list has arrived at start-up: offer the test servers when
    // switched on, then choose the server saved on the device while it is
    // still listed, else the first listed one. The ports send to it.
    public Json_ServerInfo OnServerListLoaded(List<Json_ServerInfo> servers)
    {
        ServerInfoManager manager = ServerInfoManager.GetInstance();
        manager.SetServers(servers);
        manager.AddBuiltInServers();
        return manager.RestoreSelection();
    }

    // ---- steps and views ----

    public static void ReportGameStep(int step)
    {
        Log.Debug("game step " + step);
        if (instance != null) instance.lastStep = step;
        if (AndroidSDKManager.Instance != null) AndroidSDKManager.Instance.GameStepInfo(step);
    }

    public static void ReportGameStepEx(int step, bool flag)
    {
        ReportGameStep(step);
    }

    public void SetSceneObjectActive(bool active)
    {
        sceneObjectActive = active;
        if (sceneObject != null) sceneObject.SetActive(active);
    }

    public bool IsSceneObjectActive() { return sceneObjectActive; }

    public void SetAlternateView(bool on)
    {
        Log.Debug("alternate view " + on);
        alternateView = on;
        if (alternateViews == null || alternateViews.Length == 0 || alternateViews[0] == null) return;
        alternateViews[0].gameObject.SetActive(!on);
        if (alternateViews.Length > 1 && alternateViews[1] != null) alternateViews[1].gameObject.SetActive(on);
    }

    public bool IsAlternateView() { return alternateView; }

    public void SetMessageCallback(Action<object> callback)
    {
        messageCallback = callback;
    }

    // A message box's answer goes to that box's own callback; the slot is
    // cleared only while it still holds that box.
    public IEnumerator InvokeMessageCallbackLater(object result)
    {
        yield return new WaitForSeconds(0.1f);
        MessageHandle handle = result as MessageHandle;
        if (handle != null)
        {
            if (messageCallback != null && messageCallback == handle.slotEntry) messageCallback = null;
            if (handle.callback != null) handle.callback(handle);
            yield break;
        }
        if (messageCallback != null)
        {
            messageCallback(result);
            messageCallback = null;
        }
    }

    public IEnumerator OpenMainMenuLater()
    {
        yield return new WaitForSeconds(0.1f);
        WindowManager.get_Instance().OpenMainWindow();
    }

    // ---- reload after an update ----

    public void ReloadResourcesAfterUpdate()
    {
        ResourcesManager resources = ResourcesManager.get_Instance();
        if (resources == null || resources.useLocalResources)
        {
            reloadFinished = true;
            return;
        }
        ResourcesData config = resources.GetBundleEntry(ConfigBundle);
        if (config != null) resources.UnloadRecord(config, false, ResourcesManager.PreloadCategory);
        resources.LoadResources(ReloadBundles, OnResourcesReloaded, ResourcesManager.PreloadCategory);
    }

    public void OnResourcesReloaded(List<ResourcesData> records)
    {
        UseConfigBundle();
        TextTableManager.ReloadIfCreated();
        ResourcesManager.get_Instance().LoadResources(SecondBundles, OnReloadFinished, SecondCategory);
        KeyedRecordListManager.GetInstance().Clear();
    }

    public void OnReloadFinished(List<ResourcesData> records)
    {
        reloadFinished = true;
    }

    // ---- per frame ----

    // ---- where a battle's return lands; the routes of the features grow
    // from these ----

    public const float HeroRoadReturnDelay = 0.2f;
    public const string NoReportReturnLine = "battle return without a report";

    // Back from a guild battle: the member's guild window on its battle
    // page, and the flag taken once it is open.
    public void OnGuildBattleReturn()
    {
        WindowManager.get_Instance().OpenWindowWithCallback<GuildMainJoinWindow>(delegate(GuildMainJoinWindow w)
        {
            w.SwitchTab(GuildMainJoinWindow.BattleTab);
            GuildManager guild = GuildManager.GetInstance();
            if (guild != null) guild.guildBattle = false;
        });
    }

    // Back from the hero road: a moment later the window over the scene
    // closes and the road is no longer current.
    public void OnHeroRoadBattleReturn()
    {
        StartCoroutine(SceneLoader.DelayCall(delegate
        {
            WindowBase top = WindowManager.get_Instance().GetTopWindow();
            if (top != null) top.CloseWindow();
            HeroRoadManager.GetInstance().SetCurrentRoad(null);
        }, HeroRoadReturnDelay));
    }

    // Back from a battle of the two recorded types: their window learns
    // whether the battle was won.
    public void OnRecordBattleReturn()
    {
        BattleReport r = BattleSceneController.report;
        WindowManager wm = WindowManager.get_Instance();
        if (r == null)
        {
            Log.Warn(NoReportReturnLine);
            wm.OpenMainWindow();
            return;
        }
        if (r.typeFlagC)
        {
            BattleSceneController.report = null;
            InterServiceFightWindow w = wm.FindWindow<InterServiceFightWindow>();
            if (w != null) w.lastBattleWon = r.battleKind == 1;
            WindowBase top = wm.GetTopWindow();
            if (top != null) top.CloseWindow();
            else wm.OpenMainWindow();
            return;
        }
        // The second kind goes back to the fight window; a record of
        // neither kind changes nothing.
        if (!r.typeFlagG) return;
        BattleSceneController.report = null;
        wm.OpenWindow<InterServiceFightWindow>();
    }

    // Back from a cup battle: a lost battle leaves the cup's state. The
    // battle's scene took the bracket with it, so the way back opens the
    // bracket again, as the other battles reopen their screens, and the
    // fight's result over it; a bracket still standing gets only the
    // result. A won final keeps the cup's state for that result, which
    // reads the final's phase to name the champion and leaves the cup on
    // its way to the champion's awards: cleared here, before the result,
    // the final read as a first round and its awards never came.
    public void OnPvpBattleReturn()
    {
        BattleReport r = BattleSceneController.report;
        int kind = r == null ? 0 : r.battleKind;
        PvpInfoManager pvp = PvpInfoManager.GetInstance();
        if (kind != 1)
        {
            pvp.Clear();
            SweepManager.GetInstance().Reset();
        }
        bool won = kind == 1;
        WindowManager wm = WindowManager.get_Instance();
        if (wm.FindWindow<PvpCupBracketWindow>() != null)
        {
            OpenPvpResult(won);
            return;
        }
        wm.OpenWindowWithCallback<PvpCupBracketWindow>(delegate { OpenPvpResult(won); });
    }

    private static void OpenPvpResult(bool won)
    {
        WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<PvpResultWindow>(delegate(PvpResultWindow w) { w.SetResult(won); });
    }

    public void Update()
    {
        TimerManager.get_Instance().Update();
        WindowManager.get_Instance().RunDeferred();
        WatchReconnectionFrame();
        loginStepWaiter.Update();
    }

    public void LateUpdate()
    {
        WatchFrame();
        WindowSettleMarks.Watch();
    }

    public void WatchFrame()
    {
        if (Debug.isDebugBuild && Input.GetKeyDown(FreezeNetworkKey)) freezeNetwork = !freezeNetwork;
        if (Input.GetKeyDown((KeyCode)EscapeKeyCode)) BackKeyPressed();
        long now = TimeKit.NowMs;
        switch (SuspensionAction(inGame, lastFrameMs, now))
        {
            case Suspension.Disconnect:
                MaskWindow.HideWaiting();
                HandleDisconnect(true);
                break;
            case Suspension.Ping:
                MaskWindow.ShowWaitingNow();
                PingIfLoggedIn();
                break;
        }
        lastFrameMs = now;
    }

    public enum Suspension { None, Ping, Disconnect }

    // What a gap between two frames asks for: nothing up to 3000 ms, a ping
    // up to 120000 ms, a disconnect above; nothing out of the game or
    // before the first frame's time.
    public static Suspension SuspensionAction(bool inGame, long lastMs, long nowMs)
    {
        if (!inGame || lastMs <= 0) return Suspension.None;
        long gap = nowMs - lastMs;
        if (gap <= SuspendedMs) return Suspension.None;
        return gap > DisconnectMs ? Suspension.Disconnect : Suspension.Ping;
    }

    // The back key: opens the quit box unless one is already up, or hands
    // the exit to a channel that asks the player itself.
    public void BackKeyPressed()
    {
        if (escapePending) return;
        escapePending = true;
        AndroidSDKManager sdk = AndroidSDKManager.Instance;
        if (sdk != null && Array.IndexOf(ChannelExitCodes, sdk.platform) >= 0)
        {
            sdk.ExitGame();
            escapePending = false;
            return;
        }
        WindowManager.get_Instance().OpenPopup<QuitConfirmWindow>();
    }

    public void PingIfLoggedIn()
    {
        if (ServerInfoManager.GetInstance().currentServer == null || PlayerManager.GetInstance() == null) return;
        ServerInfoManager servers = ServerInfoManager.GetInstance();
        // The connection's own ping belongs to the network core; until it
        // has one, a live connection to the current server lifts the icon.
        if (ConnectManager.get_Instance().Pool != null
            && ConnectManager.get_Instance().IsReady(servers.currentServer.host, servers.currentServer.port))
            MaskWindow.HideWaitingNow();
    }

    // ---- debug overlay ----

    public void OnGUI()
    {
        DrawDebugOverlay();
    }

    private int SampleRate()
    {
        if (Time.time >= nextFpsSampleTime)
        {
            nextFpsSampleTime += 0.5f;
            framesInInterval = Time.frameCount - frameCountAtSample;
            frameCountAtSample = Time.frameCount;
        }
        return framesInInterval * 2;
    }

    public void DrawDebugOverlay()
    {
        GUI.Label(new Rect(0, -20, 500, 20), SampleRate().ToString(System.Globalization.CultureInfo.InvariantCulture));
        if (!Debug.isDebugBuild) return;
        GUI.Label(new Rect(0, 0, 500, 50), SampleRate().ToString(System.Globalization.CultureInfo.InvariantCulture));
        WindowManager windows = WindowManager.Current;
        if (windows != null)
        {
            Vector3 mouse = Input.mousePosition;
            GUI.Label(new Rect(30, 0, 500, 50), ((int)(mouse.x / windows.horizontalScale - 320)) + OverlaySeparator
                + ((int)(mouse.y / windows.verticalScale - 480)));
        }
        ResourcesManager r = ResourcesManager.get_Instance();
        if (r == null || r.useLocalResources) return;
        // The manager's counters in field order are total, preload, window,
        // effect, loader, sound, scene; the rows show 1, 5, 6, 7, 3, 4, 2.
        float[] rows = { r.totalSizeKb, r.loaderSizeKb, r.soundSizeKb, r.sceneSizeKb, r.windowSizeKb, r.effectSizeKb, r.preloadSizeKb };
        for (int i = 0; i < rows.Length; i++)
            GUI.Label(new Rect(0, 20 + 20 * i, 500, 50), OverlayLabels[i]
                + (rows[i] / 1024f).ToString("0.00", System.Globalization.CultureInfo.InvariantCulture) + OverlayUnit);
    }
}
