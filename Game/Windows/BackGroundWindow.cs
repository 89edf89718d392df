// The one full-screen picture behind the ordinary windows, for the whole
// game. Windows switch its picture as they open and hide it when they show
// a scene of their own; a change to the picture already asked for only
// shows it again and loads nothing, a picture that lands while it is hidden
// stays hidden, and a picture whose bundle failed is not asked for again
// until the name changes.
using System;
using NuvraEngine;

public class BackGroundWindow : WindowBase
{
    public const string BundlePrefix = "background/";
    // The picture most windows share.
    public const string Common = "bg_common";

    public UITextureImage backgroundImage;
    // The battle's two banners over the board: its mode's as the battle
    // opens, and the one that slides through as its fight begins.
    public BattleModeBanner modeBanner;
    public SlideBanner slideBanner;
    public const string ModeBannerLine = "background: battle mode banner ";
    public const string SlideBannerLine = "background: slide banner";
    [NonSerialized] public string currentName;
    // The bundle requests this window made.
    [NonSerialized] public int loadsAsked;

    // What was last asked of the background, also while no window stands
    // (before the first opens, or after a scene change took it): shown or
    // hidden, and the picture's name. The window takes them when it opens.
    public static bool hidden;
    public static string background;
    private static bool opening;

    // The background announces itself to the manager as its opening begins,
    // and makes no open sound. A second one opened while the standing one
    // stands (only a look at the prefab opens one so) shows the picture
    // asked for and takes nothing over: were it the manager's, its close
    // would leave the manager a window gone, and the next change would open
    // a third over the screen, black until its picture came.
    public override void PlayOpenSound()
    {
        WindowManager windows = WindowManager.get_Instance();
        if (IsSecond(windows.backgroundWindow))
        {
            if (background != null)
            {
                currentName = background;
                LoadImage(background);
            }
            if (hidden && backgroundImage != null) backgroundImage.gameObject.SetActive(false);
            return;
        }
        windows.backgroundWindow = this;
        opening = false;
        bool wasHidden = hidden;
        if (background != null) ChangeBackground(background);
        if (wasHidden) Hide(true);
        PlayPendingBanners();
    }

    // True when another background stands: this one is a second beside it.
    public bool IsSecond(BackGroundWindow standing)
    {
        return standing != null && standing != this && !standing.isDestroyed;
    }

    public void Show()
    {
        hidden = false;
        if (backgroundImage != null) backgroundImage.gameObject.SetActive(true);
    }

    // Either flag hides: the picture's name stays, so the same change later
    // only shows it again.
    public void Hide(bool flag)
    {
        hidden = true;
        if (backgroundImage != null) backgroundImage.gameObject.SetActive(false);
    }

    public void ChangeBackground(string name)
    {
        Show();
        background = name;
        if (name == currentName) return;
        currentName = name;
        LoadImage(name);
    }

    private void LoadImage(string name)
    {
        loadsAsked++;
        if (backgroundImage != null) ResourcesManager.get_Instance().LoadBundleEx(BundlePrefix + name, backgroundImage, StayHiddenIfAsked);
    }

    // A picture shows as it lands; one that lands after a window hid the
    // background (the menu opened while the last window's picture was still
    // loading) is taken in unseen, and shows when the background is shown.
    private void StayHiddenIfAsked(NuvraEngine.Object applied)
    {
        if (hidden && backgroundImage != null) backgroundImage.gameObject.SetActive(false);
    }

    // ---- the callers' way in: the standing window, or the request kept
    // for the one about to open (opened here when none stands).

    private static BackGroundWindow Standing()
    {
        WindowManager windows = WindowManager.get_Instance();
        BackGroundWindow w = windows.backgroundWindow;
        if (w == null) return null;
        if (!w.isDestroyed) return w;
        // A scene change took it down: it opens again with the request.
        Open();
        return null;
    }

    // Opens the background once; the start-up calls it before the first
    // window that changes or hides it.
    public static void Open()
    {
        if (opening) return;
        WindowManager windows = WindowManager.get_Instance();
        if (windows.backgroundWindow != null && !windows.backgroundWindow.isDestroyed) return;
        opening = true;
        windows.OpenPopupNoHide<BackGroundWindow>(null);
    }

    public static void ChangeTo(string name)
    {
        BackGroundWindow w = Standing();
        if (w != null) w.ChangeBackground(name);
        else
        {
            background = name;
            hidden = false;
        }
    }

    public static void HideNow()
    {
        BackGroundWindow w = Standing();
        if (w != null) w.Hide(true);
        else hidden = true;
    }

    public static void ShowNow()
    {
        BackGroundWindow w = Standing();
        if (w != null) w.Show();
        else hidden = false;
    }

    // The battle's banners, shown by the standing background; one asked for
    // while it opens is shown as it comes.
    private static bool modeBannerPending, slideBannerPending;

    public static void ShowBattleModeBanner()
    {
        BackGroundWindow w = Standing();
        if (w != null) w.PlayModeBanner();
        else modeBannerPending = true;
    }

    public static void ShowSlideBanner()
    {
        BackGroundWindow w = Standing();
        if (w != null) w.PlaySlideBanner();
        else slideBannerPending = true;
    }

    private void PlayModeBanner()
    {
        if (modeBanner == null) return;
        modeBanner.gameObject.SetActive(true);
        modeBanner.Show();
        BattleSceneController board = BattleSceneController.get_Instance();
        Log.Debug(ModeBannerLine + (board == null ? 0 : board.battleMode));
    }

    private void PlaySlideBanner()
    {
        if (slideBanner == null) return;
        slideBanner.gameObject.SetActive(true);
        slideBanner.Show();
        Log.Debug(SlideBannerLine);
    }

    // Only while the battle they were asked for still stands.
    private void PlayPendingBanners()
    {
        bool battle = BattleSceneController.get_Instance() != null;
        if (modeBannerPending && battle) PlayModeBanner();
        if (slideBannerPending && battle) PlaySlideBanner();
        modeBannerPending = slideBannerPending = false;
    }

    // A new game (the hosted world's reset) starts without a background.
    public static void ResetStatics()
    {
        hidden = false;
        background = null;
        opening = false;
        modeBannerPending = slideBannerPending = false;
    }
}
