// The common base of the game's components: no state of its own, only the
// static helpers every game script uses (debug-build logging, prefab loading,
// localised text with arguments, a pulsing value for blinking widgets).
using System;
using NuvraEngine;

public class BehaviourBase : MonoBehaviour
{
    private const string NullText = "null";
    private static int debugBuild = -1;

    // Asked of the engine once. Outside the engine (the game's own tests
    // under plain mono) there is no build to ask, and nothing is logged.
    private static bool IsDebugBuild()
    {
        if (debugBuild < 0)
        {
            try { debugBuild = Debug.isDebugBuild ? 1 : 0; }
            catch (System.MissingMethodException) { debugBuild = 0; }
        }
        return debugBuild == 1;
    }

    // Writes the object's text to the engine log, in debug builds only; in
    // release builds the text is not even made.
    public static void DebugLog(object message)
    {
        if (!IsDebugBuild()) return;
        Debug.Log(message == null ? NullText : message.ToString());
    }

    // One line of the on-screen debug log, in debug builds only.
    public static void DebugLogFormat(object message)
    {
        if (!IsDebugBuild()) return;
        UIDebugLog.Log(message == null ? NullText : message.ToString());
    }

    // Loads prefabs by resource path; the engine's built-in resources.
    public static Func<string, NuvraEngine.Object> resourceLoader = Resources.Load;

    public static passObj LoadPrefab(string path) { return LoadPrefabEx(path, null); }

    // The prefab at the path, else the one named inside the path's folder:
    // the given name, or the folder's own last part when none is given. The
    // holder is never null; its prefab is null when nothing was found or
    // what was found is no game object. Prefabs come from the built-in
    // resources only until the game loads them from its asset bundles.
    public static passObj LoadPrefabEx(string path, string name)
    {
        passObj p = new passObj();
        if (string.IsNullOrEmpty(path)) return p;
        NuvraEngine.Object obj = resourceLoader(path);
        if (obj == null) obj = resourceLoader(path + "/" + (string.IsNullOrEmpty(name) ? GameUtil.GetFileName(path) : name));
        p.prefab = obj as GameObject;
        return p;
    }

    // Makes an object of the prefab at the path under the window root and
    // returns the holder with both: the loaded prefab stays as it was, the
    // new object is named after the path.
    public static passObj AddChild(string path)
    {
        passObj p = LoadPrefab(path);
        if (p.prefab == null) return p;
        GameObject made = (GameObject)Instantiate(p.prefab);
        made.name = path;
        GameObject root = WindowManager.get_Instance().windowRoot;
        if (root != null && made.transform.parent == null)
        {
            made.transform.parent = root.transform;
            made.transform.localScale = Vector3.one;
        }
        p.instance = made;
        return p;
    }

    public static string GetText(string key, params object[] args)
    {
        return TextTableManager.GetInstance().GetTextWithArgs(key, args);
    }

    // 0.5 + 0.5 sin(t): moves between 0 and 1 with a period of 2 pi seconds.
    public static float PulseValue()
    {
        return 0.5f + 0.5f * Mathf.Sin(Time.time);
    }
}
