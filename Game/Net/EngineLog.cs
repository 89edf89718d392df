// The game's route to the engine log and preferences. Production code goes
// through the engine's scripting API; tests that run outside the engine
// install their own sink to see what would have been written.
using System;

public interface IEngineSink
{
    void Log(string text);
    void LogWarning(string text);
    void LogError(string text);
    void LogException(Exception e);
    void PrintMessage(string text);
    int GetPrefInt(string key);
    bool ObjectExists(string name);
}

public static class EngineLog
{
    private sealed class EngineApiSink : IEngineSink
    {
        public void Log(string text) { NuvraEngine.Debug.Log(text); }
        public void LogWarning(string text) { NuvraEngine.Debug.LogWarning(text); }
        public void LogError(string text) { NuvraEngine.Debug.LogError(text); }
        public void LogException(Exception e) { NuvraEngine.Debug.LogException(e); }
        public void PrintMessage(string text) { NuvraEngine.MonoBehaviour.PrintMessage(text); }
        public int GetPrefInt(string key) { return NuvraEngine.PlayerPrefs.GetInt(key); }
        public bool ObjectExists(string name) { return NuvraEngine.GameObject.Find(name) != null; }
    }

    private static IEngineSink sink = new EngineApiSink();

    public static IEngineSink Sink
    {
        get { return sink; }
        set { sink = value ?? new EngineApiSink(); }
    }

    public static void Log(string text) { sink.Log(text); }
    public static void LogWarning(string text) { sink.LogWarning(text); }
    public static void LogError(string text) { sink.LogError(text); }
    public static void LogException(Exception e) { sink.LogException(e); }
    public static void PrintMessage(string text) { sink.PrintMessage(text); }
    public static int GetPrefInt(string key) { return sink.GetPrefInt(key); }
    public static bool ObjectExists(string name) { return sink.ObjectExists(name); }
}
