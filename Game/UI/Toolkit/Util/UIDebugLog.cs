// The on-screen debug log: lines logged through it are drawn at the top left
// of the screen by the immediate-mode GUI while the game runs; outside play
// they go to the engine's log. With nothing logged it can show the path of
// the object under the pointer.
using System.Collections.Generic;
using NuvraEngine;

public class UIDebugLog : MonoBehaviour
{
    private const string ObjectName = "_UIDebugLog";
    private const string Separator = ", ";
    private const string HoverPrefix = "Hovered: ";
    // At most this many lines and one more are held.
    private const int MaxLines = 20;

    private static bool mShowHoverPath;
    private static List<string> lines = new List<string>();
    private static UIDebugLog instance;

    public static bool showHoverPath
    {
        get { return mShowHoverPath; }
        set
        {
            if (!IsPlaying()) return;
            mShowHoverPath = value;
            if (value) EnsureInstance();
        }
    }

    public static IList<string> heldLines { get { return lines.AsReadOnly(); } }

    public static void Log(params object[] parts)
    {
        if (parts == null || parts.Length == 0)
        {
            LogLine("");
            return;
        }
        System.Text.StringBuilder sb = new System.Text.StringBuilder(System.Convert.ToString(parts[0],
            System.Globalization.CultureInfo.InvariantCulture));
        for (int i = 1; i < parts.Length; ++i)
            sb.Append(Separator).Append(System.Convert.ToString(parts[i], System.Globalization.CultureInfo.InvariantCulture));
        LogLine(sb.ToString());
    }

    // Tools and tests run the game's code without the engine: that is not play.
    private static bool IsPlaying()
    {
        try { return Application.isPlaying; }
        catch (System.MissingMethodException) { return false; }
        catch (System.Security.SecurityException) { return false; }
    }

    public static void LogLine(string text)
    {
        if (!IsPlaying())
        {
            global::Log.Info(text);
            return;
        }
        if (lines.Count > MaxLines) lines.RemoveAt(0);
        lines.Add(text);
        EnsureInstance();
    }

    public static void EnsureInstance()
    {
        if (instance != null) return;
        GameObject go = new GameObject(ObjectName);
        instance = go.AddComponent<UIDebugLog>();
        DontDestroyOnLoad(go);
    }

    public static void DrawBoundsOutline(Bounds b)
    {
        Vector3 min = b.center - b.extents;
        Vector3 max = b.center + b.extents;
        float z = b.center.z;
        Debug.DrawLine(new Vector3(min.x, min.y, z), new Vector3(max.x, min.y, z), Color.red);
        Debug.DrawLine(new Vector3(min.x, min.y, z), new Vector3(min.x, max.y, z), Color.red);
        Debug.DrawLine(new Vector3(max.x, min.y, z), new Vector3(max.x, max.y, z), Color.red);
        Debug.DrawLine(new Vector3(min.x, max.y, z), new Vector3(max.x, max.y, z), Color.red);
    }

    private void OnGUI()
    {
        if (lines.Count == 0)
        {
            GameObject hovered = UICamera.hoverTarget;
            if (mShowHoverPath && hovered != null && Application.isPlaying)
                GUILayout.Label(HoverPrefix + UIToolkitUtil.GetHierarchyPath(hovered).Replace("\"", ""));
            return;
        }
        for (int i = 0; i < lines.Count; ++i) GUILayout.Label(lines[i]);
    }
}
