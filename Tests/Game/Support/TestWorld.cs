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
        typeof(ExpeditionManager), typeof(BattleSceneController),
    };

    public static void Reset()
    {
        foreach (Type t in Singletons)
            t.GetField("instance", BindingFlags.Static | BindingFlags.NonPublic).SetValue(null, null);
        SingletonRegistry.Reset();
        GameController.instance = null;
        Card.rules = null;
        CardManager.playerBonuses = null;
        RecordingSceneLoader.Install();
        MaskWindow.instance = null;
        GuideManager.subGuideType = GuideManager.NoSubGuide;
        NoticeManager.requested = false;
        GuideManager.guideTargetSid = GuideManager.DefaultTargetSid;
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
