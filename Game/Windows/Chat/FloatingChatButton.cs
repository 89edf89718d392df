// The chat button that floats over the game's windows. The player may drag
// it where it suits them; a tap keeps that place for the next start and
// opens the chat's entry panel over the window beneath, on the guild
// channel while guild lines are held, else on the channel chosen last. The
// button belongs to the player who has finished the tutorial's first road:
// before that it stays hidden and a tap does nothing.
using NuvraEngine;

public class FloatingChatButton : MonoBehaviour
{
    public const string SavedXKey = "floating_chat_x";
    public const string SavedYKey = "floating_chat_y";
    public const float DefaultX = -116f;
    public const float DefaultY = 212f;
    // The tutorial's step from which the button is the player's.
    public const int GuideStep = 50001000;

    public ButtonBase button;

    void Awake()
    {
        if (button == null) return;
        button.clickCallback = delegate { OnClick(); };
        // The button's drag moves the whole of it.
        UIDragMover mover = button.GetComponent<UIDragMover>();
        if (mover != null && mover.target == null) mover.target = transform;
    }

    void Start() { RestorePosition(); }

    public void RestorePosition()
    {
        float x = PlayerPrefs.GetFloat(SavedXKey, DefaultX);
        float y = PlayerPrefs.GetFloat(SavedYKey, DefaultY);
        // A broken preference file gives the default place, not a button
        // lost off the screen.
        if (float.IsNaN(x) || float.IsInfinity(x)) x = DefaultX;
        if (float.IsNaN(y) || float.IsInfinity(y)) y = DefaultY;
        transform.localPosition = new Vector3(x, y, 0f);
    }

    public void SavePosition()
    {
        Vector3 p = transform.localPosition;
        PlayerPrefs.SetFloat(SavedXKey, p.x);
        PlayerPrefs.SetFloat(SavedYKey, p.y);
        PlayerPrefs.Save();
    }

    public bool IsShown { get { return gameObject != null && gameObject.activeSelf; } }

    // Whether the tutorial has given the player the button yet.
    public static bool GuideAllowsShow(GuideManager guide) { return guide.IsAtOrAfterStep(GuideStep); }

    public static bool GuideAllowsTap(GuideManager guide) { return !guide.IsBeforeStep(GuideStep) && guide.IsGuideOver(); }

    public void Show() { gameObject.SetActive(GuideAllowsShow(GuideManager.GetInstance())); }

    public void Hide() { gameObject.SetActive(false); }

    // The menu's refresh: the menu's own chat entry stands in for it.
    public void HideForMenu() { Hide(); }

    public void OnClick()
    {
        if (!GuideAllowsTap(GuideManager.GetInstance())) return;
        Hide();
        WindowManager.get_Instance().OpenPopupWithCallback<NewChatWindow>(OpenOnChosenChannel);
        SavePosition();
    }

    // The channel tab the panel opens on: the guild's (1) while any guild
    // line is held, otherwise the one chosen last.
    public static int ChannelIndex(bool guildLinesHeld, int currentChannel)
    {
        return guildLinesHeld ? 1 : currentChannel - 1;
    }

    public static void OpenOnChosenChannel(NewChatWindow w)
    {
        ChatManager chats = ChatManager.GetInstance();
        w.OpenOnChannel(ChannelIndex(chats.GetChannelTwoMessages().Count > 0, chats.currentChannel));
    }

    // The chat opens on the channel the player chose last.
    public static void SelectRememberedChannel(ChatWindow w)
    {
        w.Init(ChatManager.GetInstance().currentChannel - 1);
    }

    // The window manager's chat button, hidden or shown as the caller says;
    // nothing without one.
    public static void HideForMenuIfAny()
    {
        FloatingChatButton e = WindowManager.get_Instance().chatEntry;
        if (e != null) e.HideForMenu();
    }

    public static void HideIfAny()
    {
        FloatingChatButton e = WindowManager.get_Instance().chatEntry;
        if (e != null) e.Hide();
    }

    public static void ShowIfAny()
    {
        FloatingChatButton e = WindowManager.get_Instance().chatEntry;
        if (e != null) e.Show();
    }
}
