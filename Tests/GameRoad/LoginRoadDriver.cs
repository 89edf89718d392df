// Does in the running player what the login window's player does: once the
// login window is open, the server list arrives the way the SDK delivers it
// (the loopback game server whose port the run names), and the enter button
// is pressed. It reports each stage of the road in the log. With
// NUVRA_ROAD_SUSPEND set it steps the game clock past two minutes once the
// main menu is there, as a suspended device wakes up, and follows the
// reconnection back into the game.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class LoginRoadDriver : MonoBehaviour
{
    private int stage;
    private float quitAt;
    private MainMenuWindow firstMenu;
    private int nextRow;
    private static readonly string[] Rows =
    {
        MainMenuWindow.HolidayButton, MainMenuWindow.ChatButton, MainMenuWindow.OnlineAwardButton,
    };
    private const float SilenceSeconds = 0.8f;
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
            GameLoginWindow login = windows.FindWindow<GameLoginWindow>();
            if (login == null || AndroidSDKManager.ServerListCallback == null) return;
            int port = int.Parse(Environment.GetEnvironmentVariable("NUVRA_GAME_SERVER_PORT"));
            controller.useTestServers = true;
            ServerInfoManager.GetInstance().account = "tester";
            AndroidSDKManager.ServerListCallback(new List<Json_ServerInfo> { new Json_ServerInfo("1", "127.0.0.1", port, "loopback") });
            Debug.Log("login road: server " + ServerInfoManager.GetInstance().currentServer.name);
            login.ButtonClicked(GameLoginWindow.EnterButton);
            stage = 1;
        }
        else if (stage == 1 && windows.mainMenuWindow != null && windows.mainMenuWindow.runBegins > 0)
        {
            MainMenuWindow menu = windows.mainMenuWindow;
            Player p = PlayerManager.GetInstance().player;
            Debug.Log("login road: main menu, player " + p.uid + " level " + p.level + ", "
                + StorageManager.GetInstance().cards.Count + " cards, in game " + controller.inGame);
            Debug.Log("login road: menu shows level " + menu.Shown("level") + ", stamina " + menu.Shown("stamina"));
            if (Environment.GetEnvironmentVariable("NUVRA_ROAD_SUSPEND") != null)
            {
                long resumedAt = TimeKit.NowMs + SuspensionStepMs;
                System.Diagnostics.Stopwatch since = System.Diagnostics.Stopwatch.StartNew();
                TimeKit.SetGameClock(() => resumedAt + since.ElapsedMilliseconds);
                Debug.Log("login road: the clock stepped " + SuspensionStepMs + " ms");
                stage = 10;
                return;
            }
            stage = 2;
            quitAt = -1f;
        }
        // The menu's last two requests, the invitation code and the online
        // awards' state, are answered; the server's silence is counted from
        // there, since on a loaded machine the menu's requests can run on
        // well past its first begin.
        else if (stage == 2 && quitAt < 0f)
        {
            if (InviteCodeManager.GetInstance().ownCode == "Players who entered your code: 0" && OnlineAwardManager.GetInstance().loaded)
                quitAt = Time.realtimeSinceStartup + SilenceSeconds;
        }
        // The menu's own requests are answered and the server hears nothing
        // more; the mail entry then opens the mailbox without a request.
        else if (stage == 2 && Time.realtimeSinceStartup >= quitAt)
        {
            MaskWindow mask = MaskWindow.instance;
            Debug.Log("login road: after the menu's requests the lock is " + (mask != null && mask.IsLocked ? "held" : "free")
                + ", the loading window " + (windows.loadingWindow == null && windows.FindWindow<LoadingWindow>() == null ? "gone" : "left"));
            firstMenu = windows.mainMenuWindow;
            firstMenu.ButtonClicked(MainMenuWindow.MailButton);
            stage = 3;
        }
        else if (stage == 3 && windows.FindWindow<MailWindow>() != null && windows.FindWindow<MailWindow>().IsOpen)
        {
            MailWindow mail = windows.FindWindow<MailWindow>();
            Debug.Log("login road: the mail entry opened the mailbox, mail tab shown " + mail.mailTabActive);
            mail.CloseWindow();
            stage = 4;
        }
        // Back at the menu it begins again and asks its badges again; then
        // each entry of a least window opens it from its prefab and its close
        // button brings a new menu back.
        else if (stage == 4 && windows.mainMenuWindow != null && windows.mainMenuWindow != firstMenu && windows.mainMenuWindow.runBegins > 0)
        {
            if (nextRow == 0) Debug.Log("login road: back at a new menu, which began again");
            firstMenu = windows.mainMenuWindow;
            if (nextRow < Rows.Length)
            {
                if (!TapEntry(firstMenu, Rows[nextRow])) return;
                stage = 5;
            }
            else
            {
                stage = 6;
                quitAt = Time.realtimeSinceStartup + SilenceSeconds;
            }
        }
        // The entry's window is open and has freed the screen its tap
        // locked; the holiday's has shown its content, so its two requests
        // (its list, and the state the list's answer asks for) are
        // answered before its close: once closed, their late answers ask
        // nothing more.
        else if (stage == 5)
        {
            TitledWindow opened = windows.GetTopWindow() as TitledWindow;
            MaskWindow mask = MaskWindow.instance;
            if (opened == null || !opened.IsOpen || (mask != null && mask.IsLocked)) return;
            HolidayWindow holiday = opened as HolidayWindow;
            if (holiday != null && holiday.contentShows < holiday.loads) return;
            Debug.Log("login road: " + Rows[nextRow] + " opened " + opened.Name + " titled \"" + (opened.titleText == null ? "" : opened.titleText.text) + "\"");
            nextRow++;
            opened.ButtonClicked(TitledWindow.CloseButton);
            stage = 4;
        }
        else if (stage == 6 && Time.realtimeSinceStartup >= quitAt)
        {
            stage = 7;
            Quit();
        }
        else if (stage == 10)
        {
            // The controller's frame watch sees the gap at the end of the
            // frame the clock stepped in.
            framesSinceStep++;
            if (controller.reconnectTried)
            {
                Debug.Log("login road: the suspension started the reconnection after " + framesSinceStep + " frames");
                stage = 11;
            }
            else if (framesSinceStep > 3)
            {
                Debug.Log("login road: no reconnection after the suspension");
                Quit();
            }
        }
        else if (stage == 11 && !controller.reconnectTried && !controller.reconnecting && controller.inGame)
        {
            Debug.Log("login road: back in the game after the suspension, player " + PlayerManager.GetInstance().player.uid);
            stage = 12;
            Quit();
        }
    }

    // The menu's entry tapped as a finger does it, through its button,
    // which locks the screen for the window it opens; false while the
    // button does not take taps yet (the next frame tries again).
    private static bool TapEntry(MainMenuWindow menu, string name)
    {
        foreach (ButtonBase b in menu.GetComponentsInChildren<ButtonBase>(true))
        {
            if (b.name != name) continue;
            if (!b.TakesTap()) return false;
            b.OnClick();
            return true;
        }
        Debug.Log("login road: the menu has no entry " + name);
        Quit();
        return false;
    }

    private static void Quit()
    {
        ConnectManager.get_Instance().CloseAll();
        Application.Quit();
    }
}
