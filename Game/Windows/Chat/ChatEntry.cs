// The small chat button that stays over the game's windows: a tap opens the
// chat's entry panel over the window beneath; the chat opened from there
// comes back to that window when it closes, and so does the button. The
// main menu has a chat entry of its own and keeps this one hidden while it
// is up.
using NuvraEngine;

public class ChatEntry : MonoBehaviour
{
    public ButtonBase button;

    void Awake()
    {
        if (button != null) button.clickCallback = delegate { Open(); };
    }

    public bool IsShown { get { return gameObject != null && gameObject.activeSelf; } }

    public void Show() { gameObject.SetActive(true); }

    public void Hide() { gameObject.SetActive(false); }

    // The menu's refresh: the menu's own chat entry stands in for it.
    public void HideForMenu() { Hide(); }

    // The chat's entry panel over the window beneath, on the channel tab
    // chosen last.
    public void Open()
    {
        Hide();
        WindowManager.get_Instance().OpenPopupWithCallback<NewChatWindow>(SelectRememberedTab);
    }

    public static void SelectRememberedTab(NewChatWindow w)
    {
        w.SelectChannelTab(ChatManager.GetInstance().currentChannel == 2 ? 1 : 0);
    }

    // The chat opens on the channel the player chose last.
    public static void SelectRememberedChannel(ChatWindow w)
    {
        w.Init(ChatManager.GetInstance().currentChannel - 1);
    }

    // The window manager's chat entry, hidden or shown as the caller says;
    // nothing without one.
    public static void HideForMenuIfAny()
    {
        ChatEntry e = WindowManager.get_Instance().chatEntry;
        if (e != null) e.HideForMenu();
    }

    public static void HideIfAny()
    {
        ChatEntry e = WindowManager.get_Instance().chatEntry;
        if (e != null) e.Hide();
    }

    public static void ShowIfAny()
    {
        ChatEntry e = WindowManager.get_Instance().chatEntry;
        if (e != null) e.Show();
    }
}
