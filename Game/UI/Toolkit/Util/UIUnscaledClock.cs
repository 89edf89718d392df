// The toolkit's clock on the engine's real time: UI motion keeps its speed
// whatever the game's time scale. It samples once a frame and makes itself
// on first use, on an object of its own that survives scene loads.
using NuvraEngine;

public class UIUnscaledClock : MonoBehaviour
{
    private float lastSample;
    private float lastDelta;
    private static UIUnscaledClock instance;

    // Real seconds since start-up at this frame's sample.
    public static float now
    {
        get
        {
            if (instance == null) EnsureInstance();
            return instance.lastSample;
        }
    }

    // Real seconds between the last two samples, at most 1.
    public static float delta
    {
        get
        {
            if (instance == null) EnsureInstance();
            return instance.lastDelta;
        }
    }

    public static void EnsureInstance()
    {
        GameObject go = new GameObject("UIUnscaledClock");
        DontDestroyOnLoad(go);
        instance = go.AddComponent<UIUnscaledClock>();
        instance.lastSample = Time.realtimeSinceStartup;
    }

    private void Update()
    {
        float t = Time.realtimeSinceStartup;
        lastDelta = Mathf.Clamp01(t - lastSample);
        lastSample = t;
    }
}
