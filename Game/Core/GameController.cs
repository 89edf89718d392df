// The game's main controller component. The network core uses it to report
// a lost connection, to return to the login state and to read the switch
// that pauses receiving; its start-up wires the connection manager and the
// push dispatcher together.
using NuvraEngine;

public class GameController : MonoBehaviour
{
    // The running controller; null before start-up.
    public static GameController instance;

    // A debug switch: while on, the game connections read nothing.
    public bool freezeNetwork;

    // While on, the server list offers the built-in test servers.
    public bool useTestServers;

    // The tutorial: skip makes it over at login; hold stops the login
    // resynchronisation of an early step.
    public bool skipTutorial;
    public bool guideHold;

    // A switch that the server's configuration rows set through row id 3.
    public bool configSwitch;

    // The main screen's alternate view and its scene object, switched off
    // while a full-screen window such as the PvP cup's shows.
    public GameObject alternateView;
    public GameObject sceneObject;

    public void SetAlternateViewActive(bool on)
    {
        if (alternateView != null) alternateView.SetActive(on);
        if (sceneObject != null) sceneObject.SetActive(on);
    }

    public virtual void HandleDisconnect(bool showMessage)
    {
        MaskWindow.UnlockEx(true);
    }

    // Back to the login state: nothing of the last player's session stays.
    public virtual void ResetToLogin()
    {
        PlayerManager players = PlayerManager.GetInstance();
        if (players != null) players.player = new Player();
        MineManager.GetInstance().ResetForLogin();
    }

    // Back to the logged-out state, as when the channel account logs out.
    public virtual void ReturnToLoggedOut()
    {
        ResetToLogin();
    }

    // A start-up step number for the maker's statistics (no SDK: nothing).
    public static void ReportGameStep(int step)
    {
        if (AndroidSDKManager.Instance != null) AndroidSDKManager.Instance.GameStepInfo(step);
    }

    // The server list has arrived at start-up: offer the test servers when
    // switched on, then choose the server saved on the device while it is
    // still listed, else the first listed one. The ports send to it.
    public Json_ServerInfo OnServerListLoaded(System.Collections.Generic.List<Json_ServerInfo> servers)
    {
        ServerInfoManager manager = ServerInfoManager.GetInstance();
        manager.SetServers(servers);
        manager.AddBuiltInServers();
        return manager.RestoreSelection();
    }

    public void InitNetwork(GameObject owner)
    {
        ConnectManager.get_Instance().Init(owner);
        RequestDispatcher.Instance.defaultCallback = PushDispatcher.get_Instance().OnPush;
    }

    public void Update()
    {
        TimerManager.get_Instance().Update();
        WindowManager.get_Instance().RunDeferred();
    }
}
