// Puts the game's process-wide state back to a fresh start between tests:
// singletons, the fake clock, the log sink and the timers.
using System;
using System.Collections.Generic;
using System.IO;
using System.Reflection;

public sealed class RecordingSink : IEngineSink
{
    public readonly List<string> lines = new List<string>();
    public readonly Dictionary<string, int> prefs = new Dictionary<string, int>();

    public void Log(string text) { lines.Add("log:" + text); }
    public void LogWarning(string text) { lines.Add("warn:" + text); }
    public void LogError(string text) { lines.Add("error:" + text); }
    public void LogException(Exception e) { lines.Add("exception:" + e.Message); }
    public void PrintMessage(string text) { lines.Add("print:" + text); }

    public int GetPrefInt(string key)
    {
        int v;
        return prefs.TryGetValue(key, out v) ? v : 0;
    }

    public readonly HashSet<string> objects = new HashSet<string>();

    public bool ObjectExists(string name) { return objects.Contains(name); }

    public int Count(string prefix)
    {
        return lines.FindAll(delegate(string l) { return l.StartsWith(prefix); }).Count;
    }
}

public class RecordingController : GameController
{
    public int disconnects;
    public int loginResets;
    public bool? lastShowMessage;

    public override void HandleDisconnect(bool showMessage) { disconnects++; lastShowMessage = showMessage; }
    public override void BackToLogin() { loginResets++; }
}

public sealed class LiveWindows : System.Collections.ObjectModel.ReadOnlyCollection<WindowBase>
{
    private readonly List<WindowBase> list;

    public LiveWindows(List<WindowBase> list) : base(list) { this.list = list; }

    public bool Exists(Predicate<WindowBase> match) { return list.Exists(match); }
    public WindowBase Find(Predicate<WindowBase> match) { return list.Find(match); }
    public List<WindowBase> FindAll(Predicate<WindowBase> match) { return list.FindAll(match); }
}

public static class TestWorld
{
    public static long now;
    public static RecordingSink sink;
    public static StringWriter stdout;

    private static readonly Type[] Singletons =
    {
        typeof(RequestDispatcher), typeof(ConnectManager), typeof(TimerManager), typeof(WindowManager),
        typeof(ServerInfoManager), typeof(TextTableManager), typeof(PortRegistry), typeof(PushDispatcher),
        typeof(RequestSerial), typeof(EventDispatcher), typeof(MineManager), typeof(RadioManager),
        typeof(BattleSceneController),
    };

    public static void Reset()
    {
        foreach (Type t in Singletons)
            t.GetField("instance", BindingFlags.Static | BindingFlags.NonPublic).SetValue(null, null);
        SingletonRegistry.Reset();
        GameController.instance = null;
        Card.rules = null;
        Card.equipMarks = null;
        CardManager.playerBonuses = null;
        RecordingSceneLoader.Install();
        MaskWindow.instance = null;
        RecordingWindowLoader.Install();
        GuideManager.subGuideType = GuideManager.NoSubGuide;
        NoticeManager.requested = false;
        MailManager.MailListChanged = false;
        GuideManager.guideTargetSid = GuideManager.DefaultTargetSid;
        LoadingWindow.showCover = true;
        MainMenuWindow.returnTarget = 0;
        MainMenuWindow.returnGroup = 0;
        MainMenuWindow.returnMore = false;
        MainMenuWindow.chatSeenCount = 0;
        MainMenuWindow.dungeonEntrySource = 1;
        LaddersWindow.resultPending = LaddersWindow.resultWon = LaddersWindow.firstLadderFightSeen = LaddersWindow.subGuideSeen = false;
        LaddersWindow.lastClickedSeat = null;
        GuildMijingListWindow.current = null;
        LaddersWindow.lastTitleIndex = -1;
        EquipChangeWindow.showEmptyMaterialHint = true;
        EquipStarTable.ResetInstance();
        CardInheritPanel.ClearCachedCallbacks();
        BackGroundWindow.ResetStatics();
        TaskItem.ResetCallbacks();
        now = 1000000;
        TimeKit.SetSource(delegate { return now; });
        sink = new RecordingSink();
        EngineLog.Sink = sink;
        stdout = new StringWriter();
        Log.output = stdout;
        Log.levelMask = 15;
        Log.engineLog = true;
        GamePrefs.Store = new MemoryPrefs();
        SoundManager.audio = new RecordingAudio();
        SoundManager.SetInstance(null);
    }

    public static RecordingWindowLoader Loader { get { return RecordingWindowLoader.Current; } }
    public static RecordingMaskWindow Mask { get { return (RecordingMaskWindow)MaskWindow.instance; } }

    // The opened windows that are not destroyed yet, oldest first. A view
    // taken at the call, read-only so that no test believes it removes a
    // window by removing it from the view: Dismiss does that.
    public static LiveWindows Windows
    {
        get { return new LiveWindows(Loader.made.FindAll(delegate(WindowBase w) { return !w.isDestroyed; })); }
    }

    // Destroys every live window that matches, as the window manager
    // would, so later looks at the windows no longer see it.
    public static void Dismiss(Predicate<WindowBase> match)
    {
        foreach (WindowBase w in Windows)
            if (match(w)) w.DestroyWindow();
    }

    // Every floating line shown, oldest first.
    public static List<string> Lines()
    {
        List<string> lines = new List<string>();
        foreach (WindowBase w in Loader.made)
            if (w is MessageLineWindow)
            {
                MessageLineWindow m = (MessageLineWindow)w;
                foreach (KeyValuePair<string, int> l in m.shownLines) lines.Add(l.Key);
                if (m.queue != null) lines.AddRange(m.queue);
            }
        return lines;
    }

    // The newest live window of exactly T among those opened.
    public static T Popup<T>() where T : WindowBase
    {
        for (int i = Loader.made.Count - 1; i >= 0; i--)
        {
            WindowBase w = Loader.made[i];
            if (!w.isDestroyed && w.GetType() == typeof(T)) return (T)w;
        }
        return null;
    }

    // Opens a window the way the game does and hands back the new one.
    public static T Open<T>() where T : WindowBase
    {
        WindowManager.get_Instance().OpenWindow<T>();
        return Loader.Last<T>();
    }

    public static T OpenPopup<T>() where T : WindowBase
    {
        WindowManager.get_Instance().OpenPopup<T>();
        return Loader.Last<T>();
    }

    // Presses a box's button: 0 the first (dismiss, or the only one), 1 the
    // second, 2 the third.
    public static void Press(MessageWindow w, int button)
    {
        string name = w.buttonCount == 1 ? MessageWindow.SingleName
            : button == 0 ? MessageWindow.DismissName : button == 1 ? MessageWindow.ConfirmName : MessageWindow.ThirdName;
        w.ButtonClicked(name);
    }

    public static RecordingAudio Audio { get { return (RecordingAudio)SoundManager.audio; } }

    public static void Advance(long ms)
    {
        now += ms;
        TimerManager.get_Instance().Update();
    }

    public static byte[] Hex(string hex)
    {
        hex = hex.Replace(" ", "");
        byte[] b = new byte[hex.Length / 2];
        for (int i = 0; i < b.Length; i++) b[i] = Convert.ToByte(hex.Substring(i * 2, 2), 16);
        return b;
    }

    public static string Hex(byte[] b)
    {
        return BitConverter.ToString(b).Replace("-", " ");
    }

    public static string Hex(ByteBuffer b)
    {
        return Hex(b.ToArray());
    }
}
