// The road test's eyes in the running game, beside the controller in the
// start scene. Each frame it looks at the open windows: a window that first
// reaches Open raises the timeline mark "<Class>.open" (so the timeline's
// taps wait on the game, not on frame counts) and has its labels, their
// active flags and the screen lock dumped to the log. It quits at the road's
// end (NUVRA_ROAD_END: a mark name) or after NUVRA_ROAD_FRAMES frames.
//
// NUVRA_ROAD_STAND_INS names what it does, once, in place of the login
// window and the server entry while those are not finished:
//   channel   ask the SDK for the channel login when the login window
//             opens, and log in to the first server the SDK delivers
//             (marks "servers" and "auth");
//   manual    the development login: the game server on
//             NUVRA_GAME_SERVER_PORT as the only server, then Enter;
//   token     the channel login straight to that game server with the
//             member and token of NUVRA_ROAD_CHANNEL ("<member> <token>").
using System;
using System.Collections.Generic;
using System.Runtime.InteropServices;
using NuvraEngine;

public class RoadProbe : MonoBehaviour
{
    [DllImport("__Internal")]
    private static extern void _timelineMark(string name);

    private readonly HashSet<string> marks = new HashSet<string>();
    private int frame;
    private int budget = 1500;
    private string end = "MainMenuWindow.open";
    private string standIns = "";
    private bool quitting;
    private int endFrame;
    private const int SettleFrames = 120;

    void Awake()
    {
        DontDestroyOnLoad(gameObject);
        int frames;
        if (int.TryParse(Environment.GetEnvironmentVariable("NUVRA_ROAD_FRAMES") ?? "", out frames) && frames > 0) budget = frames;
        string named = Environment.GetEnvironmentVariable("NUVRA_ROAD_END");
        if (!string.IsNullOrEmpty(named)) end = named;
        standIns = Environment.GetEnvironmentVariable("NUVRA_ROAD_STAND_INS") ?? "";
    }

    void Update()
    {
        if (quitting) return;
        frame++;
        WindowManager windows = WindowManager.get_Instance();
        if (windows != null)
        {
            List<WindowBase> open = windows.StackedWindows();
            open.AddRange(windows.popupWindows);
            foreach (WindowBase w in open)
            {
                if (w == null || !w.IsOpen) continue;
                string name = w.GetType().Name + ".open";
                if (!Mark(name)) continue;
                Dump(w);
                if (w.GetType().Name.EndsWith("GameLoginWindow")) StandInAtLogin(w);
            }
        }
        AndroidSDKManager sdk = AndroidSDKManager.Instance;
        if (sdk != null && sdk.servers != null && sdk.servers.Count > 0 && Mark("servers"))
        {
            foreach (Json_ServerInfo s in sdk.servers)
                Debug.Log("probe: server " + s.serverId + " " + s.name + " open " + s.open);
            if (standIns == "channel") sdk.LoginServer(sdk.servers[0].serverId);
        }
        if (sdk != null && sdk.userInfo != null && sdk.userInfo.port > 0 && Mark("auth"))
            Debug.Log("probe: game server " + sdk.userInfo.host + ":" + sdk.userInfo.port);
        // At the road's end the screen gets a few frames to unlock (the
        // window's first OnBegin comes after Open).
        if (marks.Contains(end))
        {
            if (endFrame == 0) endFrame = frame;
            if (!Locked() || frame - endFrame >= SettleFrames) Quit("end " + end);
        }
        else if (frame >= budget) Quit("frame budget");
    }

    private void StandInAtLogin(WindowBase login)
    {
        if (standIns == "channel")
        {
            if (AndroidSDKManager.Instance != null) AndroidSDKManager.Instance.Login(AndroidSDKManager.LoginText);
            return;
        }
        if (standIns != "manual" && standIns != "token") return;
        int port = int.Parse(Environment.GetEnvironmentVariable("NUVRA_GAME_SERVER_PORT"));
        GameController.instance.useTestServers = standIns == "manual";
        ServerInfoManager.GetInstance().account = "tester";
        // The guide of a player whose tutorial is over.
        GuideManager.GetInstance().stepIndex = int.MaxValue;
        AndroidSDKManager.ServerListCallback(new List<Json_ServerInfo> { new Json_ServerInfo("1", "127.0.0.1", port, "loopback") });
        if (standIns == "manual")
        {
            login.ButtonClicked("enter");
            return;
        }
        string[] channel = (Environment.GetEnvironmentVariable("NUVRA_ROAD_CHANNEL") ?? "").Split(' ');
        ConnectManager.get_Instance().Open("127.0.0.1", port, delegate
        {
            LoginPort ports = PortRegistry.get_Instance().GetPort<LoginPort>();
            ports.AccessChannel(channel[0], 1, channel.Length > 1 ? channel[1] : "", delegate
            {
                GameController.instance.EnterGame(null);
            });
        });
    }

    private bool Mark(string name)
    {
        if (!marks.Add(name)) return false;
        long unixMs = (DateTime.UtcNow.Ticks - new DateTime(1970, 1, 1).Ticks) / TimeSpan.TicksPerMillisecond;
        Debug.Log("probe: mark " + name + " at frame " + frame + ", unix ms " + unixMs);
        _timelineMark(name);
        return true;
    }

    private static bool Locked()
    {
        return MaskWindow.instance != null && MaskWindow.instance.IsLocked;
    }

    private static void Dump(WindowBase w)
    {
        Debug.Log("probe: window " + w.GetType().Name + " locked " + Locked());
        foreach (Component c in w.gameObject.GetComponentsInChildren(typeof(UITextLabel), true))
        {
            UITextLabel label = (UITextLabel)c;
            Debug.Log("probe: label " + label.gameObject.name + " \"" + label.text + "\" active " + label.gameObject.activeInHierarchy);
        }
    }

    private void Quit(string why)
    {
        quitting = true;
        Json_ServerInfo server = ServerInfoManager.GetInstance().currentServer;
        bool connected = server != null && ConnectManager.get_Instance() != null
            && ConnectManager.get_Instance().IsReady(server.host, server.port);
        Debug.Log("probe: quit at " + why + ", frame " + frame + ", locked " + Locked() + ", connected " + connected);
        if (ConnectManager.get_Instance() != null) ConnectManager.get_Instance().CloseAll();
        Application.Quit();
    }
}
