// Opens, stacks and destroys the game's windows.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class WindowManager
{
    private static WindowManager instance;

    private readonly List<WindowBase> windows = new List<WindowBase>();
    private readonly List<Action> deferred = new List<Action>();

    // The notice window while it is open.
    public NoticeWindow noticeWindow;
    // The chat views of the main screen and of the chat list while they exist.
    public ChatViewWindow mainChatView;
    public ChatViewWindow chatListView;

    public static WindowManager get_Instance()
    {
        if (instance == null) instance = new WindowManager();
        return instance;
    }

    public List<WindowBase> Windows { get { return windows; } }

    // The guide view under the UI root; null until the root is built.
    public GuideView guideView;

    public GuideView FindGuideView() { return guideView; }

    // The UI root (parent of UI effects and popups) and the camera that
    // draws it; null until the UI is built.
    public GameObject uiRoot;
    public Camera uiCamera;
    // The layer the map screens' name plates live in, and the layer whose
    // presence lets gain popups show; null while absent.
    public GameObject plateLayer;
    public GameObject popupLayer;
    // The object UI effects rise from when they are not placed over a unit.
    public GameObject effectAnchor;

    // Screen pixels per UI unit, across and down (1 on the reference screen).
    public float horizontalScale = 1f;
    public float verticalScale = 1f;

    // A world position as a local position under the UI root.
    public Vector3 WorldToUiLocal(Vector3 world)
    {
        return uiRoot == null ? world : uiRoot.transform.InverseTransformPoint(world);
    }

    // Opens a window of class T and hands it to the initialiser.
    public T OpenWindow<T>(Action<T> init) where T : WindowBase, new()
    {
        T w = new T();
        windows.Add(w);
        if (init != null) init(w);
        return w;
    }

    // Shows a one-line message through the message-line window.
    public void ShowMessageLine(string text)
    {
        MessageLineWindow w = FindWindow<MessageLineWindow>();
        if (w != null) MessageLineWindow.AddMessage(w, text);
        else OpenWindow<MessageLineWindow>(delegate(MessageLineWindow n) { MessageLineWindow.AddMessage(n, text); });
    }

    // Runs the callback at the next pass of the frame loop.
    public void Defer(Action callback)
    {
        deferred.Add(callback);
    }

    public void RunDeferred()
    {
        Action[] now = deferred.ToArray();
        deferred.Clear();
        foreach (Action a in now) a();
    }

    public WindowBase GetTopWindow()
    {
        return windows.Count == 0 ? null : windows[windows.Count - 1];
    }

    public MainMenuWindow OpenMainWindow()
    {
        return OpenWindow<MainMenuWindow>(null);
    }

    public T FindWindow<T>() where T : WindowBase
    {
        for (int i = windows.Count - 1; i >= 0; i--)
            if (windows[i] is T) return (T)windows[i];
        return null;
    }

    // Opens the one-button message popup.
    public MessageWindow ShowMessage(string text, Action callback)
    {
        return OpenWindow<MessageWindow>(delegate(MessageWindow w)
        {
            MessageWindow.Init(w, 1, null, null, text, callback == null ? null : (Action<int>)delegate { callback(); });
        });
    }

    // Closes the loading window; the battle scene's hand-over starts over.
    public void CloseLoadingWindow()
    {
        windows.RemoveAll(delegate(WindowBase w) { return w is LoadingWindow; });
        SceneLoader loader = SceneLoader.Instance;
        if (loader != null) lock (loader.stateLock) loader.loadState = SceneLoader.StateIdle;
    }

    // The UI root's name: the start scene's controller starts the game only
    // while no object of this name exists.
    public const string UiRootName = "UIRoot";
    // The start coroutine's wait before the login scene loads.
    public const float StartupDelay = 0.1f;

    // Builds the UI root and starts the start coroutine on the controller,
    // which enters the login scene.
    public static void Init()
    {
        WindowManager manager = get_Instance();
        if (manager.uiRoot == null)
        {
            manager.uiRoot = new GameObject(UiRootName);
            NuvraEngine.Object.DontDestroyOnLoad(manager.uiRoot);
        }
        GameController controller = GameController.instance;
        if (controller != null) controller.StartCoroutine(manager.StartupRoutine());
    }

    public System.Collections.IEnumerator StartupRoutine()
    {
        yield return new WaitForSeconds(StartupDelay);
        if (GameController.instance != null) GameController.instance.EnterLogin();
    }

    // Fits the UI root to the screen; the 640 x 960 reference needs nothing
    // more until the UI toolkit's root scales it.
    public void AdaptScreen()
    {
    }

    public void DestroyWindowsExcept(string[] names)
    {
        windows.RemoveAll(delegate(WindowBase w) { return Array.IndexOf(names, w.Name) < 0; });
    }
}
