// Owns the game's window navigation: the UI root objects, the stack of
// full-screen windows and the list of open popups. It opens a window class
// from its prefab, closes back to a chosen window and offers the shortcuts
// of the game-wide message boxes.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public class WindowManager
{
    private static WindowManager instance;

    // Window prefabs are "ui/" and the class name with a small first letter.
    public const string PrefabFolder = "ui/";
    public const string ResourceKind = ResourcesManager.WindowCategory;
    public const char ImageNamePrefix = 'q';
    public const string ConfirmTextKey = "msg_confirm";
    public const string CancelTextKey = "msg_cancel";
    public const string InitLogLine = "window manager ready";
    public const string PopupMismatchText = "popup flag of the window prefab does not match its open";
    // The UI root's name: the start scene's controller starts the game only
    // while no object of this name exists.
    public const string UiRootName = UiNames.UiRoot;
    public const int ReferenceWidth = 640;
    public const int ReferenceHeight = 960;
    public const float TallAspect = 0.6666669845581055f;
    public const float WideAspect = 0.667f;
    public const float BackgroundDelay = 0.1f;

    public UIScreenRoot uiRoot;
    public Camera uiCamera;
    public Transform backgroundTransform;
    public GameObject windowRoot;
    // Set once the application quits: the scene is being taken down, and a
    // window whose load comes back now is dropped, not hung under a root
    // that is going away.
    public bool quitting;
    public GameObject overlayRoot;
    public List<object> spareList;
    public LoadingWindow loadingWindow;
    public MainMenuWindow mainMenuWindow;
    public MissionMainWindow missionMainWindow;
    public BackGroundWindow backgroundWindow;
    public EmptyWindow emptyWindow;
    public BattleHudWindow battleHudWindow;
    public IntensifyCardWindow intensifyCardWindow;
    public MaincardStrengWindow maincardStrengWindow;
    public CardBookWindow cardBookWindow;
    public StoreWindow storeWindow;
    public NoticeWindow noticeWindow;
    public StarSoulWindow starSoulWindow;
    public TeamEditWindow teamEditWindow;
    public BattleResultWindow battleResultWindow;
    public Component persistentChildA;
    private readonly Stack<WindowBase> windowStack = new Stack<WindowBase>();
    public Component persistentChildB;
    public List<WindowBase> popupWindows = new List<WindowBase>();
    // The window a battle was started from, with what its way back needs.
    public BattleContext battleContext;

    // The guide's layer of the UI root shows again.
    public void ShowGuideLayer()
    {
        if (persistentChildA != null) persistentChildA.gameObject.SetActive(true);
    }
    public float screenAspect;
    public float wideScale = 1f;
    public float narrowScale = 1f;

    // The chat views of the main screen and of the chat list while they exist.
    public ChatViewWindow mainChatView;
    // The chat button over the windows; hidden until a chat closes.
    public ChatEntry chatEntry;
    public ChatViewWindow chatListView;
    // The layer the map screens' name plates live in, and the layer whose
    // presence lets gain popups show; null while absent.
    public GameObject plateLayer;
    public GameObject popupLayer;
    // The object UI effects rise from when they are not placed over a unit.
    public GameObject effectAnchor;
    // Screen pixels per UI unit, across and down (1 on the reference screen).
    public float horizontalScale = 1f;
    public float verticalScale = 1f;

    // Finds the prefab and attaches it; tests put their own loader here.
    public static IWindowLoader loader = new ResourceWindowLoader();

    public static readonly Color32[] QualityColors =
    {
        new Color32(255, 255, 255, 255), new Color32(255, 255, 255, 255), new Color32(36, 209, 0, 255),
        new Color32(59, 206, 255, 255), new Color32(143, 59, 255, 255), new Color32(255, 53, 252, 255),
        new Color32(255, 155, 0, 255), new Color32(248, 5, 0, 255), new Color32(248, 5, 0, 255),
        new Color32(166, 5, 0, 255), new Color32(166, 5, 0, 255), new Color32(166, 5, 0, 255),
    };

    private readonly List<Action> deferred = new List<Action>();

    public static WindowManager get_Instance()
    {
        if (instance == null) instance = new WindowManager();
        return instance;
    }

    public static void set_Instance(WindowManager manager) { instance = manager; }

    // The manager when one exists; never creates it.
    public static WindowManager Current { get { return instance; } }

    // The stacked windows from the bottom up.
    public List<WindowBase> StackedWindows()
    {
        List<WindowBase> list = new List<WindowBase>(windowStack);
        list.Reverse();
        return list;
    }

    // The guide view under the UI root; null until the root is built.
    public GuideView guideView;
    public GuideView FindGuideView() { return guideView; }

    // ---- set-up ----

    public static void Init()
    {
        WindowManager manager = get_Instance();
        GameObject root = Instantiate(UiNames.RootPrefab, UiNames.UiRoot);
        GameObject persistent = Instantiate(UiNames.PersistentPrefab, UiNames.PersistentObject);
        if (root != null)
        {
            manager.uiRoot = root.GetComponent<UIScreenRoot>();
            NuvraEngine.Object.DontDestroyOnLoad(root);
            manager.windowRoot = SceneLoader.FindChildByName(root, UiNames.WindowRoot);
            manager.overlayRoot = SceneLoader.FindChildByName(root, UiNames.OverlayRoot);
            GameObject cam = SceneLoader.FindChildByName(root, UiNames.UiCamera);
            if (cam != null) manager.uiCamera = cam.GetComponent<Camera>();
        }
        manager.spareList = new List<object>();
        // The persistent children hang under the window root.
        if (persistent != null && manager.windowRoot != null)
        {
            List<Transform> children = new List<Transform>();
            foreach (Transform t in persistent.transform) children.Add(t);
            foreach (Transform t in children)
            {
                t.parent = manager.windowRoot.transform;
                t.localScale = Vector3.one;
            }
            NuvraEngine.Object.Destroy(persistent);
        }
        GameObject guide = manager.FindChild(UiNames.GuideLayer);
        if (guide != null)
        {
            manager.persistentChildA = guide.transform;
            GuideView view = guide.GetComponent<GuideView>();
            if (view != null) manager.guideView = view;
        }
        GameController controller = GameController.instance;
        if (controller != null) controller.StartCoroutine(manager.StartupRoutine());
        GameObject bar = manager.FindChild(UiNames.TopBar);
        if (bar != null)
        {
            manager.persistentChildB = bar.transform;
            bar.SetActive(false);
        }
        manager.plateLayer = manager.FindChild(UiNames.PlateLayer);
        // Gain popups show while the UI's effect layer stands.
        manager.popupLayer = manager.FindChild(UiNames.EffectLayer);
        // The chat button floats on its own child of the layer, which it is
        // dragged about in.
        GameObject chat = manager.FindChild(UiNames.ChatEntry);
        Transform floating = chat == null ? null : chat.transform.Find(UiNames.FloatingChatButton);
        if (floating != null) manager.chatEntry = floating.GetComponent<ChatEntry>();
        if (controller != null) Time.timeScale = (float)controller.normalTimeScale;
        EngineLog.Log(InitLogLine);
    }

    private static GameObject Instantiate(string path, string name)
    {
        passObj p = BehaviourBase.LoadPrefab(path);
        if (p.prefab == null)
        {
            EngineLog.LogError("window manager: no UI prefab at \"" + path + "\"");
            return null;
        }
        GameObject made = (GameObject)NuvraEngine.Object.Instantiate(p.prefab);
        made.name = name;
        return made;
    }

    public IEnumerator StartupRoutine()
    {
        Screen.orientation = (ScreenOrientation)1;
        yield return new WaitForSeconds(0.1f);
        if (GameController.instance != null) GameController.instance.EnterLogin();
    }

    // The manual height that fits the 640-wide reference on this screen.
    public static int ManualHeightFor(float width, float height)
    {
        float aspect = width / height;
        if (aspect < TallAspect) return (int)(float)(ReferenceWidth / aspect);
        return ReferenceHeight;
    }

    public void AdaptScreen()
    {
        float w = Screen.width, h = Screen.height;
        int manual = ManualHeightFor(w, h);
        if (uiRoot != null) uiRoot.fixedHeight = manual;
        wideScale = narrowScale = 1f;
        screenAspect = w / h;
    }

    // The background fits the screen; the UI root is left to its own scaling.
    public static IEnumerator AdaptBackgroundRoutine(WindowManager manager)
    {
        GameObject bg = GameObject.Find(UiNames.Background);
        if (bg != null)
        {
            manager.backgroundTransform = bg.transform;
            float s = WideAspect < manager.screenAspect ? manager.wideScale : manager.narrowScale;
            bg.transform.localScale = new Vector3(s, s, 1f);
        }
        yield return new WaitForSeconds(BackgroundDelay);
    }

    // ---- opening ----

    public void OpenWindow<T>() where T : WindowBase { OpenWindowWithCallback<T>(null); }
    public void OpenWindowWithCallback<T>(Action<T> callback) where T : WindowBase { OpenWindowCore(callback, false, true, true); }
    public void OpenWindowHidePrevious<T>() where T : WindowBase { OpenWindowHidePreviousWithCallback<T>(null); }
    public void OpenWindowHidePreviousWithCallback<T>(Action<T> callback) where T : WindowBase { OpenWindowCore(callback, false, false, true); }
    public void OpenWindowOptionalHide<T>(Action<T> callback, bool hide) where T : WindowBase { OpenWindowCore(callback, false, false, hide); }
    public void OpenPopup<T>() where T : WindowBase { OpenPopupWithCallback<T>(null); }
    public void OpenPopupWithCallback<T>(Action<T> callback) where T : WindowBase { OpenWindowCore(callback, true, false, true); }
    public void OpenPopupNoHide<T>(Action<T> callback) where T : WindowBase { OpenWindowCore(callback, true, false, false); }

    public void OpenMainWindow() { OpenWindow<MainMenuWindow>(); }

    public static string PrefabNameOf(Type type)
    {
        string n = type.Name;
        return n.Length == 0 ? n : char.ToLowerInvariant(n[0]) + n.Substring(1);
    }

    public void OpenWindowCore<T>(Action<T> callback, bool isPopup, bool closePrevious, bool hidePrevious) where T : WindowBase
    {
        WindowOpenRequest request = new WindowOpenRequest();
        request.windowType = typeof(T);
        if (callback != null) request.callback = delegate(WindowBase w) { callback((T)w); };
        request.isPopup = isPopup;
        request.closePrevious = closePrevious;
        request.hidePrevious = hidePrevious;
        request.manager = this;
        if (isPopup && typeof(SystemMessageWindow).IsAssignableFrom(typeof(T)))
        {
            request.pendingNotice = true;
            pendingNotices++;
        }
        if (!isPopup)
        {
            while (windowStack.Count > 0)
            {
                request.previous = windowStack.Peek();
                if (!request.previous.isDestroyed) break;
                windowStack.Pop();
                request.previous = null;
            }
        }
        if (typeof(T) == typeof(MainMenuWindow) && ResetToMainMenu(request)) return;
        request.prefabName = PrefabNameOf(typeof(T));
        if (!isPopup)
        {
            request.pendingStacked = true;
            pendingStacked++;
        }
        loader.Load(request);
    }

    // Destroys every window but a live main menu; true when one was found
    // and shown again.
    private bool ResetToMainMenu(WindowOpenRequest request)
    {
        WindowBase menu = null;
        foreach (WindowBase w in windowStack)
        {
            if (menu == null && w is MainMenuWindow && !w.isDestroyed) menu = w;
            else if (!w.isDestroyed) w.DestroyWindow();
        }
        windowStack.Clear();
        // A system notice (the connection failed) stays up until the player
        // answers it: its answer is the way on, and a box that went unseen
        // would answer for the player.
        List<WindowBase> notices = new List<WindowBase>();
        for (int i = popupWindows.Count - 1; i >= 0; i--)
        {
            WindowBase p = i < popupWindows.Count ? popupWindows[i] : null;
            if (p is SystemMessageWindow && !p.isDestroyed) notices.Insert(0, p);
            else if (p != null && !p.isDestroyed) p.DestroyWindow();
        }
        popupWindows.Clear();
        popupWindows.AddRange(notices);
        request.previous = null;
        if (menu == null) return false;
        windowStack.Push(menu);
        // A menu the next window closed and whose slide-out has not ended
        // is taken back: it is no longer on its way out, and the next window
        // opened over it closes it again (a close still marked as asked
        // would be passed over, and the menu would stay open under that
        // window and clear it away at its own begin).
        if (menu.closeRequested)
        {
            menu.closeRequested = false;
            menu.destroyOnClose = false;
        }
        // A menu that stands open on the screen (its own Home was tapped)
        // stays where it is: showing it again would set its content at the
        // start of an open animation that an active window never plays.
        bool standing = menu.HasObject && menu.IsOpen && menu.gameObject.activeSelf;
        if (!standing) menu.ShowWindow();
        // The menu's own chat stands in for the floating button, and its
        // refresh hides it; a menu that stands runs none, so the button a
        // window over it showed goes here. The windows above are destroyed
        // by now and a chat's close shows the button as it begins, so no
        // show comes after this.
        else if (chatEntry != null) chatEntry.HideForMenu();
        if (request.callback != null) request.callback(menu);
        return true;
    }

    // The attach step of a loaded prefab: the made object's window joins
    // the stack or the popups, the opener's callback runs and the window
    // below is hidden or closed. A missing prefab or a window whose popup
    // flag contradicts its open releases the lock the opener may hold.
    public void AttachLoaded(WindowOpenRequest request, passObj handle)
    {
        NoticeArrived(request);
        StackedArrived(request);
        GameObject made = handle == null ? null : handle.instance;
        if (quitting)
        {
            if (made != null) NuvraEngine.Object.Destroy(made);
            return;
        }
        if (made == null)
        {
            EngineLog.LogError("window manager: no window prefab at \"" + request.PrefabPath + "\"");
            MaskWindow.Unlock();
            StackedWindowLost();
            return;
        }
        made.name = request.windowType.Name;
        WindowBase window = made.GetComponent(request.windowType) as WindowBase;
        if (window == null)
        {
            EngineLog.LogError("window manager: the prefab at \"" + request.PrefabPath + "\" carries no " + request.windowType.Name);
            MaskWindow.Unlock();
            NuvraEngine.Object.Destroy(made);
            StackedWindowLost();
            return;
        }
        window.SetLoadHandle(handle.record);
        Attach(request, window, made);
    }

    // The same for a window that exists already (code-built or made by a
    // test's loader).
    public void Attach(WindowOpenRequest request, WindowBase window, GameObject made)
    {
        NoticeArrived(request);
        StackedArrived(request);
        if (window.isPopup != request.isPopup)
        {
            EngineLog.LogError("window manager: \"" + request.PrefabPath + "\": " + PopupMismatchText);
            MaskWindow.Unlock();
            if (made != null) NuvraEngine.Object.Destroy(made);
            StackedWindowLost();
            throw new InvalidOperationException(PopupMismatchText + ": " + request.windowType.Name);
        }
        if (windowStack.Count > 0) window.SetPreviousWindow(windowStack.Peek());
        Log.Debug("windows: " + request.windowType.Name + (request.isPopup ? " up" : " on " + windowStack.Count + " below")
            + (request.previous == null ? "" : ", the previous " + request.previous.GetType().Name
               + (request.closePrevious ? " closed" : request.hidePrevious ? " hidden" : " kept")));
        if (!request.isPopup)
        {
            StandInFrontOfTheShown(window, request);
            windowStack.Push(window);
            menuOwedIfNoneArrives = false;
        }
        else if (request.windowType != typeof(BackGroundWindow))
        {
            // A popup whose prefab gives it no depth of its own would be
            // drawn under a shown window's deeper list, or a popup brought
            // in front before it, and they would take its taps. One level
            // with them keeps its place.
            UIPanel root = window.HasObject ? window.GetComponent<UIPanel>() : null;
            if (root != null && root.depth == 0) StandInFrontOfTheShown(window, request, popupWindows);
            else if (root != null) StandInFrontOfItsLevel(window, root);
            popupWindows.Add(window);
            // Popups never hide the window below: what it shows is dimmed
            // under the popup's box instead, read as behind it.
            if (PopupBackdrop.Dims(window)) PopupBackdrop.LayUnder(window, uiCamera);
        }
        else if (!((BackGroundWindow)window).IsSecond(backgroundWindow)) backgroundWindow = (BackGroundWindow)window;
        try
        {
            if (request.callback != null) request.callback(window);
        }
        catch (Exception e)
        {
            EngineLog.LogError("window manager: the open of " + request.windowType.Name + " failed: " + e.Message);
            MaskWindow.Unlock();
        }
        HidePreviousWindow(request.previous, request.closePrevious, request.hidePrevious);
    }

    // A window opened over one that stays shown under it (opened without
    // hiding it) comes in front of every stacked window still on the
    // screen: a window whose panels are shallower would be drawn under them,
    // and they would take its taps. A popup without a depth of its own
    // (popups given) comes in front of a stacked window's deeper panels and
    // of every popup shown before it; level with a stacked window it keeps
    // its place.
    private void StandInFrontOfTheShown(WindowBase window, WindowOpenRequest request, List<WindowBase> popups = null)
    {
        if (!window.HasObject) return;
        int stacked = FrontDepth(windowStack, window, request);
        int popped = popups == null ? int.MinValue : FrontDepth(popups, window, request);
        if (stacked == int.MinValue && popped == int.MinValue) return;
        UIPanel[] own = window.gameObject.GetComponentsInChildren<UIPanel>(true);
        if (own.Length == 0) return;
        int back = int.MaxValue;
        foreach (UIPanel p in own) back = Math.Min(back, p.depth);
        bool behind = popups == null ? back <= stacked : back < stacked || back <= popped;
        if (!behind) return;
        int front = Math.Max(stacked, popped);
        UIToolkitUtil.ShiftDepth(window.gameObject, front + 1 - back);
        UIPanel root = window.GetComponent<UIPanel>();
        Vector3 at = window.transform.localPosition;
        if (root != null) window.transform.localPosition = new Vector3(at.x, at.y, -root.depth);
        Log.Debug("windows: " + window.Name + " stands in front at depth " + (front + 1));
    }

    // A popup whose prefab gives it the depth of a popup or a stacked
    // window shown now (a box opened from another box: the settings'
    // account; a prop's details from the beast's evolution) comes in front
    // of the windows at that depth, with its own lists: level with them it
    // would be drawn under the window that opened it, which would keep its
    // taps.
    private void StandInFrontOfItsLevel(WindowBase window, UIPanel root)
    {
        int level = root.depth, front = int.MinValue;
        List<WindowBase> shown = new List<WindowBase>(popupWindows);
        shown.AddRange(windowStack);
        foreach (WindowBase w in shown)
        {
            if (w == window || w.isDestroyed || !w.HasObject || !w.gameObject.activeSelf) continue;
            if (w.state != (int)WindowState.Open && w.state != (int)WindowState.Opening) continue;
            UIPanel theirs = w.GetComponent<UIPanel>();
            if (theirs == null || theirs.depth != level) continue;
            foreach (UIPanel p in w.gameObject.GetComponentsInChildren<UIPanel>(true)) front = Math.Max(front, p.depth);
        }
        if (front == int.MinValue) return;
        int back = int.MaxValue;
        foreach (UIPanel p in window.gameObject.GetComponentsInChildren<UIPanel>(true)) back = Math.Min(back, p.depth);
        UIToolkitUtil.ShiftDepth(window.gameObject, front + 1 - back);
        Vector3 at = window.transform.localPosition;
        window.transform.localPosition = new Vector3(at.x, at.y, -root.depth);
        Log.Debug("windows: " + window.Name + " stands in front of the windows at its level, at depth " + root.depth);
    }

    // A window opened by what a popup shows (its awards, its detail) comes
    // in front of the popups shown now, which would otherwise cover it.
    public void StandInFrontOfThePopups(WindowBase window)
    {
        if (window == null || !window.HasObject) return;
        UIPanel root = window.GetComponent<UIPanel>();
        int before = root == null ? 0 : root.depth;
        StandInFrontOfTheShown(window, new WindowOpenRequest(), popupWindows);
        if (root != null && root.depth != before) Log.Info("windows: " + window.Name + " stands in front of the popups at depth " + root.depth);
    }

    // The deepest panel of the windows shown on the screen, leaving out the
    // one opening and a previous one that leaves the screen now.
    private static int FrontDepth(IEnumerable<WindowBase> windows, WindowBase window, WindowOpenRequest request)
    {
        int front = int.MinValue;
        foreach (WindowBase w in windows)
        {
            if (w == window || w.isDestroyed || !w.HasObject || !w.gameObject.activeSelf) continue;
            if (w.state != (int)WindowState.Open && w.state != (int)WindowState.Opening) continue;
            // The previous window leaves the screen now, unless it is kept.
            if (w == request.previous && (request.closePrevious || request.hidePrevious)) continue;
            foreach (UIPanel p in w.gameObject.GetComponentsInChildren<UIPanel>(true)) front = Math.Max(front, p.depth);
        }
        return front;
    }

    public void HidePreviousWindow(WindowBase previous, bool closePrevious, bool hidePrevious)
    {
        if (previous == null || previous.isDestroyed) return;
        previous.SetHiddenByNext(true);
        // Kept on the screen, its own close leads nowhere (the next window
        // stands over it): its close then frees the screen.
        previous.keptUnderNext = !closePrevious && !hidePrevious;
        if (closePrevious) previous.CloseWindow();
        else if (hidePrevious) previous.PlayCloseAnimation();
    }

    // ---- tips ----

    public void ShowTips(object a, object b, object c, object d, object e, object f, object g, Action<SkillTipsWindow> callback)
    {
        OpenPopupWithCallback<SkillTipsWindow>(delegate(SkillTipsWindow w)
        {
            w.SetupFirst(b, g);
            w.SetupSecond(a, c, d, e, f);
            if (callback != null) callback(w);
        });
    }

    public void OpenTips<T>(object a, object b, Action<T> callback) where T : TipsWindowBase
    {
        OpenPopupNoHide<T>(delegate(T w)
        {
            w.SetupFirst(b);
            w.SetupSecond(a);
            if (callback != null) callback(w);
        });
    }

    // ---- closing and navigation ----

    public void BackToPrevious()
    {
        WindowBase closing = windowStack.Count > 0 ? windowStack.Pop() : null;
        // A window still sliding out because the closing one covered it is
        // the one to go back to; one whose close was asked for good is
        // passed over, whether its close still runs or has ended and its
        // object goes at the frame's end.
        while (windowStack.Count > 0)
        {
            WindowBase top = windowStack.Peek();
            if (!top.isDestroyed && !top.closeRequested) break;
            windowStack.Pop();
        }
        string from = closing == null ? "none" : closing.GetType().Name;
        if (windowStack.Count > 0)
        {
            WindowBase to = windowStack.Peek();
            Log.Debug("windows: back from " + from + " to " + to.GetType().Name + " (" + (WindowState)to.state
                + (to.closeRequested ? ", its close asked" : "") + (to.hiddenByNext ? ", hidden by the next" : "") + ")");
            windowStack.Peek().ShowWindow();
        }
        else if (LeavesTheRoleWindow(closing)) GameController.instance.BackToLogin();
        else if (LoadsAheadOfThePlayer(closing)) mainWindowOwed = true;
        else if (closing is LoadingWindow && pendingStacked > 0)
        {
            // The loading window stood for the window its load opens, still
            // on its way: that one takes the screen, not a main menu opened
            // for a moment before it.
            Log.Debug(LoadedWindowOnItsWayLine);
            menuOwedIfNoneArrives = true;
        }
        else if (!NoticeUp())
        {
            Log.Debug("windows: back from " + from + " to a new main menu");
            OpenMainWindow();
        }
        else Log.Debug("windows: back from " + from + " to the notice up");
    }

    // The main menu a way back owed while the player's record was still on
    // its way: it opens once the record is read, as it would have had the
    // record come first, so that what stands behind the first windows of
    // the game (the menu, and the background it hides) is the same in
    // either order.
    private bool mainWindowOwed;

    public void PlayerRecordRead()
    {
        if (!mainWindowOwed) return;
        mainWindowOwed = false;
        if (windowStack.Count == 0 && !NoticeUp()) OpenMainWindow();
    }

    // The login's loading window closes when the start scene has loaded,
    // which may come before the player's record has been read: a main menu
    // then would show no player (and stay under the box of a login whose
    // record failed). The login chain goes on from the record's reply.
    private static bool LoadsAheadOfThePlayer(WindowBase closing)
    {
        PlayerManager players = PlayerManager.GetInstance();
        return closing is LoadingWindow && players != null && !players.hasPlayer;
    }

    // System notices opened whose windows are still loading.
    private int pendingNotices;

    // Stacked windows opened whose prefabs are still loading, and the main
    // menu owed should none of them come (its prefab missing or broken).
    private int pendingStacked;
    private bool menuOwedIfNoneArrives;

    // A stacked window opened is still on its way: the stack is not yet the
    // one the player will see.
    public bool StackedWindowsLoading { get { return pendingStacked > 0; } }
    public const string LoadedWindowOnItsWayLine = "windows: back from LoadingWindow to the window on its way";

    private void StackedArrived(WindowOpenRequest request)
    {
        if (!request.pendingStacked) return;
        request.pendingStacked = false;
        pendingStacked--;
    }

    // A stacked window that did not come: the main menu owed in its place.
    private void StackedWindowLost()
    {
        if (!menuOwedIfNoneArrives || pendingStacked > 0 || windowStack.Count > 0 || NoticeUp()) return;
        menuOwedIfNoneArrives = false;
        OpenMainWindow();
    }

    private void NoticeArrived(WindowOpenRequest request)
    {
        if (!request.pendingNotice) return;
        request.pendingNotice = false;
        pendingNotices--;
    }

    // A system notice is up, or on its way: its answer leads on (to the
    // login), not a main menu opened under it. A notice still loading when
    // the last window goes counts too: the menu would open under it.
    private bool NoticeUp()
    {
        if (pendingNotices > 0) return true;
        foreach (WindowBase p in popupWindows)
            if (p is SystemMessageWindow && !p.isDestroyed) return true;
        return false;
    }

    // The role window of a member without a role closes before the game is
    // entered: there is no main menu to go back to, the way back is the
    // login.
    private static bool LeavesTheRoleWindow(WindowBase closing)
    {
        GameController controller = GameController.instance;
        return closing is RoleNameWindow && controller != null && !controller.inGame;
    }

    private WindowBase CloseUntilCore(Predicate<WindowBase> wanted, bool show)
    {
        if (windowStack.Count == 0) return null;
        WindowBase top = windowStack.Pop();
        if (!top.isDestroyed)
        {
            top.isPopup = true;
            top.CloseWindow();
        }
        while (windowStack.Count > 0)
        {
            WindowBase w = windowStack.Peek();
            if (!w.isDestroyed && wanted(w))
            {
                if (show) w.ShowWindow();
                return w;
            }
            if (!w.isDestroyed) w.DestroyWindow();
            windowStack.Pop();
        }
        return null;
    }

    public T CloseUntil<T>() where T : WindowBase
    {
        if (windowStack.Count == 0) return null;
        WindowBase found = CloseUntilCore(delegate(WindowBase w) { return w.GetType() == typeof(T); }, true);
        if (found == null) OpenMainWindow();
        return (T)found;
    }

    public void CloseUntilType<T>() where T : WindowBase
    {
        CloseUntilCore(delegate(WindowBase w) { return w.GetType() == typeof(T); }, false);
    }

    public void CloseUntilWindow(WindowBase target)
    {
        if (windowStack.Count == 0) return;
        if (CloseUntilCore(delegate(WindowBase w) { return w == target; }, true) == null) OpenMainWindow();
    }

    public void RemovePopup(WindowBase window)
    {
        if (window == null) return;
        popupWindows.Remove(window);
        for (int i = 0; i < popupWindows.Count; i++)
            BehaviourBase.DebugLog("popup " + i + ": " + popupWindows[i].Name);
    }

    // The popups are not destroyed here, and those still standing stay
    // listed: a box opened just before (the menu that begins under a popup
    // its opener asked for) stays on the screen, and one the list forgot
    // could no longer be found, refreshed or cleared with the screen.
    public void DestroyWindowsExcept(WindowBase[] windowsToKeep)
    {
        popupWindows = popupWindows.FindAll(delegate(WindowBase p) { return p != null && !p.isDestroyed; });
        List<WindowBase> keep = new List<WindowBase>(windowsToKeep ?? new WindowBase[0]);
        foreach (WindowBase w in windowStack.ToArray())
            if (!w.isDestroyed && !keep.Contains(w)) w.DestroyWindow();
    }

    public void DestroyRootChildrenExcept(string[] namesToKeep)
    {
        popupWindows = new List<WindowBase>();
        if (windowRoot == null) return;
        List<string> keep = new List<string>(namesToKeep ?? new string[0]);
        keep.AddRange(UiNames.Persistent);
        List<GameObject> doomed = new List<GameObject>();
        foreach (Transform t in windowRoot.transform)
            if (!keep.Contains(t.gameObject.name)) doomed.Add(t.gameObject);
        foreach (GameObject g in doomed) NuvraEngine.Object.Destroy(g);
    }

    public void ClearOverlayRoot()
    {
        if (overlayRoot == null) return;
        SceneLoader.DestroyChildren(overlayRoot);
    }

    // Null on an empty stack.
    public WindowBase GetTopWindow()
    {
        return windowStack.Count == 0 ? null : windowStack.Peek();
    }

    // The highest window of the stack whose title bar has a close; null
    // when none has.
    public WindowBase GetTopWindowWithClose()
    {
        foreach (WindowBase w in windowStack)
            if (w != null && !w.isDestroyed && w.TitleBarClose != null) return w;
        return null;
    }

    public void RefreshOpenWindows()
    {
        WindowBase top = GetTopWindow();
        if (top != null && (!top.HasObject || top.gameObject.activeSelf)) top.Refresh();
        foreach (WindowBase p in popupWindows.ToArray()) p.Refresh();
        MissionSceneController.ShowCurrentView();
    }

    public bool HasWindow<T>() where T : WindowBase
    {
        foreach (WindowBase w in windowStack) if (w.GetType() == typeof(T)) return true;
        return false;
    }

    public bool HasWindowNamed(string className)
    {
        foreach (WindowBase w in windowStack) if (w.GetType().Name == className) return true;
        return false;
    }

    // The live stacked window of exactly T, from the top down, else null.
    public T FindWindow<T>() where T : WindowBase
    {
        foreach (WindowBase w in windowStack)
            if (!w.isDestroyed && w.GetType() == typeof(T)) return (T)w;
        return null;
    }

    // Every live stacked window of exactly T, from the top down.
    public List<T> FindWindows<T>() where T : WindowBase
    {
        List<T> found = new List<T>();
        foreach (WindowBase w in windowStack)
            if (!w.isDestroyed && w.GetType() == typeof(T)) found.Add((T)w);
        return found;
    }

    // The open popup of exactly T, newest first, else null.
    public T FindPopup<T>() where T : WindowBase
    {
        for (int i = popupWindows.Count - 1; i >= 0; i--)
            if (!popupWindows[i].isDestroyed && popupWindows[i].GetType() == typeof(T)) return (T)popupWindows[i];
        return null;
    }

    // ---- named children of the window root ----

    private GameObject FindChild(string name)
    {
        if (windowRoot == null || string.IsNullOrEmpty(name)) return null;
        Transform t = windowRoot.transform.Find(name);
        return t == null ? null : t.gameObject;
    }

    public void DestroyChildWindow(string name)
    {
        GameObject g = FindChild(name);
        if (g != null) NuvraEngine.Object.Destroy(g);
    }

    public void HideChildWindow(string name)
    {
        GameObject g = FindChild(name);
        WindowBase w = g == null ? null : g.GetComponent<WindowBase>();
        if (w != null) w.PlayCloseAnimation();
    }

    public bool IsChildWindowActive(string name)
    {
        GameObject g = FindChild(name);
        return g != null && g.activeInHierarchy;
    }

    public bool HasChildWindow(string name) { return FindChild(name) != null; }

    public Transform FindChildWindow(string name)
    {
        GameObject g = FindChild(name);
        return g == null ? null : g.transform;
    }

    public T GetChildComponent<T>(string name) where T : Component
    {
        GameObject g = FindChild(name);
        return g == null ? null : g.GetComponent<T>();
    }

    public T GetChildComponent<T>() where T : Component { return GetChildComponent<T>(typeof(T).Name); }

    // ---- loading screen ----

    public static bool ShowWaitUnlessLoading()
    {
        LoadingWindow loading = get_Instance().loadingWindow;
        if (loading == null || (loading.HasObject && !loading.gameObject.activeSelf))
        {
            MaskWindow.ShowWaiting();
            return true;
        }
        return false;
    }

    // Closes the loading window; the battle scene's hand-over starts over.
    // A loading window already destroyed (a way back that cleared the stack
    // while the scene loaded) has nothing to close: closing it would take
    // the window opened after it off the stack.
    public void CloseLoadingWindow()
    {
        SceneLoader loader = SceneLoader.Instance;
        if (loader != null) lock (loader.stateLock) loader.loadState = SceneLoader.StateIdle;
        if (loadingWindow == null || loadingWindow.isDestroyed) return;
        // Covered by the window it loaded for, the loading window goes on its
        // own: its close would take the way back from the window on top,
        // closing that one instead. The way back passes over it later.
        if (windowStack.Count > 0 && windowStack.Peek() != loadingWindow && windowStack.Contains(loadingWindow))
        {
            Log.Debug("windows: the loading window goes from under " + windowStack.Peek().GetType().Name);
            loadingWindow.DestroyWindow();
            return;
        }
        loadingWindow.CloseWindow();
    }

    public static void ShowPersistentChild()
    {
        GameObject g = get_Instance().FindChild(UiNames.Persistent[0]);
        if (g != null) g.SetActive(true);
    }

    // ---- message boxes ----

    public void ShowMessageLine(string text) { ShowMessageLine(text, true); }

    // With unlock false the line's window leaves the screen lock to whoever
    // holds it.
    public void ShowMessageLine(string text, bool unlock)
    {
        OpenPopupWithCallback<MessageLineWindow>(delegate(MessageLineWindow w) { w.AddMessageEx(text, unlock); });
    }

    public void ShowMessageTexture(string image, string text)
    {
        OpenPopupWithCallback<MessageTextureWindow>(delegate(MessageTextureWindow w) { w.Init(image, text); });
    }

    public void ShowMessageTextureAt(string image, string text, float x, float y)
    {
        OpenPopupWithCallback<MessageTextureWindow>(delegate(MessageTextureWindow w) { w.InitWithOffsets(image, text, x, y); });
    }

    public void ShowMessage(string text, Action<MessageHandle> callback)
    {
        OpenPopupWithCallback<MessageWindow>(delegate(MessageWindow w)
        {
            w.Init(1, Text(ConfirmTextKey), null, text, callback);
        });
    }

    // Cancel on the first (dismiss) button, confirm on the second.
    public void ShowConfirm(string text, Action<MessageHandle> callback)
    {
        OpenPopupWithCallback<MessageWindow>(delegate(MessageWindow w)
        {
            w.Init(2, Text(CancelTextKey), Text(ConfirmTextKey), text, callback);
        });
    }

    public static string Text(string key) { return TextTableManager.GetInstance().GetText(key); }

    // ---- coordinates ----

    public Vector2 GetMouseUiPosition()
    {
        if (uiCamera == null) return Vector2.zero;
        Vector3 m = Input.mousePosition;
        Vector3 p = uiCamera.ScreenToWorldPoint(new Vector3(m.x, m.y, 0f));
        return new Vector2(p.x, p.y);
    }

    public Vector3 WorldToRootLocal(Transform t)
    {
        if (windowRoot == null || t == null) return Vector3.zero;
        return windowRoot.transform.InverseTransformPoint(t.position);
    }

    // A world position as a local position under the window root.
    public Vector3 WorldToUiLocal(Vector3 world)
    {
        return windowRoot == null ? world : windowRoot.transform.InverseTransformPoint(world);
    }

    // A point of the scene as the scene's camera shows it, in UI space.
    public static Vector3 SceneToUiPoint(Vector3 point)
    {
        Camera scene = Camera.main;
        Camera ui = get_Instance().uiCamera;
        if (scene == null || ui == null) return point;
        return ui.ScreenToWorldPoint(scene.WorldToScreenPoint(point));
    }

    public static Vector2 ToGuiPoint(float x, float y) { return new Vector2(x, Screen.height - y); }
    public static Rect ToGuiRect(float x, float y, float w, float h) { return new Rect(x, Screen.height - y - h, w, h); }
    public static Vector2 GetGuiMousePosition() { return new Vector2(Input.mousePosition.x, Input.mousePosition.y - Screen.height); }
    public float GetScaleFactor() { return 1f; }

    // "xxq12.png" shows sprite "12"; names under six characters change nothing.
    public static string SpriteNameFromImageName(string imageName)
    {
        if (string.IsNullOrEmpty(imageName) || imageName.Length < 6) return null;
        string s = imageName.Substring(imageName.Length - 6);
        if (s[0] == ImageNamePrefix) s = s.Substring(1);
        return s.Substring(0, s.Length - 4);
    }

    public static void SetSpriteFromImageName(UIAtlasSprite sprite, string imageName)
    {
        string name = SpriteNameFromImageName(imageName);
        if (sprite == null || name == null) return;
        sprite.spriteName = name;
    }

    // ---- deferred calls ----

    // Runs the callback at the next pass of the frame loop.
    public void Defer(Action callback) { deferred.Add(callback); }

    public void RunDeferred()
    {
        Action[] now = deferred.ToArray();
        deferred.Clear();
        foreach (Action a in now) a();
    }
}
