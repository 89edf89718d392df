// Does in the running player what the login window's player does: once the
// login window is open, the server list arrives the way the SDK delivers it
// (the loopback game server whose port the run names), and the enter button
// is pressed. It reports each stage of the road in the log. With
// NUVRA_ROAD_SUSPEND set it then steps the game clock past two minutes, as a
// suspended device wakes up, and follows the reconnection back into the game.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class LoginRoadDriver : MonoBehaviour
{
    private int stage;
    private int framesSinceStep;
    public const long SuspensionStepMs = 121000;

    // The road runs on through the scene changes, as the controller does.
    void Awake()
    {
        DontDestroyOnLoad(gameObject);
    }

    void Update()
    {
        GameController controller = GameController.instance;
        WindowManager windows = WindowManager.get_Instance();
        if (controller == null) return;
        if (stage == 0)
        {
            LoginWindow login = windows.FindWindow<LoginWindow>();
            if (login == null || AndroidSDKManager.ServerListCallback == null) return;
            int port = int.Parse(Environment.GetEnvironmentVariable("NUVRA_GAME_SERVER_PORT"));
            controller.useTestServers = true;
            ServerInfoManager.GetInstance().account = "tester";
            // The server's guide state of a player whose tutorial is over.
            GuideManager.GetInstance().stepIndex = int.MaxValue;
            AndroidSDKManager.ServerListCallback(new List<Json_ServerInfo> { new Json_ServerInfo("1", "127.0.0.1", port, "loopback") });
            Debug.Log("login road: server " + ServerInfoManager.GetInstance().currentServer.name);
            login.ButtonClicked(LoginWindow.EnterButton);
            stage = 1;
        }
        else if (stage == 1 && windows.FindWindow<MainMenuWindow>() != null)
        {
            Player p = PlayerManager.GetInstance().player;
            Debug.Log("login road: main menu, player " + p.uid + " level " + p.level + ", "
                + StorageManager.GetInstance().cards.Count + " cards, in game " + controller.inGame);
            if (Environment.GetEnvironmentVariable("NUVRA_ROAD_SUSPEND") == null)
            {
                stage = 2;
                Quit();
                return;
            }
            long resumedAt = TimeKit.NowMs + SuspensionStepMs;
            System.Diagnostics.Stopwatch since = System.Diagnostics.Stopwatch.StartNew();
            TimeKit.SetSource(() => resumedAt + since.ElapsedMilliseconds);
            Debug.Log("login road: the clock stepped " + SuspensionStepMs + " ms");
            stage = 3;
        }
        else if (stage == 3)
        {
            // The controller's frame watch sees the gap at the end of the
            // frame the clock stepped in.
            framesSinceStep++;
            if (controller.reconnectTried)
            {
                Debug.Log("login road: the suspension started the reconnection after " + framesSinceStep + " frames");
                stage = 4;
            }
            else if (framesSinceStep > 3)
            {
                Debug.Log("login road: no reconnection after the suspension");
                Quit();
            }
        }
        else if (stage == 4 && !controller.reconnectTried && !controller.reconnecting && controller.inGame)
        {
            Debug.Log("login road: back in the game after the suspension, player " + PlayerManager.GetInstance().player.uid);
            stage = 5;
            Quit();
        }
    }

    private static void Quit()
    {
        ConnectManager.get_Instance().CloseAll();
        Application.Quit();
    }
}
