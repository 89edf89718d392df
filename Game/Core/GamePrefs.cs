// The player preferences the game keeps on the device. Production reads and
// writes the engine's preferences; tests put their own store in.
public interface IPrefStore
{
    string GetString(string key);
    void SetString(string key, string value);
    int GetInt(string key, int defaultValue);
    void SetInt(string key, int value);
    void DeleteKey(string key);
    void Save();
}

public static class GamePrefs
{
    private sealed class EnginePrefs : IPrefStore
    {
        public string GetString(string key) { return NuvraEngine.PlayerPrefs.GetString(key); }
        public void SetString(string key, string value) { NuvraEngine.PlayerPrefs.SetString(key, value); }
        public int GetInt(string key, int defaultValue) { return NuvraEngine.PlayerPrefs.GetInt(key, defaultValue); }
        public void SetInt(string key, int value) { NuvraEngine.PlayerPrefs.SetInt(key, value); }
        public void DeleteKey(string key) { NuvraEngine.PlayerPrefs.DeleteKey(key); }
        public void Save() { NuvraEngine.PlayerPrefs.Save(); }
    }

    private static IPrefStore store = new EnginePrefs();

    public static IPrefStore Store
    {
        get { return store; }
        set { store = value ?? new EnginePrefs(); }
    }

    public static string GetString(string key) { return store.GetString(key); }

    // Written through at once, so a crash keeps what was set.
    public static void SetString(string key, string value)
    {
        store.SetString(key, value);
        store.Save();
    }

    public static int GetInt(string key, int defaultValue) { return store.GetInt(key, defaultValue); }

    public static void SetInt(string key, int value)
    {
        store.SetInt(key, value);
        store.Save();
    }

    public static void DeleteKey(string key)
    {
        store.DeleteKey(key);
        store.Save();
    }
}
