// Does in the running player what the login window's player does: once the
// login window is open, the server list arrives the way the SDK delivers it
// (the loopback game server whose port the run names), and the enter button
// is pressed. It reports each stage of the road in the log.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class LoginRoadDriver : MonoBehaviour
{
    private int stage;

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
            GameLoginWindow login = windows.FindWindow<GameLoginWindow>();
            if (login == null || AndroidSDKManager.ServerListCallback == null) return;
            int port = int.Parse(Environment.GetEnvironmentVariable("NUVRA_GAME_SERVER_PORT"));
            controller.useTestServers = true;
            ServerInfoManager.GetInstance().account = "tester";
            // The server's guide state of a player whose tutorial is over.
            GuideManager.GetInstance().stepIndex = int.MaxValue;
            AndroidSDKManager.ServerListCallback(new List<Json_ServerInfo> { new Json_ServerInfo("1", "127.0.0.1", port, "loopback") });
            Debug.Log("login road: server " + ServerInfoManager.GetInstance().currentServer.name);
            login.ButtonClicked(GameLoginWindow.EnterButton);
            stage = 1;
        }
        else if (stage == 1 && windows.FindWindow<MainMenuWindow>() != null)
        {
            Player p = PlayerManager.GetInstance().player;
            Debug.Log("login road: main menu, player " + p.uid + " level " + p.level + ", "
                + StorageManager.GetInstance().cards.Count + " cards, in game " + controller.inGame);
            stage = 2;
            ConnectManager.get_Instance().CloseAll();
            Application.Quit();
        }
    }
}
