// Opens the main menu in the running game for a fixed player once the login
// window is up, lets its open slide end, reports what its prefab's widgets
// show and quits.
using NuvraEngine;

public class MainMenuFrameDriver : MonoBehaviour
{
    private int stage;
    private int settled;
    private const int SettleFrames = 40;

    void Awake()
    {
        DontDestroyOnLoad(gameObject);
    }

    void Update()
    {
        WindowManager windows = WindowManager.get_Instance();
        if (stage == 0)
        {
            GameLoginWindow login = windows.FindWindow<GameLoginWindow>();
            if (login == null || !login.IsOpen) return;
            GameRandom.source = delegate(int min, int max) { return min; };
            Player p = PlayerManager.GetInstance().player;
            p.name = "Ayla";
            p.level = 6;
            p.vipLevel = 3;
            p.currency1 = 1200;
            p.currency2 = 35;
            p.stamina = 60;
            p.staminaMax = 60;
            p.resource2 = 10;
            p.resource2Max = 10;
            MailManager.GetInstance().AddMail("m1", 0, 0, 0, 3600, "t", "x", null, Mail.Unread);
            TimedItem item = new TimedItem();
            item.expireTime = GameUtil.GetServerTimeSeconds() + 3600;
            StorageManager.GetInstance().tempItems.Hold(item);
            NoticeManager.requested = true;
            windows.OpenMainWindow();
            stage = 1;
        }
        else if (stage == 1)
        {
            MainMenuWindow menu = windows.mainMenuWindow;
            if (menu == null || menu.runBegins == 0 || ++settled < SettleFrames) return;
            Debug.Log("main menu frame: " + menu.Shown("name") + " level " + menu.Shown("level") + " money " + menu.Shown("money")
                + " gems " + menu.Shown("gems") + " " + menu.Shown("vip") + " stamina " + menu.Shown("stamina") + " mail " + menu.badges["mail"]);
            Debug.Log("main menu widgets: name " + menu.nameLabel.text + ", level " + menu.levelLabel.text
                + ", vip sprite " + menu.vipLevelSprite.spriteName + " " + menu.vipLevelSprite.gameObject.activeSelf
                + ", vip label " + menu.vipLevelLabel.gameObject.activeSelf
                + ", stamina " + menu.staminaLabel.text + " timer " + menu.staminaTimerLabel.gameObject.activeSelf
                + ", mail " + menu.mailCountLabel.text + " " + menu.mailBadge.activeSelf
                + ", friend " + menu.friendBadge.activeSelf + ", roles " + menu.roleViews.Length
                + ", panel " + menu.currentPanelIndex + ", lock " + (MaskWindow.instance != null && MaskWindow.instance.IsLocked));
            stage = 2;
            Application.Quit();
        }
    }
}
