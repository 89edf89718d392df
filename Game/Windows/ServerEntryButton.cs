// One server on the login screen: its name in the colour of its state, and
// the click that chooses it and logs in, through the channel SDK on the
// devices that have it and straight to the game server otherwise.
using System;
using NuvraEngine;

public class ServerEntryButton : ButtonBase
{
    // The state of a listed server: closed, hot, new, or plainly open.
    public const int StateClosed = 0;
    public const int StateHot = 1;
    public const int StateNew = 2;
    public const int StateOpen = 3;
    public static readonly string[] StateTextKeys = { "server_state_closed", "server_state_hot", "server_state_new" };
    public static readonly Color[] StateColours = { GameColors.Grey50, GameColors.AlertRed, GameColors.BrightGreen, GameColors.White };

    public const int LoginStep = 14;
    public const string CacheFileName = "svrs";
    public const string ClosedServerTextKey = "server_closed_retry";
    public const string DirectLoginWarning = "plain login reply";
    public const string HostSeparator = ":";

    public Json_ServerInfo server;
    public UITextLabel nameLabel;
    public bool useLastServer;

    public static int StateOf(Json_ServerInfo s)
    {
        if (!s.open) return StateClosed;
        if (s.hotMark == Json_ServerInfo.FlagOn) return StateHot;
        if (s.newMark == Json_ServerInfo.FlagOn) return StateNew;
        return StateOpen;
    }

    // The server's name followed by its state's text; an open server without
    // a mark keeps its bare name.
    public static string LabelText(Json_ServerInfo s)
    {
        int state = StateOf(s);
        string name = s.name ?? "";
        if (state == StateOpen) return name;
        return name + TextTableManager.GetInstance().GetText(StateTextKeys[state]);
    }

    public static void ShowServerOn(UITextLabel label, Json_ServerInfo s)
    {
        if (label == null) return;
        label.text = s == null ? "" : LabelText(s);
        if (s != null) label.color = StateColours[StateOf(s)];
    }

    public void SetServer(Json_ServerInfo entry)
    {
        server = entry;
        if (nameLabel == null) return;
        WindowParts.Show(nameLabel, true);
        ShowServerOn(nameLabel, entry);
        UIAtlasSprite back = backgroundWidget;
        if (back != null && entry != null) back.color = StateColours[StateOf(entry)];
    }

    // Set by a tap that found no server yet; taken by the login window when
    // the servers arrive.
    private static bool enterWhenChosen;

    public static bool TakeEnterWhenChosen()
    {
        bool asked = enterWhenChosen;
        enterWhenChosen = false;
        return asked;
    }

    public override void OnClick()
    {
        MaskWindow.Unlock();
        ServerInfoManager servers = ServerInfoManager.GetInstance();
        AndroidSDKManager sdk = AndroidSDKManager.Instance;
        if (useLastServer)
        {
            server = servers.currentServer;
            if (server == null)
            {
                // The tap asks for the servers; the login window enters the
                // one they bring (after the update on a first run), so the
                // player's one tap is enough.
                if (sdk != null)
                {
                    enterWhenChosen = true;
                    sdk.GetServerList();
                }
                return;
            }
            if (!server.open)
            {
                MessageWindow.ShowWithCallback(TextTableManager.GetInstance().GetText(ClosedServerTextKey), delegate
                {
                    if (AndroidSDKManager.Instance != null) AndroidSDKManager.Instance.GetServerList();
                });
                return;
            }
        }
        else if (server != null) servers.SetCurrentServer(server);
        if (server == null) return;

        // The built-in test servers (marked) connect directly.
        if (sdk != null && !server.marked && ThroughChannel(Application.platform, true, false))
        {
            MaskWindow.Lock();
            GameController.ReportGameStep(LoginStep);
            sdk.LoginServer(server.serverId);
        }
        else if (!ConnectDirect()) return;

        servers.SaveServer(servers.ServerToText(server));
        if (useLastServer) return;
        if (ownerWindow is ServerSelectWindow) ownerWindow.CloseWindow();
        else WindowManager.get_Instance().OpenWindow<GameLoginWindow>();
    }

    // The channel SDK logs in on the two device platforms, when it runs and
    // the server is not marked for a direct connection.
    public static bool ThroughChannel(PlatformKind platform, bool hasSdk, bool direct)
    {
        return (platform == PlatformKind.IPhonePlayer || platform == PlatformKind.Android) && hasSdk && !direct;
    }

    // The host input of the login window ("host:port") overrides the
    // entry's address; a port outside 1..65535 keeps the entry's port.
    public static void ApplyHostInput(string input, ref string host, ref int port)
    {
        if (string.IsNullOrEmpty(input)) return;
        string[] parts = input.Split(new[] { HostSeparator }, StringSplitOptions.None);
        if (parts.Length != 2) return;
        int parsed = GameUtil.ParseInt(parts[1]);
        if (parsed < 1 || parsed > 65535) return;
        host = parts[0];
        port = parsed;
    }

    // Validates the login window's account, then connects to the entry's
    // server (or the typed address) and logs in once the connection stands.
    // False when the account is missing.
    public bool ConnectDirect()
    {
        GameLoginWindow login = WindowManager.get_Instance().FindWindow<GameLoginWindow>();
        if (login != null && !login.ValidateAccount()) return false;
        string host = server.host;
        int port = server.port;
        if (login != null && login.hostInput != null) ApplyHostInput(login.hostInput.text, ref host, ref port);
        if (string.IsNullOrEmpty(host) || port <= 0)
        {
            GameLoginWindow.ShowChooseServer();
            return false;
        }
        Json_ServerInfo target = server;
        if (host != server.host || port != server.port)
        {
            target = new Json_ServerInfo(server.serverId, host, port, server.name);
            ServerInfoManager.GetInstance().SetCurrentServer(target);
        }
        MaskWindow.ShowWaiting();
        ConnectManager.get_Instance().Open(host, port, delegate { OnConnected(target); });
        return true;
    }

    private static void OnConnected(Json_ServerInfo target)
    {
        Log.Debug("server entry: connected to " + target.name);
        GameLoginWindow.SendLogin(target);
    }

    public static string CachePath() { return GameUtil.GetPlatformPath(CacheFileName); }

    public static string WithoutFirst(string text)
    {
        return string.IsNullOrEmpty(text) ? "" : text.Substring(1);
    }
}
