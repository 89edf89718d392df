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

    private const char PathSeparator = '/';
    private const int EditorPlatform = 7;

    public static passObj LoadPrefab(string path) { return LoadPrefabEx(path, null); }

    // The prefab at the path, from the bundle the resource manager holds for
    // it, else from the built-in resources. In local mode on the editor
    // platform the built-in resources come first. A bundle record is the
    // path's own or, for a path inside a prefab area ("ui/messageWindow"),
    // the area's bundle, which holds each prefab under its path. Without a
    // record the built-in resources are asked in every mode (the build
    // ships every prefab there too), the path first and then the named
    // prefab inside it: the given name, or the path's own last part. The
    // holder is never null; its prefab is null when nothing was found or
    // what was found is no game object, and its record names the bundle the
    // prefab came from when that bundle is the path's own.
    public static passObj LoadPrefabEx(string path, string name)
    {
        passObj p = new passObj();
        if (string.IsNullOrEmpty(path)) return p;
        ResourcesManager manager = ResourcesManager.get_Instance();
        bool local = manager == null || manager.useLocalResources;
        NuvraEngine.Object obj = null;
        if (local && (int)Application.platform == EditorPlatform)
        {
            obj = LoadBuiltIn(path, name);
            if (obj != null)
            {
                p.prefab = obj as GameObject;
                return p;
            }
        }
        ResourcesData record = manager != null ? FindBundleRecord(manager, path) : null;
        if (record != null && record.bundle != null)
        {
            // An area's bundle is shared by all of its prefabs: the holder
            // does not own it (a window gives its holder's record back when
            // it goes, which would unload every other window's prefab).
            bool own = record.name == path;
            if (own) p.record = record;
            if (string.IsNullOrEmpty(name)) obj = own ? record.bundle.mainAsset : record.bundle.Load(path);
            else
            {
                obj = record.bundle.Load(own ? name : path + PathSeparator + name);
                if (obj == null && own) obj = record.bundle.Load(path + PathSeparator + name);
            }
        }
        if (obj == null) obj = LoadBuiltIn(path, name);
        p.prefab = obj as GameObject;
        return p;
    }

    private static ResourcesData FindBundleRecord(ResourcesManager manager, string path)
    {
        ResourcesData record = manager.GetBundleEntry(path);
        int slash = path.IndexOf(PathSeparator);
        if (record == null && slash > 0) record = manager.GetBundleEntry(path.Substring(0, slash));
        return record;
    }

    private static NuvraEngine.Object LoadBuiltIn(string path, string name)
    {
        NuvraEngine.Object obj = Resources.Load(path);
        if (obj != null) return obj;
        if (string.IsNullOrEmpty(name)) return Resources.Load(path + PathSeparator + GameUtil.GetFileName(path));
        DebugLog(path + PathSeparator + name);
        obj = Resources.Load(path + PathSeparator + name);
        if (obj != null) return obj;
        // A named asset kept beside its resource, in the resource's area.
        int slash = path.LastIndexOf(PathSeparator);
        return slash > 0 ? Resources.Load(path.Substring(0, slash + 1) + name) : null;
    }

    // Makes an object of the prefab at the path under the window root and
    // returns the holder with both: the loaded prefab stays as it was, the
    // new object is named after the path. Once the application quits it
    // makes none.
    public static passObj AddChild(string path)
    {
        passObj p = LoadPrefab(path);
        if (p.prefab == null || WindowManager.get_Instance().quitting) return p;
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

    // The pulse of a label's words or number: the same swing, which fades
    // them no further than ReadablePulseFloor, so that they read at every
    // phase (white at 0.6 over the windows' dark grey stands at 5.7:1; at
    // the plain pulse's low point the words were gone half the time).
    public const float ReadablePulseFloor = 0.6f;

    public static float ReadablePulseValue() { return ReadableAlpha(PulseValue()); }

    // A pulse's alpha (0 to 1) as a label's words take it.
    public static float ReadableAlpha(float pulse)
    {
        return ReadablePulseFloor + (1f - ReadablePulseFloor) * Mathf.Clamp01(pulse);
    }
}
